// What each delivery-room tool must touch, where it goes then and what it does:
// the gel and its blob, the probe and the scan, the heart pads and monitors,
// the oxygen mask, the clamps, the scissors and the two cuts, the navel
// patches and the towels.
#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/node/Animation.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Random.h"
#include "engine/render/Texture2D.h"
#include "kit/Utilities.h"
#include "levels/newborn/ORB_NewBornScene.h"
#include "levels/ultrasound/RZ_BUltrasoundTestScene.h"
#include "shell/DesignGlobals.h"

using namespace engine;
using care::Boy;
using care::Girl;
using NB = ORB_NewBornScene;

namespace {

// A monitor's trace that draws itself from left to right, a twentieth at a time.
Animation* traceFrames(Texture2D* texture, float perFrame) {
    Animation* a = Animation::create();
    const Size size = texture->contentSize();
    // Frame k shows the left k twentieths of the picture, so k = 0 is an empty strip and k = 20
    // the whole trace. That makes 21 frames; at 0.05 s each, one pass takes about 1.05 s.
    const float fw = size.width / 20;
    for (int k = 0; k <= 20; ++k)
        a->addSpriteFrame(SpriteFrame::create(texture, {0, 0, float(k) * fw, size.height}));
    a->setDelayPerUnit(perFrame);
    return a;
}

}  // namespace

// --- move handlers -----------------------------------------------------------

void NB::land(WVTouchableSprite* tool) {
    // From here the landing action moves the tool, so the finger must no longer drag it.
    // didStartMovingSprite hides the skip button for every tool but the gel, and this brings it
    // back.
    tool->setTouchEnabled(false);
    if (topBar) topBar->showSkipButton(true);
}

// The bottle lands once its position, which its anchor puts near the nozzle end, enters the
// arrow's box. GelOn is not set here; a second landing is prevented because changePrompt takes the
// arrow away and promptHolds then answers false.
void NB::moveBultrasoundLiquid() {
    if (placed[GelOn] || !promptHolds(GelArrow, gelTool->getParent(), gelTool->getPosition())) return;
    const float s = sizeScale;
    land(gelTool);
    // The bottle stops 40 * s above the spot where spreadGel later puts the blob (466 against
    // 426), which leaves the drops room to fall.
    const Vec2 target = pointIn(motherBody, {320 * s, 466 * s}, gelTool->getParent());
    gelTool->runAction(sequence(spawn(moveTo(0.3f, target), rotateTo(0.3f, -120)),
                                call([this] { afterMoveToTarget(gelTool); })));
    changePrompt(GelArrow);
}

void NB::moveBchaoyiSp() {
    // The height is capped before the hit test, so the test sees the place where the probe is
    // really drawn.
    if (probeTool->getPositionY() > 0.8f * H()) probeTool->setPositionY(0.8f * H());
    Sprite* arrow = promptAt(ProbeArrow);
    if (!arrow || !promptHolds(ProbeArrow, probeTool->getParent(), probeTool->getPosition())) return;
    land(probeTool);
    placed[ProbeOn] = true;
    // The arrow's place must be read before changePrompt removes the arrow at the end; the pointer
    // is of no use after that.
    const Vec2 target = pointIn(arrow->getParent(), arrow->getPosition(), probeTool->getParent());
    probeTool->runAction(sequence(moveTo(0.3f, target), call([this] { afterMoveToTarget(probeTool); })));
    changePrompt(ProbeArrow);
}

void NB::moveCardiogram() {
    // The pads may not be dragged above 0.55 of the height on an iPad and 0.65 elsewhere.
    const float cap = (KXUtilities::isIpadShow() ? 0.55f : 0.65f) * H();
    if (ecgTool->getPositionY() > cap) ecgTool->setPositionY(cap);
    // The offset {-0.5, -1} hangs the test box below the tool's position and centres it sideways.
    // With a 200 x 100 picture at (300, 400), the box runs from 200 to 400 across and from 300 to
    // 400 up.
    if (ecgPlaced || !promptMeets(EcgArrow, ecgTool, {-0.5f, -1})) return;
    ecgPlaced = true;
    removeIconPicture();
    placed[PadsOn] = true;
    changePrompt(EcgArrow);
    land(ecgTool);
    const Size m = motherBody->getContentSize();
    const Vec2 target = pointIn(motherBody, {0.5f * m.width, 0.43f * m.height}, ecgTool->getParent());
    ecgTool->runAction(sequence(moveTo(0.3f, target), call([this] { afterMoveToTarget(ecgTool); })));
}

// Unlike the other tools, the mask is tested against the mother's face and not against its arrow,
// so it can land even where the arrow is not touched. The face is a child of motherBody, hence the
// conversion into that space before the boxes are compared.
void NB::moveOxygenMask() {
    maskTool->stopAllActions();
    maskTool->setScale(1.0f);
    if (placed[MaskOn] || !motherFace) return;
    const Vec2 at = pointIn(maskTool->getParent(), maskTool->getPosition(), motherBody);
    const Size size = maskTool->getContentSize();
    // The test box lies wholly to the left of and below the mask's position: a 100 x 80 mask at
    // (400, 700) covers 300 to 400 across and 620 to 700 up.
    if (!Rect{at.x - size.width, at.y - size.height, size.width, size.height}.intersects(
            motherFace->getBoundingBox()))
        return;
    const float s = sizeScale;
    placed[MaskOn] = true;
    land(maskTool);
    const Vec2 target = pointIn(motherBody, {320 * s, 702 * s}, maskTool->getParent());
    maskTool->runAction(sequence(moveTo(0.3f, target), call([this] { afterMoveToTarget(maskTool); })));
    changePrompt(MaskArrow);
}

// One handler serves both clamps, and the pointer decides the baby: clampTool1 is the girl's and
// the other one the boy's. Without a cord there is nothing to clamp, so the move is ignored until
// the twins are there.
void NB::moveForcepSp(WVTouchableSprite* clamp) {
    const bool girl = clamp == clampTool1;
    const int id = girl ? GirlClampArrow : BoyClampArrow;
    Sprite* cord = girl ? girlCord : boyCord;
    Sprite* body = girl ? girlBody : boyBody;
    Sprite* arrow = promptAt(id);
    if (!cord || !arrow || !promptHolds(id, clamp->getParent(), clamp->getPosition())) return;
    land(clamp);
    if (!girl) clamp->getParent()->reorderChild(clamp, 13);
    placed[girl ? GirlClamped : BoyClamped] = true;
    const Vec2 p = arrow->getPosition();
    // The arrow is a child of the cord, so its position is already in cord space. Scaling x pulls
    // the clamp left of the arrow's corner: for the girl 15 * s becomes 11.25 * s, for the boy 60
    // * s becomes 48 * s.
    const Vec2 on{(girl ? 0.75f : 0.8f) * p.x, p.y};
    const Vec2 target = pointIn(cord, on, clamp->getParent());
    // The clamp turns to the baby's own rotation while it moves, so that it sits square on the
    // cord. afterMoveToTarget must run first, because it swaps the picture, adds the second half
    // and, for the girl, makes the boy's clamp.
    clamp->runAction(
        sequence(spawn(rotateTo(0.3f, body->getRotation()), moveTo(0.3f, target)), call([this, clamp] {
                     afterMoveToTarget(clamp);
                     afterMovetooTarget(clamp);
                 })));
    changePrompt(id);
}

// cutCount says whose cord is next: 0 is the girl's, 1 the boy's, and above 1 the scissors no
// longer land. The arrow hangs in toolLayer like the scissors, so the two bounding boxes can be
// compared without converting.
void NB::moveScissorSp() {
    Sprite* arrow = promptAt(ScissorsArrow);
    if (!arrow || cutCount > 1 || !scissorsTool->getBoundingBox().intersects(arrow->getBoundingBox())) return;
    land(scissorsTool);
    Sprite* body = cutCount == 0 ? girlBody : boyBody;
    // Set only on the second landing. If the first one set it too, didStartMovingSprite would not
    // show the arrow for the boy's cord.
    if (cutCount == 1) placed[SecondCut] = true;
    const Size a = arrow->getContentSize();
    const Vec2 target = arrow->getPosition() - Vec2{0.2f * a.width, 0.2f * a.height};
    scissorsTool->runAction(sequence(spawn(rotateTo(0.3f, body->getRotation() - 82), moveTo(0.3f, target)),
                                     call([this] { afterMoveToTarget(scissorsTool); })));
    changePrompt(ScissorsArrow);
}

// The patches go in a fixed order, the girl's while patchCount is 0 and the boy's while it is 1.
// The stump is found by its tag and exists only after cut() has put it on the body, so no patch
// sticks to an uncut cord.
void NB::moveEtamineSp(WVTouchableSprite* patch) {
    const bool girl = patchCount == 0 && patch == patchTool1;
    const bool boy = patchCount == 1 && patch == patchTool2;
    if (!girl && !boy) return;
    const int id = girl ? GirlPatchArrow : BoyPatchArrow;
    Sprite* body = girl ? girlBody : boyBody;
    Node* stump = body ? body->getChildByTag(kStumpTag) : nullptr;
    if (!stump || !promptMeets(id, patch, {-0.5f, -0.5f})) return;
    land(patch);
    placed[girl ? GirlPatched : BoyPatched] = true;
    const float below = 0.12f * patch->getContentSize().height;
    // The stump is anchored at its top left corner, so its position is that corner. The girl's
    // patch goes there and the boy's to the top right corner, one stump width further, both
    // lowered by 12% of the patch's height.
    const Vec2 on =
        girl ? Vec2{stump->getPositionX(), stump->getPositionY() - below}
             : Vec2{stump->getPositionX() + stump->getContentSize().width, stump->getPositionY() - below};
    const Vec2 target = pointIn(body, on, patch->getParent());
    patch->runAction(sequence(spawn(moveTo(0.3f, target), scaleTo(0.3f, 0.6f)), call([this, patch, girl] {
                                  afterMoveToTarget(patch);
                                  if (!girl) afterMovetooTarget(patch);
                              })));
    // Both patch arrows share one slot, so the girl's id also takes down the boy's arrow.
    changePrompt(GirlPatchArrow);
}

// The girl's towel must land before the boy's counts. towelCount moves on in towelLanded, and the
// landed flags keep a towel from being used twice.
void NB::moveBathTowelSp(WVTouchableSprite* towel) {
    const bool girl = towelCount == 0 && towel == towelTool1 && !towelLanded1;
    const bool boy = towelCount == 1 && towel == towelTool2 && !towelLanded2;
    if (!girl && !boy) return;
    const int id = girl ? GirlTowelArrow : BoyTowelArrow;
    Sprite* body = girl ? girlBody : boyBody;
    if (!body || !promptMeets(id, towel, {-0.5f, -0.5f})) return;
    removeIconPicture();
    land(towel);
    placed[girl ? GirlWrapped : BoyWrapped] = true;
    const Size b = body->getContentSize();
    const Vec2 at = body->getPosition();
    // The point is an offset from the body's position in babiesNode, not a point inside the body.
    // For a boy's body of 200 x 300 it lies 100 to the right and 90 above that position.
    const Vec2 on = girl ? Vec2{at.x + 0.34f * b.width, at.y + 0.4f * b.height}
                         : Vec2{at.x + 0.5f * b.width, at.y + 0.3f * b.height};
    const Vec2 target = pointIn(babiesNode, on, towel->getParent());
    towel->runAction(sequence(moveTo(0.3f, target), call([this, towel] { afterMoveToTarget(towel); })));
    changePrompt(GirlTowelArrow);
}

// --- effects -----------------------------------------------------------------

void NB::afterMoveToTarget(WVTouchableSprite* tool) {
    // Runs when a tool's landing move has ended and picks the effect by pointer. The second clamp,
    // patch and towel are made while the level runs, so they are compared here beside the first
    // ones.
    if (tool == gelTool) {
        spreadGel();
    } else if (tool == probeTool) {
        // The scan is pushed on top of this scene, which therefore keeps its tools, prompts and
        // placed flags for the return. The probe's way back to the desk and the fading of the gel
        // are started here as well.
        Director::get()->pushScene(RZ_BUltrasoundTestScene::scene());
        probeTool->runAction(sequence(moveTo(0.3f, {0.35f * W(), 0.13f * H()}),
                                      call([this] { afterToolMoveComplate(probeTool, probeTool); })));
        if (Node* blob = motherBody->getChildByTag(kBlobTag)) blob->runAction(fadeOut(0.2f));
    } else if (tool == ecgTool) {
        startMonitors();
    } else if (tool == maskTool) {
        removeIconPicture();
        afterMovetooTarget(maskTool);
    } else if (tool == clampTool1 || tool == clampTool2) {
        clampLanded(tool == clampTool1 ? Girl : Boy);
    } else if (tool == scissorsTool) {
        scissorsLanded();
    } else if (tool == patchTool1 || tool == patchTool2) {
        patchLanded(tool == patchTool1 ? Girl : Boy);
    } else if (tool == towelTool1 || tool == towelTool2) {
        towelLanded(tool == towelTool1 ? Girl : Boy);
    }
}

void NB::delegentDiAnimation(Node* node) {
    // Called from each drop's sequence in spreadGel: the drops are made hidden and must not show
    // before their own delay is over.
    if (!node->isVisible()) node->setVisible(true);
}

void NB::spreadGel() {
    const float s = sizeScale;
    const Size g = gelTool->getContentSize();
    // The point is taken inside the bottle and then converted, so the bottle's turn of -120
    // degrees is accounted for and the drops start at the nozzle.
    const Vec2 nozzle = pointIn(gelTool, {0.5f * g.width, 207.0f / 215 * g.height}, toolLayer);
    for (int i = 0; i < 3; ++i) {
        Sprite* drop = Sprite::create("bchaoyao1.png");
        if (!drop) continue;
        drop->setAnchorPoint({0.5f, 1});
        drop->setPosition(nozzle);
        drop->setVisible(false);
        drop->setScale(0.7f);
        toolLayer->addChild(drop, 1, kDropTag + i);
        // The drops appear after 0.3, 0.6 and 0.9 s, and each falls for 0.3 s and fades for 0.3 s.
        // The last is gone at 1.5 s, just when the blob is fully visible (1.0 + 0.5) and the
        // bottle starts back.
        drop->runAction(sequence(delay(float(i + 1) * 0.3f),
                                 call([this](Node* n) { delegentDiAnimation(n); }),
                                 moveTo(0.3f, nozzle - Vec2{0, 16 * s}), fadeOut(0.3f)));
    }
    if (Sprite* blob = Sprite::create("bchaoyao2.png")) {
        blob->setPosition(320 * s, 426 * s);
        blob->setOpacity(0);
        motherBody->addChild(blob, 2, kBlobTag);
        blob->runAction(sequence(delay(1.0f), fadeIn(0.5f)));
    }
    gelTool->runAction(sequence(delay(1.5f),
                                spawn(rotateTo(0.3f, 0), moveTo(0.3f, {0.15f * W(), 0.17f * H()})),
                                call([this] { afterToolMoveComplate(gelTool, gelTool); })));
}

// ccTouchesBegan calls this for a tap on the swaying hand. The hand is removed first, so a second
// tap finds no prompt and cannot start the smearing again.
void NB::tapGel() {
    if (Sprite* hand = promptAt(GelHand)) hand->stopAllActions();
    changePrompt(GelHand);
    if (auto* blob = dynamic_cast<Sprite*>(motherBody->getChildByTag(kBlobTag)))
        blob->runAction(sequence(
            delay(1.0f), animate(care::framesOf({"bchaoyao2.png", "bchaoyao3.png", "bchaoyao4.png"}, 0.3f))));
    // The wait matches the blob's animation: 1.0 s of delay plus three frames of 0.3 s make 1.9 s.
    // If the frames or their time change, this number has to follow.
    gelTool->runAction(sequence(delay(1.9f), call([this] { afterMovetooTarget(gelTool); })));
}

// Slides one monitor in from each side and runs a trace on it. With 21 frames a pass, the left
// trace lasts about 21 * 0.05 * 4 = 4.2 s and the right one 21 * 0.08 * 3 = 5.04 s, so the left
// one ends first.
void NB::startMonitors() {
    struct Monitor {
        const char *picture, *trace;
        int tag, traceTag;
        float from, to, perFrame;
        unsigned times;
    };
    const Monitor monitors[] = {
        {"xindiantu.png", "xindiantu2.png", kMonitor1Tag, kTrace1Tag, -0.3f, 0.12f, 0.05f, 4},
        {"xindiantu1.png", "xindiantu3.png", kMonitor2Tag, kTrace2Tag, 1.3f, 0.8f, 0.08f, 3}};
    for (const Monitor& m : monitors) {
        Sprite* monitor = Sprite::create(m.picture);
        if (!monitor) continue;
        monitor->setPosition(m.from * W(), 0.53f * H());
        monitor->setScale(0.8f);
        toolLayer->addChild(monitor, 4, m.tag);
        monitor->runAction(moveTo(0.3f, {m.to * W(), 0.53f * H()}));
        Texture2D* texture = TextureCache::get()->addImage(m.trace);
        if (!texture) continue;
        const Size t = texture->contentSize();
        Sprite* trace = Sprite::createWithTexture(texture, {0, 0, t.width / 20, t.height});
        // Anchored at its left edge, the trace grows to the right as its frames widen; a centred
        // anchor would make it spread both ways.
        trace->setAnchorPoint({0, 0.5f});
        trace->setPosition(0, 0.5f * monitor->getContentSize().height);
        monitor->addChild(trace, 2, m.traceTag);
        trace->runAction(sequence(repeat(animate(traceFrames(texture, m.perFrame)), m.times),
                                  call([this](Node* n) { afterToolMoveComplate(n, ecgTool); })));
    }
    // The effect's id is kept because stopHeartbeat needs it to stop the sound.
    heartbeatSound1 = Audio::get()->playEffect("xindiantu.mp3");
    schedule([this](float) { scheduleXinDianSound(); }, "xinDian", 1.0f);
    // The second sound starts 0, 0.1 or 0.2 s later, chosen at random.
    scheduleOnce([this](float) { playXinTiaoSound(); }, "xinTiao", float(sys::lrand48() % 3) * 0.1f);
}

void NB::stopHeartbeat() {
    Audio::get()->stopEffect(heartbeatSound1);
    Audio::get()->stopEffect(heartbeatSound2);
    // The keys must be spelled exactly as where the timers are started, such as xinDian and
    // xinTiao in startMonitors, or a timer goes on running.
    unschedule("xinDian");
    unschedule("xinDian2");
    unschedule("xinTiao");
}

void NB::monitorDone(Node* trace) {
    // The left trace's end clears both monitors away, the right one included, even though its own
    // trace is still running. The parent test makes sure the trace still hangs on a monitor in
    // toolLayer.
    if (trace->getTag() == kTrace1Tag && trace->getParent() && trace->getParent()->getParent() == toolLayer) {
        if (Node* m = toolLayer->getChildByTag(kMonitor1Tag))
            m->runAction(moveTo(0.3f, {-0.5f * W(), m->getPositionY()}));
        if (Node* m = toolLayer->getChildByTag(kMonitor2Tag))
            m->runAction(moveTo(0.3f, {1.5f * W(), m->getPositionY()}));
    }
    stopHeartbeat();
    // Puts back the desk picture that didStartMovingSprite replaced for the drag.
    // setToolTouchEnable waits until the pads have reached the desk.
    setPicture(ecgTool, "xindiantubao1.png");
    ecgTool->runAction(
        sequence(moveTo(0.3f, {0.65f * W(), 0.13f * H()}), call([this] { setToolTouchEnable(ecgTool); })));
}

// Splits the clamp in two so that the cord runs between its halves: the tool keeps the front
// picture, and the back one becomes a child of the cord at z -1. The half is first centred on the
// clamp, because reparent then carries that place over into the cord.
void NB::clampLanded(int baby) {
    const bool girl = baby == Girl;
    WVTouchableSprite* clamp = girl ? clampTool1 : clampTool2.get();
    setPicture(clamp, girl ? "qidaijia2_1.png" : "qidaijia1_1.png");
    clamp->setScale(0.85f);
    Ref<Sprite>& half = girl ? clampHalf1 : clampHalf2;
    half = Sprite::create(girl ? "qidaijia2_2.png" : "qidaijia1_2.png");
    if (!half) half = Sprite::create();
    const Size c = clamp->getContentSize();
    half->setPosition(0.5f * c.width, 0.5f * c.height);
    clamp->addChild(half);
    reparent(half, girl ? girlCord : boyCord, -1);
    removeIconPicture();
    if (girl) {
        // The boy's clamp is made only now, grey and with touch off, and slides in from the right
        // to the desk place that kTools gives the first clamp.
        clampTool2 =
            makeCopy("qidaijia1.png", {116.0f / 149, 2.0f / 3}, {1.5f * W(), -0.12f * H()}, 1.0f, false);
        clampTool2->runAction(moveTo(0.3f, {0.2f * W(), 0.1f * H()}));
    }
}

void NB::scissorsLanded() {
    removeIconPicture();
    scissorsTool->setScale(0.85f);
    toolLayer->reorderChild(scissorsTool, 13);
    // As with the clamp, one blade goes behind the cord so that the cord lies between the two.
    // reparent carries only the position over, so the rotation has to be set afterwards.
    reparent(scissorsBlade, cutCount == 0 ? girlCord : boyCord, -1);
    scissorsBlade->setRotation(-95);
    showPrompt(CutTap);
    // The cut itself is a tap on the scene, handled in ccTouchesBegan, so the scene's own touch
    // must be on from here.
    setTouchEnabled(true);
}

// Cuts the cord of the baby whose turn it is. girl is read before the count goes up, so the first
// cut runs with girl true and cutCount 1, which is why afterCutNavel takes 1 for the first cut.
void NB::cut() {
    const float s = sizeScale;
    const bool girl = cutCount == 0;
    ++cutCount;
    Audio::get()->playEffect("jianzi.mp3");
    // Without this prompt ccTouchesBegan makes no cut, so a quick second tap does nothing. It is a
    // child of the scissors and must go before their children are removed below.
    changePrompt(CutTap);
    Sprite* body = girl ? girlBody : boyBody;
    Sprite* cord = girl ? girlCord : boyCord;
    Sprite* stump = Sprite::create(girl ? "girl_qidai_2.png" : "boy_qidai_2.png");
    if (!stump) stump = Sprite::create();
    stump->setAnchorPoint({0, 1});
    stump->setPosition((girl ? 158 : 95) * s, body->getContentSize().height - 316 * s);
    body->addChild(stump, 2, kStumpTag);
    setPicture(cord, girl ? "girl_qidai_1.png" : "boy_qidai_1.png");
    WVTouchableSprite* clamp = girl ? clampTool1 : clampTool2.get();
    Sprite* half = girl ? clampHalf1.get() : clampHalf2.get();
    clamp->removeAllChildren();
    reparent(clamp, stump, 2);
    reparent(half, stump, -1);
    for (Node* n : {static_cast<Node*>(clamp), static_cast<Node*>(half)}) {
        n->setRotation(0);
        n->setScale(1.0f);
    }
    // Loops over a copy, since removeFromParent changes the list of children during the loop.
    for (Node* child : std::vector<Node*>(scissorsTool->getChildren()))
        if (child != scissorsBlade.get()) child->removeFromParent();
    // The scissors become part of the cord, so the one move below takes cord and scissors off the
    // bottom together.
    reparent(scissorsTool, cord, 2);
    reparent(scissorsBlade, cord, -1);
    scissorsTool->setRotation(-88.5f);
    scissorsBlade->setRotation(-88.5f);
    cord->runAction(
        sequence(moveTo(0.3f, {cord->getPositionX(), -0.6f * H()}), call([this] { afterCutNavel(); })));
}

// Runs when the cut cord has left the screen. The clamp is put together again in toolLayer and
// leaves through the bottom. After the first cut the scissors are rebuilt too and come back to the
// desk; after the second they stay with the cord.
void NB::afterCutNavel() {
    removeIconPicture();
    const bool first = cutCount == 1;
    WVTouchableSprite* clamp = first ? clampTool1 : clampTool2.get();
    Sprite* half = first ? clampHalf1.get() : clampHalf2.get();
    reparent(clamp, toolLayer, 2);
    reparent(half, clamp, -1);
    clamp->setRotation(0);
    half->setRotation(0);
    const Size c = clamp->getContentSize();
    half->setPosition(0.5f * c.width, 0.5f * c.height);
    clamp->setScale(0.85f);
    if (first) {
        clamp->runAction(moveTo(0.3f, {0.1f * W(), -0.4f * H()}));
        reparent(scissorsTool, toolLayer, 13);
        scissorsTool->setRotation(0);
        reparent(scissorsBlade, scissorsTool, -1);
        const Size sc = scissorsTool->getContentSize();
        scissorsBlade->setPosition(0.5f * sc.width, 0.5f * sc.height);
        scissorsBlade->setRotation(0);
        scissorsTool->runAction(sequence(moveTo(0.3f, {0.4f * W(), 0.13f * H()}), call([this] {
                                             afterToolMoveComplate(scissorsTool, scissorsTool);
                                         })));
    } else {
        clamp->runAction(sequence(moveTo(0.3f, {0.1f * W(), -0.4f * H()}),
                                  call([this] { afterToolMoveComplate(clampTool2, scissorsTool); })));
    }
}

void NB::patchLanded(int baby) {
    const bool girl = baby == Girl;
    WVTouchableSprite* patch = girl ? patchTool1 : patchTool2.get();
    // The count moves on only after the landing, and only then is the boy's patch made, so the two
    // cannot be used out of order.
    patchCount = girl ? 1 : 2;
    patch->removeAllChildren();
    reparent(patch, girl ? girlBody : boyBody, 3);
    removeIconPicture();
    if (girl) {
        patchTool2 = makeCopy("qidaitie2.png", {0.5f, 0.5f}, {1.3f * W(), 0.12f * H()}, 0.8f, true);
        patchTool2->runAction(moveTo(0.3f, {0.7f * W(), 0.12f * H()}));
    }
}

void NB::towelLanded(int baby) {
    const bool girl = baby == Girl;
    WVTouchableSprite* towel = girl ? towelTool1 : towelTool2.get();
    removeIconPicture();
    (girl ? towelLanded1 : towelLanded2) = true;
    towelCount = girl ? 1 : 2;
    towel->removeChildByTag(kTowelSparkleTag);
    setPicture(towel, girl ? "yujin2.png" : "yujin1.png");
    // The towel lies behind the baby at z -1 for a second before the next step is called.
    reparent(towel, girl ? girlBody : boyBody, -1);
    towel->runAction(sequence(delay(1.0f), call([this, towel] { afterToolMoveComplate(towel, towel); })));
    if (!girl) {
        if (topBar) topBar->setAllButtonTouchEnable(false);
        if (toolBook) toolBook->setBookIsOpen(false);
    }
}

// The body gets its new picture while the separate towel, patch and stump fade out over it. For
// the girl this also brings in the boy's towel, so he can be wrapped only after her.
void NB::towelDone(int baby) {
    const bool girl = baby == Girl;
    WVTouchableSprite* towel = girl ? towelTool1 : towelTool2.get();
    WVTouchableSprite* patch = girl ? patchTool1 : patchTool2.get();
    Sprite* body = girl ? girlBody : boyBody;
    setPicture(body, girl ? "girl_2.png" : "boy_2.png");
    towel->runAction(fadeOut(0.3f));
    patch->runAction(fadeOut(0.3f));
    if (Node* stump = body->getChildByTag(kStumpTag)) stump->runAction(fadeOut(0.3f));
    setPicture(faceOf(baby), girl ? "girl_face1_1.png" : "boy_face1_1.png");
    // Gives 2, 3 or 4 seconds, drawn once for each baby and then kept as the interval between
    // blinks.
    const float every = float(sys::lrand48() % 3 + 2);
    if (girl) {
        playZhaYanAnimation();
        schedule([this](float) { playZhaYanAnimation(); }, "girlWink", every);
    } else {
        playBoyZhaYanAnimation();
        schedule([this](float) { playBoyZhaYanAnimation(); }, "boyWink", every);
    }
    body->reorderChild(towel, 4);
    afterMovetooTarget(towel);
    if (girl) {
        towelTool2 = makeCopy("baomaoj1.png", {0.5f, 0.5f}, {0.9f * W(), -0.2f * H()}, 0.8f, true);
        towelTool2->runAction(moveTo(0.3f, {0.9f * W(), 0.12f * H()}));
    }
}
