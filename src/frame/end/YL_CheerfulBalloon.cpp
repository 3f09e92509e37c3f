/*
 * Sends the balloons of a table up on their own timed runs and counts the arrivals. init gives
 * each one an endless flap and a sequence of wait, rise and balloonArrived; if a picture fails,
 * the layer itself runs the same wait. The arrival that brings the count to 4 calls the delegate
 * and then takes the modal layer away. init clears the delegate, so it has to be set after create.
 */
#include "frame/end/YL_CheerfulBalloon.h"

#include "engine/actions/Actions.h"
#include "engine/node/Animation.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Audio.h"
#include "kit/PopLayer.h"
#include "shell/DesignGlobals.h"

using namespace engine;

namespace {

struct BalloonRun {
    const char* frames[2];
    float x;  // of the design width
    float wait, rise;
};

// Wait plus rise gives arrivals at 1.5, 1.5, 1.3 and 1.7 seconds, so the last entry ends the show.
// balloonArrived looks for exactly 4 arrivals, so that number and the count of entries must change
// together.
constexpr BalloonRun kBalloons[] = {
    {.frames = {"ui_qiqiu_1.png", "ui_qiqiu_2.png"}, .x = 0.14f, .wait = 0.5f, .rise = 1.0f},
    {.frames = {"ui_qiqiu_3.png", "ui_qiqiu_4.png"}, .x = 0.35f, .wait = 0.7f, .rise = 0.8f},
    {.frames = {"ui_qiqiu_5.png", "ui_qiqiu_6.png"}, .x = 0.6f, .wait = 0.4f, .rise = 0.9f},
    {.frames = {"ui_qiqiu_7.png", "ui_qiqiu_8.png"}, .x = 0.86f, .wait = 0.6f, .rise = 1.1f},
};

}  // namespace

bool YL_CheerfulBalloon::init() {
    if (!Layer::init()) return false;
    delegate_ = nullptr;
    modalLayer_ = KXUI::KXPopLayer::create();
    modalLayer_->setIsSelfDismiss(false);
    addChild(modalLayer_);
    risenCount_ = 0;
    Audio::get()->playEffect("cheer.mp3", false);

    const float W = kSizeDevice.width, H = kSizeDevice.height;
    for (const BalloonRun& run : kBalloons) {
        Sprite* balloon = Sprite::create(run.frames[0]);
        if (!balloon) {
            // Still counted, so that the delegate hears of the end.
            runAction(sequence(delay(run.wait + run.rise), call([this] { balloonArrived(nullptr); })));
            continue;
        }
        // Held by its top edge, the balloon starts wholly below the screen and ends with its
        // bottom edge level with the screen's top.
        balloon->setAnchorPoint({0.5f, 1});
        const float x = run.x * W;
        balloon->setPosition(x, -100 * sizeScale);
        modalLayer_->addChild(balloon);
        Animation* flap = Animation::create();
        for (const char* frame : run.frames) flap->addSpriteFrameWithFileName(frame);
        flap->setDelayPerUnit(0.1f);
        flap->setRestoreOriginalFrame(false);
        balloon->runAction(repeatForever(animate(flap)));
        balloon->runAction(sequence(delay(run.wait),
                                    moveTo(run.rise, {x, H + balloon->getContentSize().height}),
                                    call([this](Node* n) { balloonArrived(n); })));
    }
    return true;
}

void YL_CheerfulBalloon::balloonArrived(Node* balloon) {
    if (balloon) balloon->removeFromParentAndCleanup(true);
    if (++risenCount_ != 4 || !delegate_) return;
    YL_CheerfulBalloonDelegate* delegate = delegate_;
    // modalLayer_ is used after this call, so this layer must still exist when the delegate
    // returns.
    delegate->CheerfulBalloonActionEnd();
    if (modalLayer_) {
        modalLayer_->removeFromParentAndCleanup(true);
        modalLayer_ = nullptr;
    }
}
