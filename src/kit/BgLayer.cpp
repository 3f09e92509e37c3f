// Building and re-texturing the background layer.
#include "kit/BgLayer.h"

#include "engine/app/Director.h"
#include "engine/node/Sprite.h"
#include "engine/render/Texture2D.h"
#include "kit/Utilities.h"
#include "shell/DesignGlobals.h"

KXBgLayer* KXBgLayer::layerWithFile(const std::string& file) {
    return layerWithTexture(engine::TextureCache::get()->addImage(file));
}

// A null texture still yields a layer, just one without a picture; null comes back only when the
// set-up of the base layer fails. The result is autoreleased, so the caller has to add it to a
// parent or retain it.
KXBgLayer* KXBgLayer::layerWithTexture(engine::Texture2D* texture) {
    auto* layer = new KXBgLayer();
    if (!layer->initWithTexture(texture)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool KXBgLayer::initWithFile(const std::string& file) {
    return initWithTexture(engine::TextureCache::get()->addImage(file));
}

bool KXBgLayer::initWithTexture(engine::Texture2D* texture) {
    if (!Layer::init()) return false;
    // The fill scale depends on the size the picture was drawn for, and the large art set is drawn
    // for 640 by 960.
    const engine::Size design =
        KXUtilities::shouldShowHighRetinaImages() ? engine::Size{640, 960} : kSizeDevice;
    // A picture that could not be loaded leaves the layer without a background.
    background_ = texture ? engine::Sprite::createWithTexture(texture) : nullptr;
    if (background_) {
        const engine::Size win = engine::Director::get()->getWinSize();
        background_->setPosition(win.width / 2, win.height / 2);
        background_->setScale(KXUtilities::calculateFillScaleTimes(design));
        addChild(background_);
    }
    return true;
}

// Only the texture is swapped. Position and scale stay as initWithTexture computed them, so a new
// picture should have the size of the old one. A layer that began without a picture stays without
// one.
void KXBgLayer::setBackground(engine::Texture2D* texture) {
    if (background_) background_->setTexture(texture);
}

void KXBgLayer::setBackground(const std::string& file) {
    setBackground(engine::TextureCache::get()->addImage(file));
}

engine::Texture2D* KXBgLayer::getBackgroundTexture() const {
    return background_ ? background_->getTexture() : nullptr;
}
