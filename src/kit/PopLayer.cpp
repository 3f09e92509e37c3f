// Set-up, touch claiming and closing of the dialog backdrop.
#include "kit/PopLayer.h"

#include "engine/app/Director.h"
#include "engine/input/Touch.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/Utilities.h"
#include "shell/DesignGlobals.h"

namespace KXUI {

KXPopLayer* KXPopLayer::create() { return engine::create<KXPopLayer>(); }

// Until autorelease the layer belongs to this function alone, which is why a failed set-up deletes
// it by hand.
KXPopLayer* KXPopLayer::create(const std::vector<engine::Node*>& children) {
    auto* layer = new KXPopLayer();
    if (!layer->initWithChildren(children)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool KXPopLayer::initWithChildren(const std::vector<engine::Node*>& children) {
    if (!LayerColor::init()) return false;
    const float w = kSizeDevice.width, h = kSizeDevice.height;
    touchFrame_ = {0, h, w, h};
    untouchFrame_ = {-w, -h, 0, 0};
    selfDismiss_ = true;
    setTouchEnabled(true);
    // Null entries are skipped, so a caller may pass optional children without checking them.
    for (engine::Node* child : children)
        if (child) addChild(child);
    return true;
}

KXPopLayer* KXPopLayer::create(const char* background, engine::Node* scene, const char* title,
                               const char* backNormal, const char* backPressed, const char* closeNormal,
                               const char* closePressed, const char* icon) {
    KXPopLayer* layer = create();
    if (layer)
        layer->dress(background, scene, title, backNormal, backPressed, closeNormal, closePressed, icon);
    return layer;
}

void KXPopLayer::dress(const char* background, engine::Node* scene, const char* title, const char* backNormal,
                       const char* backPressed, const char* closeNormal, const char* closePressed,
                       const char* icon) {
    if (background) {
        if (engine::Sprite* picture = engine::Sprite::create(background)) {
            // The layer keeps a reference to the picture even when it goes onto the scene. Without
            // it removeFromParentAndCleanup could not find the picture, and it would stay behind
            // after the dialog closed.
            setBackgroundSprite(picture);
            if (scene) {
                const engine::Size win = engine::Director::get()->getWinSize();
                picture->setPosition(win.width / 2, win.height / 2);
                picture->setScale(KXUtilities::calculateFillScaleTimes(kSizeDevice));
                scene->addChild(picture);
            } else {
                picture->setPosition(kSizeDevice.width / 2, kSizeDevice.height / 2);
                addChild(picture);
            }
        }
    }
    // Buttons and icon sit on the strip, so without a title the back, close and icon pictures are
    // ignored.
    if (title) {
        engine::Sprite* strip = setTitleBackground(title);
        const float stripHeight = strip ? strip->getContentSize().height : 0;
        auto addButton = [&](const char* normal, const char* pressed, bool atRight) {
            engine::MenuItemImage* button = engine::MenuItemImage::create(
                normal, pressed ? pressed : "", [this](engine::Object* sender) { goBackCallBack(sender); });
            if (!button || !strip) return;
            // Half a button's width keeps it flush with the side: one 80 wide stands at x = 40 on
            // the left, or 40 short of the design width on the right.
            const float half = button->getContentSize().width / 2;
            engine::Menu* menu = engine::Menu::create({button});
            menu->setPosition(atRight ? kSizeDevice.width - half : half, stripHeight / 2);
            strip->addChild(menu);
            // Reached only when a button was really added. If its picture is missing, a touch
            // anywhere still closes the layer, so the player is not left without a way out.
            setIsSelfDismiss(false);
        };
        if (backNormal) addButton(backNormal, backPressed, false);
        if (closeNormal) addButton(closeNormal, closePressed, true);
        if (icon) setIcon(icon);
    }
}

engine::Sprite* KXPopLayer::setTitleBackground(const std::string& file) {
    // The icon is a child of the strip and goes with it, so both pointers are cleared together; a
    // kept icon_ could point at a freed sprite. The old strip is gone even if the new picture then
    // fails to load.
    if (title_) {
        title_->removeFromParentAndCleanup(true);
        title_ = nullptr;
        icon_ = nullptr;
    }
    engine::Sprite* strip = engine::Sprite::create(file);
    if (!strip) return nullptr;
    strip->setAnchorPoint({0, 1});
    strip->setPosition(0, kSizeDevice.height);
    addChild(strip);
    title_ = strip;
    return strip;
}

void KXPopLayer::setIcon(const std::string& file) {
    if (!title_) return;
    // A new icon replaces the old one, and if its picture cannot be loaded the strip is left
    // without an icon.
    if (icon_) {
        icon_->removeFromParentAndCleanup(true);
        icon_ = nullptr;
    }
    engine::Sprite* picture = engine::Sprite::create(file);
    if (!picture) return;
    const engine::Size strip = title_->getContentSize();
    picture->setPosition(strip.width / 2, strip.height / 2);
    title_->addChild(picture);
    icon_ = picture;
}

// Back and close buttons both end here, and the removal below is the overridden one, which takes
// the background along.
void KXPopLayer::goBackCallBack(engine::Object* sender) {
    (void)sender;
    removeFromParentAndCleanup(true);
}

void KXPopLayer::closeView(engine::Node* node) {
    (void)node;
    removeFromParentAndCleanup(true);
}

void KXPopLayer::removeFromParentAndCleanup(bool cleanup) {
    (void)cleanup;
    // Removal may free the layer: hold it, and its background, until done.
    engine::Ref<KXPopLayer> keep(this);
    // The parent check lets a second call pass quietly. The background is handled after it and on
    // its own, because it may be on the scene or on this layer, and it goes even when the layer
    // has no parent.
    if (parent_) LayerColor::removeFromParentAndCleanup(true);
    engine::Ref<engine::Sprite> background = background_;
    if (background && background->getParent()) background->removeFromParentAndCleanup(true);
}

void KXPopLayer::registerWithTouchDispatcher() {
    engine::Director::get()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// An invisible layer lets the touch through. A visible one claims it whether or not it closes
// itself, which is what blocks the screen below. Closing may free the layer, so no member may be
// read after the removal.
bool KXPopLayer::ccTouchBegan(engine::Touch* touch) {
    (void)touch;
    if (!isVisibleOnStage()) return false;
    if (selfDismiss_) removeFromParentAndCleanup(true);
    return true;
}

// The base class runs first, so the target is called once the layer's own entering is done. Both
// target and selector must be set. The target is a plain pointer that this layer does not keep
// alive, so its owner must clear it or outlive the layer.
void KXPopLayer::onEnter() {
    LayerColor::onEnter();
    if (target_ && onEnter_) (target_->*onEnter_)(this);
}

// Runs for each leaving of the stage, not only for a close by touch or button.
void KXPopLayer::onExit() {
    LayerColor::onExit();
    if (target_ && onExit_) (target_->*onExit_)(this);
}

}  // namespace KXUI
