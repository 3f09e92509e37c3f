// The ultrasound test, pushed over the delivery room when the probe touches
// the belly: the scan with its scrolling bands, a lens that the joystick
// steers, and the babies' picture that pops up when the lens first finds them.
// The back button pops it again.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "kit/SceneBase.h"
#include "kit/TouchableSprite.h"

namespace engine {
class Layer;
class MenuItem;
class Scene;
class Sprite;
}  // namespace engine

class RZ_BUltrasoundTestScene : public KXIAPScene, public WVTouchableSpriteDelegate {
public:
    static engine::Scene* scene();
    static RZ_BUltrasoundTestScene* create() { return engine::create<RZ_BUltrasoundTestScene>(); }

    bool init() override;
    void didStartMovingSprite(WVTouchableSprite* sprite) override;
    void didMoveSprite(WVTouchableSprite* sprite) override;
    void didEndMovingSprite(WVTouchableSprite* sprite) override;

    void soundYaoganSchedule();   // the machine's sound while the knob is held
    void updateJingZiPosition();  // the lens step
    void diancipingmuCallback(engine::Node* band);
    void onClickBack();
    void initThroatInfo() {}
    void initXueXiBao() {}

    const char* className() const override { return "RZ_BUltrasoundTestScene"; }

    // What tests read.
    engine::Sprite* getLens() const { return lens; }
    engine::Sprite* getHitBox() const { return hitBox; }
    engine::Sprite* getJoystickBase() const { return joystickBase; }
    WVTouchableSprite* getKnob() const { return knob; }
    engine::Sprite* getReference() const { return reference; }
    float artFactor() const { return f; }
    bool isPicturePending() const { return picturePending; }

private:
    engine::Vec2 knobInWindow() const;
    engine::Vec2 baseCentreInWindow() const;

    engine::Ref<engine::Layer> pictureLayer, lensLayer, controlLayer;
    engine::Sprite* reference = nullptr;
    engine::Size designSize;
    engine::Sprite* lens = nullptr;
    engine::Sprite* joystickBase = nullptr;
    engine::Sprite* hitBox = nullptr;
    WVTouchableSprite* knob = nullptr;
    engine::Vec2 lastKnobPoint;
    engine::MenuItem* backButton = nullptr;
    unsigned machineSound = 0;
    float f = 1;
    bool picturePending = true;
};
