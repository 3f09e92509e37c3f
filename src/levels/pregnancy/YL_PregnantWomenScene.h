// Level 1, the pregnancy check-up: the mother sits behind a desk with nine
// check-up tools, five on a first page and four on a second that slides in
// once the oxygen machine is done. The child rubs oil on her belly, gives her
// new clothes, takes her temperature, pumps the blood-pressure cuff ten times,
// holds the oxygen mask while a clock turns, feeds her vitamins and three bites
// of fruit, plays the baby a tune through the earphones and cools her with the
// fan, which is sold for gems.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "levels/care/ORB_CareScene.h"

namespace engine {
class Node;
class ProgressTimer;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

class YL_PregnantWomenScene : public ORB_CareScene {
public:
    enum Tool { OliveOil = 0, Clothes, Thermometer, Cuff, Oxygen, Vitamins, Fork, Earphones, Fan, ToolCount };
    // A tool's tag is its index plus this.
    static constexpr int kFirstToolTag = 100;
    static constexpr int kFanPrice = 20;
    static constexpr int kClockTag = 200, kClockHandTag = 1;
    enum class Pressure { Idle, CuffOn, Falling };

    static engine::Scene* scene();
    static YL_PregnantWomenScene* create() { return engine::create<YL_PregnantWomenScene>(); }
    YL_PregnantWomenScene();
    const char* className() const override { return "YL_PregnantWomenScene"; }

    bool init() override;
    void ccTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void ccTouchesMoved(const std::vector<engine::Touch*>& touches) override;

    void didStartMovingSprite(WVTouchableSprite* tool) override;
    void didEndMovingSprite(WVTouchableSprite* tool) override;
    // The desk return, when a tool is back home (the clothes at once).
    void toolsMoveToDeskCallback(WVTouchableSprite* tool);
    void CheerfulBalloonActionEnd() override;
    void onToolBarClickNextCoins() override;
    void closeCongratulationsAlert() override;
    void bookInit() override;

    // The mother's face and hair.
    void stopPeopleAction();
    void playZhayanAction();  // blink
    void playSmileAction();
    void playHairAction();       // the hair sways in the fan's wind
    void nextToolsSetInScene();  // page two slides in

    // Tool steps.
    void checkToolsMoveScope(WVTouchableSprite* tool) { (void)tool; }
    void toolsGanlanyouCallback();          // the oil drop lands on the belly
    void toolsGanlanyouTumuo();             // the hand shows how to rub
    void toolsGanlanyouTumuoEndCallback();  // the oil is rubbed in
    void TakeBloodPressure();               // one tick of the falling needle
    void yangqiLockCallback();              // the oxygen clock comes in
    void yangqiLockEndCallback();
    void toolsWeitaminCallback();               // the vitamins are eaten
    void toolsTipNeedEatShuiguo(bool advance);  // the bubble of the wished fruit
    void toolsTipNeedEatShuiguoCallback();
    void toolsEatShuiguoCallback();    // one bite of fruit
    void toolsPlayFenshanAnimation();  // the fan spins

    // What tests read.
    bool isDone(int i) const { return done[std::size_t(i)]; }
    engine::Sprite* getBody() const { return body; }
    engine::Sprite* getFace() const { return face; }
    engine::Sprite* getClothes() const { return clothes; }
    engine::Sprite* getStretchMarks() const { return stretchMarks; }
    engine::Sprite* getMarker() const { return marker; }
    engine::Sprite* getArrow() const { return arrow; }
    engine::Sprite* getHand() const { return hand; }
    engine::Sprite* getOil(int i) const { return oil[i]; }
    engine::Sprite* getCuffPicture() const { return cuffPicture; }
    engine::Sprite* getGauge() const { return gauge; }
    engine::ProgressTimer* getGaugeBar() const { return gaugeBar; }
    Pressure getPressureState() const { return pressureState; }
    int getTapCount() const { return tapCount; }
    int getFruitIndex() const { return fruitIndex; }
    int getLastFruitIndex() const { return lastFruitIndex; }
    engine::Sprite* getFruitBubble() const { return fruitBubble; }
    engine::Sprite* getDeskPicture(int tool) const;
    engine::Sprite* getPlateFork() const { return plateFork; }
    engine::Sprite* getMp3Player() const { return mp3Player; }
    engine::Sprite* getLockBadge() const { return lockBadge; }
    engine::Sprite* getHelpPicture() const { return helpPicture; }
    engine::Sprite* getHairPiece(int i) const { return hairPiece[i]; }
    engine::Node* getCornerLayer() const { return bookLayer; }

protected:
    void initBody() override;
    // The shared set-up's tool step builds this desk.
    void initTool() override { initTools(); }
    // The table's tools, then the desk pictures, the player, the gauge, the
    // marker, the arrow and the fan's lock.
    void initTools();
    void moveTool(int index, WVTouchableSprite* tool) override;
    void startEffect(int index, WVTouchableSprite* tool) override {
        (void)index;
        (void)tool;
    }
    bool arrowPoint(int, int, engine::Node*&, engine::Vec2&) override { return false; }
    void dragStartExtras(int index, WVTouchableSprite* tool) override;
    void nextTool(int index) override;

private:
    void initPeople();
    // The marker point of tool i in the desk layer.
    engine::Vec2 target(int i) const;
    engine::Rect markerBox() const;
    bool hits(int i, WVTouchableSprite* tool) const;
    void pourOil(WVTouchableSprite* tool);
    void wearClothes(WVTouchableSprite* tool);
    void takeTemperature(WVTouchableSprite* tool);
    void putOnCuff(WVTouchableSprite* tool);
    void tapCuff(const std::vector<engine::Touch*>& touches);
    void giveOxygen(WVTouchableSprite* tool);
    void giveVitamins(WVTouchableSprite* tool);
    void biteFruit(WVTouchableSprite* tool);
    void playMusic(WVTouchableSprite* tool);
    void blowFan(WVTouchableSprite* tool);
    void startRub();
    void chew();
    // The face plays a loop of frames with a pause after it.
    void faceLoop(std::initializer_list<std::string> frames);
    void setForkPicture(int number);
    void goHome(WVTouchableSprite* tool, float duration);
    void makeDue(engine::Sprite* picture);

    engine::Sprite* body = nullptr;
    engine::Size bodySize;
    engine::Sprite* face = nullptr;
    engine::Sprite* clothes = nullptr;
    engine::Sprite* hairPiece[2] = {nullptr, nullptr};
    engine::Sprite* stretchMarks = nullptr;
    std::vector<bool> done;
    std::vector<std::string> helpNames;

    // Desk pictures that stand for the page-two tools.
    engine::Sprite* vitaminBottle = nullptr;
    engine::Sprite* fruitPlate = nullptr;
    engine::Sprite* plateFork = nullptr;
    engine::Sprite* mp3Picture = nullptr;
    engine::Sprite* mp3Player = nullptr;

    engine::Sprite* marker = nullptr;
    engine::Sprite* arrow = nullptr;

    // Olive oil.
    engine::Sprite* oil[3] = {nullptr, nullptr, nullptr};
    engine::Sprite* hand = nullptr;
    bool olivePhase = false;
    // Blood-pressure cuff.
    engine::Sprite* cuffPicture = nullptr;
    engine::Sprite* gauge = nullptr;
    engine::ProgressTimer* gaugeBar = nullptr;
    Pressure pressureState = Pressure::Idle;
    int tapCount = 0;
    bool tapping = false;
    // Oxygen clock.
    engine::Sprite* clock = nullptr;
    // Fruit.
    int fruitIndex = -1;
    int lastFruitIndex = 0;
    engine::Sprite* fruitBubble = nullptr;
};
