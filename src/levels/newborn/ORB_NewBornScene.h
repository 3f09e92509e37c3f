// Level 2, the delivery room. The mother lies on the delivery table: the child
// spreads gel on her belly, looks at the babies with the ultrasound probe, puts
// the heart-monitor pads on her and gives her the oxygen mask; a clock turns,
// and the twins arrive. A clamp goes on each cord, the scissors cut each cord,
// a navel patch and a soft towel go on each baby, the girl first. The towel is
// sold for gems. The level shares the care levels' frame (layers, bar, book,
// lock dialog, skip, end) and runs its own chain of tools.
#pragma once

#include <array>
#include <vector>

#include "engine/base/Object.h"
#include "levels/care/ORB_CareScene.h"

namespace engine {
class Node;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

class ORB_NewBornScene : public ORB_CareScene {
public:
    // The book rows, which are also the table's tools.
    enum Tool { Gel = 0, Probe, Ecg, Mask, Clamp, Scissors, Patch, Towel };
    // The prompts: the arrows at each target, the hand over the gel and the tap on the scissors.
    enum Prompt {
        GelArrow = 0,
        ProbeArrow = 1,
        EcgArrow = 2,
        MaskArrow = 3,
        GirlClampArrow = 4,
        ScissorsArrow = 5,
        GirlPatchArrow = 6,
        GirlTowelArrow = 7,
        BoyClampArrow = 8,
        BoyPatchArrow = 9,
        BoyTowelArrow = 10,
        GelHand = 12,
        CutTap = 2013,
    };
    // The placements, in the order of the `placed` flags.
    enum Placement {
        GelOn = 0,
        ProbeOn,
        PadsOn,
        MaskOn,
        GirlClamped,
        SecondCut,
        GirlPatched,
        GirlWrapped,
        BoyClamped,
        BoyPatched,
        BoyWrapped,
        kPlacements
    };
    static constexpr int kBlobTag = 5012, kDropTag = 5014, kMonitor1Tag = 3004, kMonitor2Tag = 3005,
                         kTrace1Tag = 5013, kTrace2Tag = 5014, kStumpTag = 3006, kTowelSparkleTag = 3041,
                         kClockTag = 100, kClockHandTag = 1, kBoyArmTag = 1007, kGirlArmTag = 1008;

    static engine::Scene* scene() { return sceneWith(create()); }
    static ORB_NewBornScene* create() { return engine::create<ORB_NewBornScene>(); }
    ORB_NewBornScene();

    bool init() override;
    void onEnter() override;
    void ccTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void didStartMovingSprite(WVTouchableSprite* tool) override;
    void didMoveSprite(WVTouchableSprite* tool) override;
    void didEndMovingSprite(WVTouchableSprite* tool) override;
    void onToolPurchaseSucceeded(int index) override;
    void onToolBarClickNextCoins() override;
    void onToolBarClickSkipCoins() override;
    void passActionDone() {}

    // Help picture and prompts.
    void replaceIconPicture(WVTouchableSprite* tool);
    void showPrompt(int id);
    void changePrompt(int id);

    // Move handlers.
    void moveBultrasoundLiquid();  // gel
    void moveBchaoyiSp();          // probe
    void moveCardiogram();         // heart pads
    void moveOxygenMask();         // oxygen mask
    void moveForcepSp(WVTouchableSprite* clamp);
    void moveScissorSp();
    void moveEtamineSp(WVTouchableSprite* patch);  // navel patch
    void moveBathTowelSp(WVTouchableSprite* towel);
    // A drag that reaches its target ends without a drag-end call (the tool is
    // switched off under the finger), so the skip button comes back here.
    void land(WVTouchableSprite* tool);

    // The chain: a tool has landed, its effect has ended, a tool is counted.
    void afterMoveToTarget(WVTouchableSprite* tool);
    void afterToolMoveComplate(engine::Node* node, WVTouchableSprite* tool);
    void afterMovetooTarget(WVTouchableSprite* tool);
    void afterCutNavel();
    void setToolTouchEnable(WVTouchableSprite* tool) { afterMovetooTarget(tool); }
    void setToolStatus(bool on, WVTouchableSprite* tool);
    void playToolAnimation(engine::Sprite* sprite);
    void delegentDiAnimation(engine::Node* node);

    // The clock and the twins.
    void initClock();
    void babyAppear();
    void initBabyBody();
    void moveTool();

    // Faces and sounds.
    void playTongKuAnimation();      // the mother strains
    void MaMuPlayZhaYanAnimation();  // the mother blinks
    void playDaKuAnimation(bool boy);
    void playBoyKu();
    void playZhaYanAnimation();  // the girl, wrapped, blinks
    void playBoyZhaYanAnimation();
    void scheduleDaKuSound();
    void scheduleDaKuSound2();
    void scheduleXinDianSound();
    void scheduleXinDianSound2();
    void playXinTiaoSound();

    const char* className() const override { return "ORB_NewBornScene"; }

    // What tests read.
    WVTouchableSprite* tool(Tool t) const { return toolAt(t); }
    WVTouchableSprite* getClampTool2() const { return clampTool2; }
    WVTouchableSprite* getPatchTool2() const { return patchTool2; }
    WVTouchableSprite* getTowelTool2() const { return towelTool2; }
    engine::Sprite* getMotherBody() const { return motherBody; }
    engine::Sprite* getMotherFace() const { return motherFace; }
    engine::Sprite* cordOf(int baby) const { return baby == care::Boy ? boyCord : girlCord; }
    engine::Sprite* promptAt(int id) const;
    bool isPlaced(int entry) const { return placed[std::size_t(entry)]; }
    int getCutCount() const { return cutCount; }
    int getPatchCount() const { return patchCount; }
    int getTowelCount() const { return towelCount; }
    engine::Sprite* getLockBadge() const { return lockBadge; }
    engine::Sprite* getDimOverlay() const { return dimOverlay; }
    bool isFinished() const { return finished; }

protected:
    void initBody() override;
    void initToolExtras() override;
    void moveTool(int, WVTouchableSprite*) override {}
    void startEffect(int, WVTouchableSprite*) override {}
    bool arrowPoint(int, int, engine::Node*&, engine::Vec2&) override { return false; }

private:
    // The slot of a prompt id (two pairs of ids share one).
    static int slotOf(int id);
    engine::Sprite*& slot(int id) { return prompts[std::size_t(slotOf(id))]; }
    // Whether the box of a prompt, in its parent's space, holds a point of a node.
    bool promptHolds(int id, engine::Node* from, engine::Vec2 p);
    // Whether a tool's rectangle (relative to its position, in its content size) meets a prompt's box.
    bool promptMeets(int id, WVTouchableSprite* tool, engine::Vec2 offset);
    // Moves a node into another parent, keeping where it is on the screen.
    static void reparent(engine::Node* node, engine::Node* to, int z);
    static void setPicture(engine::Sprite* sprite, const char* file);
    // A copy of a tool that arrives during play.
    WVTouchableSprite* makeCopy(const char* picture, engine::Vec2 anchor, engine::Vec2 at, float scale,
                                bool touchable);
    const char* helpOf(const WVTouchableSprite* tool) const;
    // Effects.
    void spreadGel();
    void tapGel();
    void startMonitors();
    void monitorDone(engine::Node* trace);
    void clampLanded(int baby);
    void scissorsLanded();
    void cut();
    void patchLanded(int baby);
    void towelLanded(int baby);
    void towelDone(int baby);
    void stopHeartbeat();

    engine::Node* motherNode = nullptr;
    engine::Sprite* motherBody = nullptr;
    engine::Sprite* motherFace = nullptr;
    engine::Sprite* motherHat = nullptr;
    engine::Sprite* motherGown = nullptr;
    engine::Node* babiesNode = nullptr;
    engine::Sprite* boyCord = nullptr;
    engine::Sprite* girlCord = nullptr;
    engine::Sprite* toolTray = nullptr;
    engine::Sprite* dimOverlay = nullptr;
    engine::Sprite* clock = nullptr;
    WVTouchableSprite* gelTool = nullptr;
    WVTouchableSprite* probeTool = nullptr;
    WVTouchableSprite* ecgTool = nullptr;
    WVTouchableSprite* maskTool = nullptr;
    WVTouchableSprite* clampTool1 = nullptr;
    WVTouchableSprite* scissorsTool = nullptr;
    WVTouchableSprite* patchTool1 = nullptr;
    WVTouchableSprite* towelTool1 = nullptr;
    // Made during play, and moved between parents: held for as long as the level refers to them.
    engine::Ref<WVTouchableSprite> clampTool2, patchTool2, towelTool2;
    engine::Ref<engine::Sprite> clampHalf1, clampHalf2;  // the back halves of the closed clamps
    engine::Ref<engine::Sprite> scissorsBlade;           // the back blade
    engine::Ref<WVTouchableSprite> heldScissors, heldClamp1, heldPatch1, heldTowel1;
    std::vector<bool> placed;
    bool ecgPlaced = false;
    bool ecgCountPending = true;
    bool towelLanded1 = false, towelLanded2 = false;
    int cutCount = 0, patchCount = 0, towelCount = 0;
    bool finished = false;
    std::array<engine::Sprite*, 11> prompts{};
    unsigned heartbeatSound1 = 0, heartbeatSound2 = 0, crySound1 = 0, crySound2 = 0;
};
