// Level 3, the clinic: the twins lie on a bed with a fever and runny noses.
// The child takes their temperature, listens to their hearts, gives each a drop
// of medicine, sticks a fever patch on each forehead and wipes each nose. The
// tissue is sold for gems.
#pragma once

#include "engine/base/Object.h"
#include "levels/care/ORB_CareScene.h"

namespace engine {
class Node;
class Scene;
class Sprite;
}  // namespace engine
class ORB_Element;
class WVImageLabelSprite;

class ORB_BabyClinicScene : public ORB_CareScene {
public:
    enum Tool { Thermometer = 0, Stethoscope, Dropper, FeverPatch, Tissue };
    static constexpr int kTipTag = 101, kLiquidTag = 10, kPanelTag = 3081, kHeartTag = 150, kDropTag = 3010;

    static engine::Scene* scene() { return sceneWith(create()); }
    static ORB_BabyClinicScene* create() { return engine::create<ORB_BabyClinicScene>(); }
    ORB_BabyClinicScene();

    // Move handlers.
    void moveWenDuJi();       // thermometer
    void moveCeXinTiao();     // stethoscope
    void moveMedicineDrop();  // dropper
    void moveTuiReTie();      // fever patch
    void moveZhiJin();        // tissue

    // Thermometer read-out.
    void initWenDuJiXianShiBan();
    void updateTemperature();
    void removeWenDuJiXianShiBan();
    // Stethoscope.
    void startXinTiao();
    void scheduleHeartSound();
    void ceXinTiaoEndCallBack(engine::Node* node);
    void removeSp(engine::Node* sprite);
    // Dropper.
    void delegentDiAnimation(engine::Node* node);
    void yaoShuiEndCallback(engine::Node* node);
    void playBoyEatAnimation() { eat(care::Boy); }
    void playGirlEatAnimation() { eat(care::Girl); }
    void boyOpenMouth() { openMouth(care::Boy); }
    void girlOpenMouth() { openMouth(care::Girl); }
    // Tools in two copies.
    void newToolCreate(WVTouchableSprite* tool);
    void newToolMoveToDesk(WVTouchableSprite* tool);
    // Tissue.
    void biTiFadeOutCallBack(engine::Node* node);
    void zhiJinMoveOutCallBack(engine::Node* node);
    void zhiJinHeMoveToInitPtCallback(engine::Node* node);

    void toolMoveToDeskCallback(WVTouchableSprite* tool) override;

    const char* className() const override { return "ORB_BabyClinicScene"; }

    // What tests read.
    engine::Sprite* getTissueBox() const { return tissueBox; }
    engine::Sprite* getTemperaturePanel() const { return temperaturePanel; }
    float getTemperature() const { return temperature; }
    int getPatchBaby() const { return patchBaby; }
    ORB_Element* snotOf(int baby) const { return baby == care::Boy ? boySnot : girlSnot; }
    engine::Sprite* feverOf(int baby) const { return baby == care::Boy ? boyFever : girlFever; }

protected:
    void initBody() override;
    void initToolExtras() override;
    void moveTool(int index, WVTouchableSprite* tool) override;
    void startEffect(int index, WVTouchableSprite* tool) override;
    bool arrowPoint(int index, int baby, engine::Node*& space, engine::Vec2& point) override;
    void willShowArrow(int index, int baby) override;
    void dragStartExtras(int index, WVTouchableSprite* tool) override;
    void sendHome(int index, WVTouchableSprite* tool) override;
    void nextTool(int index) override;
    engine::Vec2 particlePoint(engine::Sprite* sprite) override;
    engine::Node* lockCarrier() override;

private:
    void measure();
    void listen();
    void drop();
    void stick();
    void eat(int baby) {
        ORB_CareScene::eat(baby, [this, baby] { updateLook(baby); });
    }
    void openMouth(int baby);
    // The baby's target point of a tool, in tool-layer space, when its arrow is up.
    bool arrowInBaby(int baby, engine::Vec2& inBaby) const;
    // An x in the tool layer where the node lies wholly right of the window.
    float offScreenX(engine::Node* node) const;

    engine::Node* bodyNode = nullptr;
    engine::Sprite* bed = nullptr;
    engine::Sprite* boyFever = nullptr;
    engine::Sprite* girlFever = nullptr;
    ORB_Element* boySnot = nullptr;
    ORB_Element* girlSnot = nullptr;
    WVTouchableSprite* thermometer = nullptr;
    WVTouchableSprite* stethoscope = nullptr;
    WVTouchableSprite* dropper = nullptr;
    WVTouchableSprite* feverPatch = nullptr;
    WVTouchableSprite* tissue = nullptr;
    engine::Sprite* tissueBox = nullptr;
    int patchBaby = care::Boy;
    engine::Sprite* temperaturePanel = nullptr;
    WVImageLabelSprite* temperatureLabel = nullptr;
    engine::Sprite* fahrenheitSign = nullptr;
    float temperature = 0;
    float temperatureStep = 0.1f;
    bool temperatureRising = true;
    unsigned heartSoundId = 0;
};
