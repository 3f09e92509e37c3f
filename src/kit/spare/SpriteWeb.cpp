/*
 * Takes a request to a finished or failed picture through one state value and the current URL. A
 * bundled asset or a cached picture finishes inside the request itself; anything else goes to the
 * download manager, whose callbacks post the finish or fail step to the main loop. Those steps
 * change the texture and then tell the delegate. Leaving the stage cancels a running download, and
 * entering it again asks for a picture that is not done.
 */
#include "kit/spare/SpriteWeb.h"

#include "engine/app/Director.h"
#include "engine/render/Texture2D.h"
#include "support/CacheManager.h"
#include "support/HttpRequest.h"

using namespace engine;
using KXSupports::KXCacheManager;
using KXSupports::KXDownloadManager;
using KXSupports::KXHttpRequest;

namespace KXUI {

KXSpriteWeb* KXSpriteWeb::create(const char* url, const char* defaultImage, const char* failImage,
                                 KXSpriteWebDelegate* delegate, bool autoResize) {
    auto* s = new KXSpriteWeb();
    if (!s->initWithUrl(url, defaultImage, failImage, delegate, autoResize)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

// The default picture has to load or creation fails. The delegate and fail picture are stored
// before the request, because an empty, cached or bundled URL reports from inside this call,
// before create() has returned the sprite.
bool KXSpriteWeb::initWithUrl(const char* url, const char* defaultImage, const char* failImage,
                              KXSpriteWebDelegate* delegate, bool autoResize) {
    if (!url || !defaultImage || !initWithFile(defaultImage)) return false;
    self_ = std::make_shared<KXSpriteWeb*>(this);
    if (failImage) failImage_ = failImage;
    if (delegate) delegate_ = delegate;
    autoResize_ = autoResize;
    defaultImage_ = defaultImage;
    setRequestUrl(url);
    return true;
}

KXSpriteWeb::~KXSpriteWeb() { withdraw(); }

void KXSpriteWeb::withdraw() {
    if (!url_.empty() && !KXHttpRequest::isLocalNetworkUrl(url_))
        KXDownloadManager::shareManager()->cancelDelegateForURL(this, url_);
}

void KXSpriteWeb::handToMainLoop(void (KXSpriteWeb::*step)(float)) {
    // A step still queued when the sprite is destroyed finds the weak handle expired and does
    // nothing.
    std::weak_ptr<KXSpriteWeb*> weak = self_;
    Director::get()->post([weak, step] {
        if (auto self = weak.lock()) ((*self)->*step)(0);
    });
}

void KXSpriteWeb::downloadDidFail(const std::string&, int) {
    handToMainLoop(&KXSpriteWeb::downloadDidFailUI);
}

void KXSpriteWeb::downloadDidFinish(const std::string&, const std::string&, int) {
    handToMainLoop(&KXSpriteWeb::downloadDidFinishUI);
}

void KXSpriteWeb::setImage(const char* url, const char* defaultImage) {
    if (defaultImage && defaultImage_ != defaultImage) {
        defaultImage_ = defaultImage;
        showPicture(defaultImage_);
    }
    if (url) setRequestUrl(url);
}

void KXSpriteWeb::setRequestUrl(const std::string& url) {
    // An empty URL is a failure even at the start, when it equals the empty current one.
    if (state_ != State::Failed && state_ != State::Cancelled && url == url_ && !url.empty()) return;
    if (KXHttpRequest::isLocalNetworkUrl(url)) {
        if (url == url_) return;
        if (state_ == State::Loading) withdraw();
        url_ = url;
        downloadDidFinishUI(0);
        return;
    }
    // withdraw() cancels by url_, so it has to run before url_ takes the new value.
    if (state_ == State::Loading && !url_.empty()) withdraw();
    url_ = url;
    if (url.empty()) {
        downloadDidFailUI(0);
        return;
    }
    if (KXCacheManager::shareManager()->texture2DForURL(url)) {
        downloadDidFinishUI(0);
        return;
    }
    state_ = State::Loading;
    KXDownloadManager::shareManager()->addDownloadURL(this, url, "", 0);
}

void KXSpriteWeb::showPicture(const std::string& file) {
    if (Texture2D* t = TextureCache::get()->addImage(file)) {
        setTexture(t);
        setPictureName(file);
    }
}

void KXSpriteWeb::downloadDidFinishUI(float) {
    // Done is provisional: if no texture turns up below, the fail step replaces it with Failed.
    state_ = State::Done;
    Texture2D* texture = nullptr;
    if (!KXHttpRequest::isLocalNetworkUrl(url_)) {
        texture = KXCacheManager::shareManager()->texture2DForURL(url_);
    } else {
        const std::string name = KXHttpRequest::localAssetName(url_);
        if (!name.empty()) texture = TextureCache::get()->addImage(name);
    }
    if (!texture) {
        downloadDidFailUI(0);
        return;
    }
    setTexture(texture);
    setPictureName(url_);
    if (autoResize_) setTextureRect({{0, 0}, texture->contentSize()});
    if (delegate_) delegate_->spriteWebDidFinish(this);
}

void KXSpriteWeb::downloadDidFailUI(float) {
    state_ = State::Failed;
    if (!failImage_.empty()) showPicture(failImage_);
    if (delegate_) delegate_->spriteWebDidFail(this);
}

void KXSpriteWeb::onEnter() {
    Sprite::onEnter();
    // Failed and Cancelled pass the repeat check in setRequestUrl, so a failed download is tried
    // again on each return to the stage.
    if (state_ != State::Done && !url_.empty()) setRequestUrl(url_);
}

void KXSpriteWeb::onExit() {
    if (state_ == State::Loading) {
        // Without this change of state, asking for the same URL in onEnter would be turned away as
        // a repeat.
        state_ = State::Cancelled;
        withdraw();
    }
    Sprite::onExit();
}

}  // namespace KXUI
