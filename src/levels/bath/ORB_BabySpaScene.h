// Level 4, the bath: the twins lie in the tub and the child washes their hair,
// soaps them, rinses the foam off with the shower, dries the drops with a towel
// and powders them. The talcum is sold for gems.
#pragma once

#include "engine/base/Object.h"
#include "frame/element/ORB_Element.h"
#include "levels/care/ORB_CareScene.h"

namespace engine {
class Node;
class ParticleSystem;
class Scene;
class Sprite;
}  // namespace engine

class ORB_BabySpaScene : public ORB_CareScene {
public:
    // The base passes a row number of the tool table to moveTool, startEffect and arrowPoint, so
    // these values have to follow the order of the rows. It is also the order of play: nextTool
    // goes from index 0 to index 1 and so on.
    enum Tool { Shampoo = 0, BodyWash, Shower, Towel, Talcum };
    static constexpr int kDrops = 6;

    static engine::Scene* scene() { return sceneWith(create()); }
    static ORB_BabySpaScene* create() { return engine::create<ORB_BabySpaScene>(); }
    ORB_BabySpaScene();

    // Move handlers.
    void moveXiFaShui(WVTouchableSprite* tool);       // shampoo
    void moveMuYuLu(WVTouchableSprite* tool);         // body wash
    void movePenTou(WVTouchableSprite* tool);         // shower
    void wipeDrops(WVTouchableSprite* tool);          // towel
    void moveShuangShenFen(WVTouchableSprite* tool);  // talcum

    void delegentDiAnimation(engine::Node* node);
    void xiFaShuiEndCallback(engine::Node* blob, WVTouchableSprite* tool);
    void dropsAppears();
    void dropsDisAppear();
    void dropsFadeOutCallBack(engine::Node* node);
    void waterEffect();
    void soundLinYuSchedule();
    void shuangshenEffect();
    void playBoySmile() { smile(care::Boy); }
    void playGirlSmile() { smile(care::Girl); }
    void scheduleBoySmileSound();
    void scheduleGirlSmileSound();
    void boyCloseEye() { closeEyes(care::Boy); }
    void girlCloseEye() { closeEyes(care::Girl); }

    // The base version clears busy and marks currentBaby as done, which is what lets the next tool
    // come due.
    void toolMoveToDeskCallback(WVTouchableSprite* tool) override;

    const char* className() const override { return "ORB_BabySpaScene"; }

    // What tests read.
    const engine::RefVector<ORB_Element>& getFoamBubbles() const { return foamBubbles; }
    ORB_Element* dropAt(int i) const;
    engine::Node* getBathNode() const { return bathNode; }
    engine::Sprite* getTalcumDesk() const { return talcumDesk; }

protected:
    // Runs in init before initTool, while the base's tool list still holds null pointers, so
    // toolAt is of no use here.
    void initBody() override;
    // Runs at the end of initTool, when each table tool has its sprite, home point and pending
    // flag.
    void initToolExtras() override;
    void moveTool(int index, WVTouchableSprite* tool) override;
    void startEffect(int index, WVTouchableSprite* tool) override;
    // Returning false leaves this baby without an arrow. Returning true needs space set as well,
    // since the base converts point from that node's space into the tool layer's.
    bool arrowPoint(int index, int baby, engine::Node*& space, engine::Vec2& point) override;
    void dragStartAfterPrompt(int index, WVTouchableSprite* tool) override;
    void sendHome(int index, WVTouchableSprite* tool) override;
    // The desk, not the tool lying on it, takes the pulse and the tap that opens the shop. It must
    // exist before the locked tool falls due, because setToolStatus colours the carrier without a
    // null check.
    engine::Node* lockCarrier() override { return talcumDesk; }

private:
    void pourOn(WVTouchableSprite* tool);
    void pourHit(WVTouchableSprite* tool, engine::Size area);
    void smile(int baby);
    void closeEyes(int baby);
    void stopLaughing();
    bool anyDropShown() const;

    // The tools, in tool order.
    WVTouchableSprite* shampoo = nullptr;
    WVTouchableSprite* bodyWash = nullptr;
    WVTouchableSprite* shower = nullptr;
    WVTouchableSprite* towel = nullptr;
    WVTouchableSprite* talcum = nullptr;
    engine::Sprite* tub = nullptr;
    engine::Node* bathNode = nullptr;
    engine::Sprite* toolDesk = nullptr;
    engine::Sprite* talcumDesk = nullptr;
    engine::RefVector<ORB_Element> foamBubbles;
    engine::RefVector<ORB_Element> allFoamBubbles;
    int dropTagBase = 0;
    engine::ParticleSystem* talcumParticle = nullptr;
    unsigned showerSoundId = 0, boyLaughSoundId = 0, girlLaughSoundId = 0;
};
