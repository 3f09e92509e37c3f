// The count-down and the tap-to-start overlay.
#include "minigames/framework/MiniGameStartOverlays.h"

#include "engine/actions/Actions.h"
#include "engine/node/Animation.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Audio.h"
#include "engine/render/Texture2D.h"
#include "minigames/framework/MiniGamePopLayer.h"
#include "minigames/framework/MiniGameUtil.h"
#include "shell/DesignGlobals.h"
#include "shell/JQAD.h"

using namespace engine;

namespace {

// Runs the two overlays that hold a game back until it may start. Both sit on a modal backdrop
// laid out in design coordinates, and both end the same way: they remove themselves, then call
// goStart() on a delegate held as a plain pointer, which must therefore outlive the overlay. The
// count-down is a chain of actions in which each step starts the next, while the tap layer polls
// its backdrop every frame.
struct CountStep {
    const char* picture;
    const char* sound;
};

// "3" is set up with the layer; each later step follows the one before it.
constexpr CountStep kCountSteps[] = {
    {.picture = "daojishi_3.png", .sound = "Common_countdown.mp3"},
    {.picture = "daojishi_2.png", .sound = "Common_countdown.mp3"},
    {.picture = "daojishi_1.png", .sound = "Common_countdown.mp3"},
    {.picture = "GO.png", .sound = "Common_countdown_go.mp3"},
};
// Index 3 for the four rows; a row added to the table lengthens the count with no other change.
constexpr int kLastStep = int(std::size(kCountSteps)) - 1;

MINIGAMEUI::MiniGamePopLayer* addBackdrop(Layer* overlay) {
    auto* backdrop = MINIGAMEUI::MiniGamePopLayer::create();
    backdrop->setIsSelfDismiss(false);
    MiniGameUtil::scaleLayerToLeftbottom(backdrop, kMiniGameSizeDevice);
    overlay->addChild(backdrop);
    return backdrop;
}

}  // namespace

Scene* MiniGameCountDownLayer::scene(MiniGameCountDownFinishedDelegate* delegate) {
    Scene* s = Scene::create();
    MiniGameCountDownLayer* layer = create();
    s->addChild(layer, 1);
    // init() has already started the count, but the delegate is read only when the last step ends.
    layer->setDelegate(delegate);
    return s;
}

bool MiniGameCountDownLayer::init() {
    JQAD::showAD(true);
    if (!Layer::init()) return false;
    backdrop_ = addBackdrop(this);
    Sprite* digit = MiniGameUtil::commonSprite(kCountSteps[0].picture);
    digit->setPosition(kMiniGameSizeDevice.width / 2, kMiniGameSizeDevice.height / 2);
    backdrop_->addChild(digit);
    showStep(digit, 0);
    return true;
}

// Shows one step and queues the next at the end of its own action: 0, 1, 2, 3, then
// actionEndCallback(). Each step takes one second.
void MiniGameCountDownLayer::showStep(Sprite* sprite, int step) {
    const CountStep& s = kCountSteps[step];
    if (step > 0) {
        // Every step is shown in the rectangle of the first picture.
        Texture2D* texture = TextureCache::get()->addImage(MiniGameUtil::getUICommonPath(s.picture));
        // If the picture fails to load, the previous one stays and the count keeps its pace.
        if (texture) {
            const Size size = sprite->getContentSize();
            sprite->setDisplayFrame(SpriteFrame::create(texture, {0, 0, size.width, size.height}));
        }
    }
    // The step before left the sprite at scale 1.5 and fully faded.
    sprite->setScale(0.5f);
    sprite->setOpacity(255);
    FiniteTimeAction* next = step == kLastStep
                                 ? static_cast<FiniteTimeAction*>(call([this] { actionEndCallback(this); }))
                                 : call([this, sprite, step] { showStep(sprite, step + 1); });
    sprite->runAction(sequence(spawn(scaleTo(1, 1.5f), fadeOut(1)), next));
    Audio::get()->playEffect(s.sound);
}

void MiniGameCountDownLayer::close() { removeFromParentAndCleanup(true); }

void MiniGameCountDownLayer::actionEndCallback(Object*) {
    // Leaving the parent may release the last reference, and delegate_ is still read after that.
    Ref<MiniGameCountDownLayer> keep(this);
    close();
    if (delegate_) delegate_->goStart();
}

Scene* MiniGameTapLayer::scene(MiniGameTapLayerFinishedDelegate* delegate) {
    Scene* s = Scene::create();
    MiniGameTapLayer* layer = create();
    s->addChild(layer, 1);
    layer->setDelegate(delegate);
    return s;
}

bool MiniGameTapLayer::init() {
    JQAD::showAD(true);
    if (!Layer::init()) return false;
    backdrop_ = addBackdrop(this);
    backdrop_->setOpacity(128);
    Sprite* hand = MiniGameUtil::commonSprite("shouzhi1.png");
    hand->setPosition(kMiniGameSizeDevice.width / 2, kMiniGameSizeDevice.height / 2);
    backdrop_->addChild(hand);
    Animation* tapping = Animation::create();
    tapping->addSpriteFrameWithFileName(MiniGameUtil::getUICommonPath("shouzhi1.png"));
    tapping->addSpriteFrameWithFileName(MiniGameUtil::getUICommonPath("shouzhi2.png"));
    tapping->setDelayPerUnit(0.1f);
    hand->runAction(repeatForever(animate(tapping)));
    // update() has to run for the backdrop's touch to be noticed.
    scheduleUpdate();
    return true;
}

void MiniGameTapLayer::update(float) {
    // isTouched() stays true once set, so started_ is what keeps goStart() to a single call.
    if (started_ || !backdrop_->isTouched()) return;
    started_ = true;
    Ref<MiniGameTapLayer> keep(this);
    close();
    if (delegate_) delegate_->goStart();
}

void MiniGameTapLayer::close() { removeFromParentAndCleanup(true); }
