// The ultrasound test's layers, scan bands, joystick and lens.
#include "levels/ultrasound/RZ_BUltrasoundTestScene.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/node/Layer.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Audio.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/BgLayer.h"
#include "kit/MenuButton.h"
#include "kit/Utilities.h"
#include "shell/DesignGlobals.h"
#include "shell/GameSharedService.h"
#include "shell/JQAD.h"

using namespace engine;
using RZ = RZ_BUltrasoundTestScene;

namespace {

// Steers a lens over a scan by rate, not by position: dragging the knob only sets its offset from
// the socket, and a tick 60 times a second turns that offset into steps of the hidden hitBox,
// whose position the visible lens copies. The first time the hitBox meets a rectangle measured
// from the hidden reference picture, another picture grows in. Two bands scroll on their own,
// restarted by their own callback. init() builds three layers without attaching them, so scene()
// has to add them.
constexpr float kKnobReach = 20.5f;  // how far the knob leaves the socket's centre
constexpr float kDeadZone = 7.75f;
// Per tick and multiplied by f, so with f = 1 the lens covers 4 * 60 = 240 units a second along an
// axis.
constexpr float kLensStep = 4;

}  // namespace

Scene* RZ::scene() {
    TextureCache::get()->removeUnusedTextures();
    Scene* scene = Scene::create();
    RZ* layer = create();
    if (!layer) return scene;  // an empty screen still pops on the back key
    scene->addChild(KXBgLayer::layerWithFile("Bchao.png"), 0);
    scene->addChild(layer);
    scene->addChild(layer->pictureLayer, 0);
    scene->addChild(layer->lensLayer, 1);
    scene->addChild(layer->controlLayer, 4);
    return scene;
}

bool RZ::init() {
    if (!KXIAPScene::init()) return false;
    JQAD::showAD(true);
    JQAD::logFlurryEvent("RZ_BUltrasoundTestScene");
    designSize = kSizeDevice;
    picturePending = true;
    const float W = designSize.width, H = designSize.height;

    pictureLayer = Layer::create();
    lensLayer = Layer::create();
    controlLayer = Layer::create();
    KXUtilities::scaleLayerToMiddleBottom(this, designSize);
    KXUtilities::scaleLayerToMiddleBottom(lensLayer, designSize);
    KXUtilities::scaleLayerToMiddleTop(pictureLayer, designSize);
    KXUtilities::scaleLayerToMiddleTop(controlLayer, designSize);
    KXUtilities::addAdvert(controlLayer);
    f = KXUtilities::shouldShowHighRetinaImages() ? 2 : 1;

    // Falls back to an empty sprite when the picture can't be loaded, because the ticks and touch
    // handlers use these members without a null check.
    auto sprite = [](const char* file) {
        Sprite* s = Sprite::create(file);
        return s ? s : Sprite::create();
    };
    reference = sprite("Bchao.png");
    reference->setPosition(W / 2, H / 2);
    // Never drawn: its size and position only serve to place the target rectangle in
    // updateJingZiPosition().
    reference->setVisible(false);
    pictureLayer->addChild(reference);

    lens = sprite("toujing.png");
    lens->setPosition(W / 2, H / 4);
    lensLayer->addChild(lens, 5);
    hitBox = sprite("jingtou.png");
    hitBox->setPosition(lens->getPosition());
    hitBox->setVisible(false);
    lensLayer->addChild(hitBox, 5);

    joystickBase = sprite("caozong1.png");
    const Size base = joystickBase->getContentSize();
    joystickBase->setPosition(W - 0.5f * base.width, H - 50 * f - 0.5f * base.height);
    controlLayer->addChild(joystickBase, 6);
    knob = WVTouchableSprite::spriteWithFileName("caozong2.png");
    if (!knob) knob = static_cast<WVTouchableSprite*>(engine::create<WVTouchableSprite>());
    knob->setPosition(0.5f * base.width, 0.5f * base.height);
    joystickBase->addChild(knob, 5);
    knob->setDelegate(this);
    // Taken once the knob sits in its socket. didMoveSprite() returns to this point when a drag is
    // too long, so without it a first long drag would throw the knob to a point that was never on
    // the joystick.
    lastKnobPoint = knobInWindow();

    schedule([this](float) { updateJingZiPosition(); }, "lens", 1.0f / 60);

    backButton = MenuItemImage::create("back1.png", "back2.png", [this](Object*) { onClickBack(); });
    if (backButton) {
        const Size back = backButton->getContentSize();
        backButton->setPosition(0.5f * back.width, H - 70 * f - 0.5f * back.height);
        kit::addInOwnMenu(controlLayer, backButton, 6);
    }

    if (Sprite* strip = Sprite::create("ui_ad.png")) {
        strip->setAnchorPoint({0, 1});
        strip->setPosition(0, H);
        strip->setScaleX(kSizeDevice.width / strip->getContentSize().width);
        controlLayer->addChild(strip, 30);
    }

    const Size window = Director::get()->getWinSize();
    // The bands start stacked, at 0 and h, and both move down by h in the same half second, so
    // they stay edge to edge. Only the width is scaled, which keeps h the true height.
    for (int i = 0; i < 2; ++i) {
        Sprite* band = Sprite::create("bc3.png");
        if (!band) break;
        const float h = band->getContentSize().height;
        band->setAnchorPoint({0, 0});
        band->setScaleX(window.width / band->getContentSize().width);
        band->setPosition(0, i == 0 ? 0 : h);
        addChild(band, 2);
        band->runAction(
            sequence(moveTo(0.5f, {0, i == 0 ? -h : 0}), call([this](Node* n) { diancipingmuCallback(n); })));
    }
    initThroatInfo();
    return true;
}

// Starts the next leg from where the last one ended. With h = 100 a band slides from 0 to -100,
// jumps above to 100, slides to 0 and begins again, one loop a second, while the other band is
// half a loop behind. A band at any other height gets no new move and stops.
void RZ::diancipingmuCallback(Node* band) {
    band->stopAllActions();
    const float h = band->getContentSize().height;
    auto again = [this](Node* n) { diancipingmuCallback(n); };
    if (band->getPositionY() == 0) {
        band->setPosition(0, 0);
        band->runAction(sequence(moveTo(0.5f, {0, -h}), call(std::function<void(Node*)>(again))));
    } else if (band->getPositionY() == -h) {
        band->setPosition(0, h);
        band->runAction(sequence(moveTo(0.5f, {0, 0}), call(std::function<void(Node*)>(again))));
    }
}

// The knob's position is in the base's space and the base's is in the control layer's, so both are
// converted to window space before they are subtracted.
Vec2 RZ::knobInWindow() const { return joystickBase->convertToWorldSpace(knob->getPosition()); }

Vec2 RZ::baseCentreInWindow() const { return controlLayer->convertToWorldSpace(joystickBase->getPosition()); }

void RZ::didStartMovingSprite(WVTouchableSprite* sprite) {
    if (sprite != knob) return;
    machineSound = Audio::get()->playEffect("machine1.mp3");
    // Each replay overwrites machineSound, so the release stops the sound started last.
    schedule([this](float) { soundYaoganSchedule(); }, "machine", 1.5f);
}

void RZ::soundYaoganSchedule() { machineSound = Audio::get()->playEffect("machine1.mp3"); }

void RZ::didMoveSprite(WVTouchableSprite* sprite) {
    if (sprite != knob) return;
    Vec2 p = knobInWindow();
    const Vec2 d = p - baseCentreInWindow();
    // A point out of reach is not pulled back to the rim; the knob returns to the last accepted
    // point. With f = 1 an offset of (12, 16) has length 20 and is kept, while (15, 20) has length
    // 25 and is refused.
    if (std::sqrt(d.x * d.x + d.y * d.y) > kKnobReach * f) p = lastKnobPoint;
    lastKnobPoint = p;
    knob->setPosition(joystickBase->convertToNodeSpace(p));
}

void RZ::didEndMovingSprite(WVTouchableSprite* sprite) {
    if (sprite != knob) return;
    Audio::get()->stopEffect(machineSound);
    unschedule("machine");
    const Size base = joystickBase->getContentSize();
    // The tick goes on reading the knob during this glide, so the lens keeps moving until the
    // offset falls inside the dead zone.
    knob->runAction(moveTo(0.3f, {0.5f * base.width, 0.5f * base.height}));
}

void RZ::updateJingZiPosition() {
    const float W = designSize.width, H = designSize.height;
    const float lw = hitBox->getContentSize().width;
    const Vec2 d = knobInWindow() - baseCentreInWindow();
    // Each axis is judged alone and has one speed. With f = 1 an offset of (10, -5) gives a step
    // of (4, 0), since 5 is within the dead zone of 7.75.
    auto step = [this](float offset) {
        if (offset > kDeadZone * f) return kLensStep * f;
        if (offset < -kDeadZone * f) return -kLensStep * f;
        return 0.0f;
    };
    Vec2 next = hitBox->getPosition() + Vec2{step(d.x), step(d.y)};
    // Keeps the lens inside the design area with uneven margins. With f = 1, lw = 100 and W = 768,
    // x stays between 75 and 733; the lower limit of y also uses the width and is 105.
    if (next.x < 5 * f + 0.7f * lw)
        next.x = 5 * f + 0.7f * lw;
    else if (next.x > W - (5 * f + 0.3f * lw))
        next.x = W - (5 * f + 0.3f * lw);
    if (next.y < 5 * f + lw)
        next.y = 5 * f + lw;
    else if (next.y > H - 50 * f)
        next.y = H - 50 * f;

    const Size r = reference->getContentSize();
    const Vec2 corner = reference->getPosition() - Vec2{0.5f * r.width, 0.5f * r.height};
    const Rect target{corner.x + 65 * f, corner.y + 340 * f, 570 * f, 333 * f};
    // The box is tested before this tick's step is applied, so the picture answers to the previous
    // position. The flag drops before the sprite is made, so a failed load is not retried on every
    // tick.
    if (picturePending && hitBox->getBoundingBox().intersects(target)) {
        picturePending = false;
        if (Sprite* found = Sprite::create("bzi.png")) {
            found->setAnchorPoint({0.5f, 0});
            found->setPosition(W / 2, 0.2f * H);
            found->setScale(0);
            lensLayer->addChild(found, 6);
            found->runAction(sequence(delay(0.3f), scaleTo(0.3f, 1.0f)));
        }
    }
    hitBox->setPosition(next);
    lens->setPosition(next);
}

void RZ::onClickBack() {
    // Leaving by this button marks the visit whether or not the picture was found.
    GameSharedService::getGameInstance()->ultrasoundVisited = true;
    Director::get()->popScene();
}
