// A sprite that shows a picture from a URL: a default picture until the file
// cache holds the URL's picture (or the download manager has fetched it), a
// fail picture when it cannot. A "bundle://" name shows an asset at once.
#pragma once

#include <memory>
#include <string>

#include "engine/node/Sprite.h"
#include "engine/render/Texture2D.h"
#include "support/DownloadManager.h"

namespace KXUI {

class KXSpriteWeb;

class KXSpriteWebDelegate {
public:
    virtual void spriteWebDidFail(KXSpriteWeb* sprite) = 0;
    virtual void spriteWebDidFinish(KXSpriteWeb* sprite) = 0;

protected:
    ~KXSpriteWebDelegate() = default;
};

class KXSpriteWeb : public engine::Sprite, public KXSupports::KXDownloadManagerDelegate {
public:
    enum class State { Loading, Failed, Done, Cancelled };

    static KXSpriteWeb* create(const char* url, const char* defaultImage, const char* failImage,
                               KXSpriteWebDelegate* delegate, bool autoResize);
    bool initWithUrl(const char* url, const char* defaultImage, const char* failImage,
                     KXSpriteWebDelegate* delegate, bool autoResize);
    ~KXSpriteWeb() override;

    // From a worker thread: each only hands the outcome to the main loop.
    void downloadDidFail(const std::string& url, int tag) override;
    void downloadDidFinish(const std::string& url, const std::string& savePath, int tag) override;

    virtual bool getAutoResize() const { return autoResize_; }
    virtual void setAutoResize(bool on) { autoResize_ = on; }
    virtual std::string getRequestUrl() const { return url_; }
    virtual void setRequestUrl(const std::string& url);
    virtual KXSpriteWebDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(KXSpriteWebDelegate* d) { delegate_ = d; }
    void setImage(const char* url, const char* defaultImage);
    State getState() const { return state_; }

    void downloadDidFinishUI(float dt);
    void downloadDidFailUI(float dt);
    void onEnter() override;
    void onExit() override;
    const char* className() const override { return "KXSpriteWeb"; }

private:
    // Runs on the main loop unless this sprite has been destroyed meanwhile.
    void handToMainLoop(void (KXSpriteWeb::*step)(float));
    void showPicture(const std::string& file);
    void withdraw();

    std::string failImage_;
    std::string defaultImage_;
    State state_ = State::Done;
    bool autoResize_ = false;
    std::string url_;
    KXSpriteWebDelegate* delegate_ = nullptr;
    // Read by the worker's hand-over only under the download manager's lock;
    // the sprite withdraws (taking that lock) before it goes.
    std::shared_ptr<KXSpriteWeb*> self_;
};

}  // namespace KXUI
