// Level 5, baby care: the twins lie side by side in a cot. The child changes
// their nappies, gives each a bottle, spoons porridge into them three times,
// wipes their faces, then on a second tray plays with them, gives each a
// dummy, tucks them in under a blanket and puts them to sleep with the bedside
// lamp, which is sold for gems.
#pragma once

#include "engine/base/Object.h"
#include "levels/care/ORB_CareScene.h"

namespace engine {
class Node;
class Scene;
class Sprite;
}  // namespace engine
class ORB_Element;

class ORB_BabyCareScene : public ORB_CareScene {
public:
    enum Tool { Diaper = 0, Bottle, Spoon, Tissue, Toy, Pacifier, Blanket, Lamp };
    static constexpr int kToolCount = 8;
    static constexpr int kWornDiaperTag = 100, kBoyFeedingTag = 100, kGirlFeedingTag = 101,
                         kTinFrontTag = 150;
    static constexpr int kSpoonfuls = 3;

    static engine::Scene* scene();
    static ORB_BabyCareScene* create() { return engine::create<ORB_BabyCareScene>(); }
    ORB_BabyCareScene();

    void didStartMovingSprite(WVTouchableSprite* tool) override;

    // Looks.
    void boyupdateLook() { lookAgain(care::Boy); }
    void girlupdateLook() { lookAgain(care::Girl); }
    void playBoySmile(bool) { smile(care::Boy); }
    void playGirlSmile(bool) { smile(care::Girl); }
    void playBoyEatAnimation() { eat(care::Boy); }
    void playGirlEatAnimation() { eat(care::Girl); }
    void boyOpenMouth() { faceStill(care::Boy, "_face4_1.png"); }
    void girlOpenMouth() { faceStill(care::Girl, "_face4_1.png"); }
    void boyCloseEye() { faceStill(care::Boy, "_face5_2.png"); }
    void girlCloseEye() { faceStill(care::Girl, "_face5_2.png"); }

    // The tool sequence.
    void secondPageToolsMoveIn();
    void secondPageToolsMoveToDeskCallBack();
    void newToolCreate(WVTouchableSprite* tool);
    void newToolMoveToDesk(WVTouchableSprite* tool);

    // Move handlers.
    void moveNiaoBu(WVTouchableSprite* tool);   // diaper
    void moveNaiPing(WVTouchableSprite* tool);  // bottle
    void moveMiFen(WVTouchableSprite* tool);    // spoon
    void moveZhiJin(WVTouchableSprite* tool);   // tissue
    void moveNaiZui(WVTouchableSprite* tool);   // pacifier
    void moveWanJu(WVTouchableSprite* tool);    // toy
    void moveBeiZi(WVTouchableSprite* tool);    // blanket
    void moveTaiDeng(WVTouchableSprite* tool);  // the lamp, at touch-down

    // Ends of effects.
    void eatEndCallBack(engine::Node* feedingBottle);
    void naiPingMoveOutSceneEndCallBack(engine::Node* feedingBottle);
    void miFenEatEndCallBack(engine::Node* spoon);
    void zangDongXiFadeOutCallBack(engine::Node* dirt);
    void zhiJinMoveOutCallBack(engine::Node* tissue);
    void beiZiMoveEndCallBack(engine::Node* blanket);
    void taiDengMoveEndCallBack(engine::Node* overlay);

    void toolMoveToDeskCallback(WVTouchableSprite* tool) override;

    const char* className() const override { return "ORB_BabyCareScene"; }

    // What tests read.
    int nextBabyFor(int tool) const;
    int spoonfulsOf(int baby) const { return baby == care::Boy ? boySpoonfuls : girlSpoonfuls; }
    bool isFeeding(int baby) const { return baby == care::Boy ? boyFeeding : girlFeeding; }
    ORB_Element* dirtOf(int baby) const { return baby == care::Boy ? boyDirt : girlDirt; }
    engine::Sprite* getMilkTin() const { return milkTin; }
    engine::Sprite* getTissueBox() const { return tissueBox; }
    engine::Sprite* getNightOverlay() const { return nightOverlay; }
    engine::Sprite* getSpreadBlanket() const { return spreadBlanket; }
    engine::Sprite* getLockBadge() const { return lockBadge; }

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

private:
    void lookAgain(int baby);
    void smile(int baby);
    void eat(int baby) {
        ORB_CareScene::eat(baby, [this, baby] { lookAgain(baby); });
    }
    void faceStill(int baby, const char* look);
    // The diaper, bottle, toy and pacifier: one baby at a time.
    int& forOf(int tool);
    const char* pictureFor(int tool, int baby) const;
    // The baby's arrow point in its body's space, when that arrow is up and nothing acts.
    bool arrowInBody(int baby, engine::Vec2& inBody) const;
    // A hit when the tool lies in a box of this size around the baby's arrow.
    bool hitsArrow(WVTouchableSprite* tool, int baby, float width, float height) const;
    void flyToArrow(WVTouchableSprite* tool, int baby);
    void changed(int tool);  // the diaper's effect
    void fed(int tool);      // the bottle's
    void spooned();          // the spoon's
    void played();           // the toy's
    void soothed();          // the pacifier's
    // Gives the tool to the other baby, or finishes it when both are served.
    void handOver(WVTouchableSprite* tool, bool otherWaits);
    void scheduleLookAgain(int baby);

    // The tools, in tool order.
    WVTouchableSprite* diaperTool = nullptr;
    WVTouchableSprite* bottleTool = nullptr;
    WVTouchableSprite* spoonTool = nullptr;
    WVTouchableSprite* tissueTool = nullptr;
    WVTouchableSprite* toyTool = nullptr;
    WVTouchableSprite* pacifierTool = nullptr;
    WVTouchableSprite* blanketTool = nullptr;
    WVTouchableSprite* lampTool = nullptr;
    engine::Ref<engine::Layer> bedFrontLayer, nightLayer;
    engine::Sprite* nightOverlay = nullptr;
    engine::Sprite* cot = nullptr;
    engine::Node* bodiesNode = nullptr;
    ORB_Element* boyDirt = nullptr;
    ORB_Element* girlDirt = nullptr;
    engine::Sprite* toolTray = nullptr;
    engine::Sprite* milkTin = nullptr;
    engine::Sprite* tissueBox = nullptr;
    engine::Sprite* spreadBlanket = nullptr;
    bool boyFeeding = false, girlFeeding = false;
    int boySpoonfuls = 0, girlSpoonfuls = 0;
    int diaperFor = care::Boy, bottleFor = care::Boy, toyFor = care::Boy, pacifierFor = care::Boy;
};
