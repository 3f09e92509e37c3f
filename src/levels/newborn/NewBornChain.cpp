// The delivery room's chain of steps: which tool comes due after which, how
// each is counted in the book, the clock and the twins' arrival, and the
// faces and sound loops of the mother and the twins.
#include "engine/actions/Actions.h"
#include "engine/node/Animation.h"
#include "engine/node/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Random.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/Utilities.h"
#include "levels/newborn/ORB_NewBornScene.h"
#include "shell/DesignGlobals.h"

using namespace engine;
using care::Boy;
using care::Girl;
using care::kWhite;
using NB = ORB_NewBornScene;

// Decides by tool what follows once it has been placed. Not every branch moves the chain on: the
// gel waits for the hand prompt, and the scissors become touchable again until the second cut is
// marked in placed. A tool not named here just has the icon picture removed.
void NB::afterToolMoveComplate(Node* node, WVTouchableSprite* tool) {
    removeIconPicture();
    if (tool == gelTool) {
        placed[GelOn] = true;
        gelTool->setScale(0.8f);
        setTouchEnabled(true);
        showPrompt(GelHand);
    } else if (tool == probeTool) {
        afterMovetooTarget(probeTool);
    } else if (tool == ecgTool) {
        monitorDone(node);
    } else if (tool == scissorsTool) {
        scissorsTool->setTouchEnabled(true);
        if (placed[SecondCut]) afterMovetooTarget(scissorsTool);
    } else if (tool == towelTool1 || tool == towelTool2) {
        towelDone(tool == towelTool1 ? Girl : Boy);
    }
}

// Counts the finished tool and wakes the next one, in the order gel, probe, ecg, mask, both
// clamps, scissors, patches, towels. The first clamp has no row of its own, so it goes straight on
// to the second. The first patch and the first towel match no branch, and calling this for them
// does nothing.
void NB::afterMovetooTarget(WVTouchableSprite* tool) {
    // The book row of the tool, or -1 for the first of a pair.
    int row = -1;
    WVTouchableSprite* next = nullptr;
    if (tool == gelTool)
        row = Gel, next = probeTool;
    else if (tool == probeTool)
        row = Probe, next = ecgTool;
    else if (tool == ecgTool)
        row = Ecg, next = maskTool;
    else if (tool == maskTool)
        row = Mask;
    else if (tool == clampTool1)
        next = clampTool2;
    else if (tool == clampTool2)
        row = Clamp, next = scissorsTool;
    else if (tool == scissorsTool)
        row = Scissors, next = patchTool1;
    else if (tool == patchTool2)
        row = Patch, next = towelTool1;
    else if (tool == towelTool2)
        row = Towel;
    if (row >= 0) {
        // Each row counts once, although the pads come back from both monitors.
        if (!toolPending[std::size_t(row)]) return;
        // Cleared before anything else happens, so a repeated call stops at the test above and
        // neither counts the row again nor wakes the next tool twice.
        toolPending[std::size_t(row)] = false;
        if (tool == ecgTool) ecgCountPending = false;
        // The mask names no next tool. The clock takes over here, and moveTool picks the chain up
        // again with the first clamp.
        if (row == Mask) initClock();
        if (toolBook) toolBook->setHavedUsedToolItemIndex(row);
    }
    if (next) setToolStatus(true, next);
    // The last step leaves the level the way the done button does. The skip button is hidden after
    // setToolStatus, because playToolAnimation shows it again on each call.
    if (tool == towelTool2) {
        setToolStatus(true, towelTool1);
        if (topBar && topBar->skipButton) topBar->skipButton->setVisible(false);
        onToolBarClickNextCoins();
    }
}

// Only ever turns a tool on; false or a null tool changes nothing.
void NB::setToolStatus(bool on, WVTouchableSprite* tool) {
    if (!on || !tool) return;
    // The first towel takes touches only if lockOpen() says so, though it is whitened and pulses
    // either way. The scissors' blade is a separate sprite and needs its own colour.
    tool->setTouchEnabled(tool != towelTool1 || lockOpen());
    if (tool == scissorsTool && scissorsBlade) scissorsBlade->setColor(kWhite);
    tool->setColor(kWhite);
    playToolAnimation(tool);
}

void NB::playToolAnimation(Sprite* sprite) {
    // One pulse lasts 0.7 seconds, 0.3 up, 0.1 held and 0.3 down, and repeats until the tool's
    // actions are stopped.
    sprite->runAction(repeatForever(sequence(scaleTo(0.3f, 1.0f), delay(0.1f), scaleTo(0.3f, 0.7f))));
    if (ParticleSystem* sparkle = ParticleSystem::create("jilu_ok.plist")) {
        sparkle->setAutoRemoveOnFinish(true);
        const Size size = sprite->getContentSize();
        // The ecg's sparkle sits near the upper left of its picture, at about 0.14 of the width
        // and 0.93 of the height; for other tools it is centred.
        sparkle->setPosition(sprite == ecgTool ? Vec2{45.0f / 330 * size.width, 600.0f / 644 * size.height}
                                               : Vec2{0.5f * size.width, 0.5f * size.height});
        sprite->addChild(sparkle, 11, sprite == towelTool1 ? kTowelSparkleTag : -1);
    }
    if (topBar) topBar->showSkipButton(true);
}

// --- the clock and the twins -------------------------------------------------

void NB::initClock() {
    dimOverlay->runAction(fadeIn(0.5f));
    // The clock is built once. Empty sprites replace missing pictures, so the hand's action can
    // still run and bring the twins in.
    if (!clock) {
        clock = Sprite::create("psqc_kx_clock_1.png");
        if (!clock) clock = Sprite::create();
        clock->setPosition(0.5f * W(), 1.5f * H());
        toolLayer->addChild(clock, 11, kClockTag);
        Sprite* hand = Sprite::create("psqc_kx_clock_2.png");
        if (!hand) hand = Sprite::create();
        const Size c = clock->getContentSize();
        hand->setPosition(0.5f * c.width, 0.5f * c.height);
        clock->addChild(hand, 1, kClockHandTag);
        clock->runAction(moveTo(0.5f, {0.8f * W(), 0.6f * H()}));
        // Two full turns in three seconds, after which the callback starts the next stage.
        hand->runAction(sequence(rotateBy(3.0f, 720), call([this] { babyAppear(); })));
    }
    // Touches stay off while the clock runs; moveTool turns them on again.
    setTouchEnabled(false);
}

void NB::babyAppear() {
    if (Node* c = toolLayer->getChildByTag(kClockTag)) c->runAction(moveTo(0.5f, {0.5f * W(), 1.5f * H()}));
    // Must come before the boy's cry is scheduled, since that animates the boyFace made here. The
    // 0.3 second delay starts his cry after his sister's.
    initBabyBody();
    scheduleOnce([this](float) { playBoyKu(); }, "boyKu", 0.3f);
    moveTool();
    MaMuPlayZhaYanAnimation();
    // The interval, 2 to 6 seconds, is drawn once and kept for all later winks.
    schedule([this](float) { MaMuPlayZhaYanAnimation(); }, "mumWink", float(sys::lrand48() % 5 + 2));
}

void NB::initBabyBody() {
    const float s = sizeScale;
    const bool tablet = KXUtilities::isIpadShow();
    babiesNode = Node::create();
    babiesNode->setAnchorPoint({0, 0});
    babiesNode->setPosition(0, 0);
    toolLayer->addChild(babiesNode, 12);

    // Never returns null here, so the bodies, faces and cords can be used afterwards without a
    // test.
    auto sprite = [](const char* file) {
        Sprite* p = Sprite::create(file);
        return p ? p : Sprite::create();
    };
    boyBody = sprite("boy.png");
    boyBody->setAnchorPoint({0, 0});
    boyBody->setScale(0.85f);
    boyBody->setRotation(10);
    // The boy starts beyond the right edge and the girl beyond the left, and both slide in within
    // 0.3 seconds.
    boyBody->setPosition(1.5f * W(), 0.18f * H());
    babiesNode->addChild(boyBody, 1);
    boyBody->runAction(moveTo(0.3f, {0.5f * W(), 0.18f * H()}));
    girlBody = sprite("girl.png");
    girlBody->setAnchorPoint({0, 0});
    girlBody->setScale(0.85f);
    girlBody->setRotation(-10);
    girlBody->setPosition(-1.5f * W(), 0.18f * H());
    babiesNode->addChild(girlBody, 1);
    girlBody->runAction(moveTo(0.3f, {0.12f * W(), 0.18f * H()}));
    const Size b = boyBody->getContentSize(), g = girlBody->getContentSize();

    // The arms are children of the bodies at z -2, so they are placed in the body's space and end
    // at a fraction of its width that differs slightly on tablets.
    Sprite* boyArm = sprite("gebo_1.png");
    boyArm->setAnchorPoint({0, 0.5f});
    boyArm->setPosition(1.5f * W(), 0.5f * b.height);
    boyBody->addChild(boyArm, -2, kBoyArmTag);
    boyArm->runAction(moveTo(0.3f, {(tablet ? 0.66f : 0.65f) * b.width, 0.5f * b.height}));
    Sprite* girlArm = sprite("gebo_2.png");
    girlArm->setAnchorPoint({1, 0.5f});
    girlArm->setPosition(-1.5f * W(), 0.5f * g.height);
    girlBody->addChild(girlArm, -2, kGirlArmTag);
    girlArm->runAction(moveTo(0.3f, {(tablet ? 0.36f : 0.34f) * g.width, 0.5f * g.height}));

    // Faces and cords are measured down from the top of the body: with a height of 600 and a scale
    // of 1, 223 becomes y 377.
    auto onBaby = [&](Sprite* body, const char* file, Vec2 anchor, Vec2 at) {
        Sprite* p = sprite(file);
        p->setAnchorPoint(anchor);
        p->setPosition(at);
        body->addChild(p, 2);
        return p;
    };
    boyFace = onBaby(boyBody, "boy_face2_1.png", {0, 0}, {76 * s, b.height - 223 * s});
    boyCord = onBaby(boyBody, "boy_qidai_1.png", {0, 1}, {95 * s, b.height - 316 * s});
    girlFace = onBaby(girlBody, "girl_face2_1.png", {0, 0}, {66 * s, g.height - 228 * s});
    girlCord = onBaby(girlBody, "girl_qidai_1.png", {0, 1}, {158 * s, g.height - 316 * s});

    // The girl's cry starts right here; the boy's has its own start in playBoyKu.
    playDaKuAnimation(false);
    crySound1 = Audio::get()->playEffect("babycry.mp3");
    schedule([this](float) { scheduleDaKuSound(); }, "daKu", 1.0f);
}

void NB::moveTool() {
    // The three used tools leave to the left and lose their children, sparkles included, while the
    // tools for the next steps slide to their home points.
    for (WVTouchableSprite* t : {gelTool, probeTool, ecgTool}) {
        t->runAction(moveTo(0.3f, {-0.5f * W(), 0.2f * H()}));
        t->removeAllChildren();
    }
    clampTool1->runAction(moveTo(0.3f, homePoint(Clamp)));
    scissorsTool->runAction(moveTo(0.3f, homePoint(Scissors)));
    patchTool1->runAction(moveTo(0.3f, homePoint(Patch)));
    towelTool1->runAction(moveTo(0.3f, homePoint(Towel)));
    if (Node* m = toolLayer->getChildByTag(kMonitor1Tag))
        m->runAction(moveTo(0.3f, {-0.5f * W(), m->getPositionY()}));
    toolLayer->reorderChild(toolTray, 12);
    // The first clamp is woken directly, because no finished tool leads to it in
    // afterMovetooTarget.
    playToolAnimation(clampTool1);
    clampTool1->setTouchEnabled(true);
    setTouchEnabled(true);
}

// --- faces and sounds --------------------------------------------------------

void NB::playTongKuAnimation() {
    motherFace->runAction(
        repeatForever(animate(care::framesOf({"mum_face2_1.png", "mum_face2_2.png"}, 0.2f))));
}

void NB::MaMuPlayZhaYanAnimation() {
    // Ends any looping face first, so two animations don't set pictures on the same sprite. This
    // one plays once; the "mumWink" timer repeats it.
    motherFace->stopAllActions();
    motherFace->runAction(
        animate(care::framesOf({"mum_face1_1.png", "mum_face1_2.png", "mum_face1_1.png"}, 0.2f)));
}

void NB::playDaKuAnimation(bool boy) {
    // The boy's frames last 0.3 seconds and the girl's 0.2, so the two don't cry in step.
    if (boy)
        boyFace->runAction(
            repeatForever(animate(care::framesOf({"boy_face2_1.png", "boy_face2_2.png"}, 0.3f))));
    else
        girlFace->runAction(
            repeatForever(animate(care::framesOf({"girl_face2_1.png", "girl_face2_2.png"}, 0.2f))));
}

void NB::playBoyKu() {
    playDaKuAnimation(true);
    crySound2 = Audio::get()->playEffect("babycry.mp3");
    // His sound repeats every 1.3 seconds against 1.0 for the girl's, which keeps the two cries
    // apart.
    schedule([this](float) { scheduleDaKuSound2(); }, "daKu2", 1.3f);
}

// Each repeat replaces the stored sound id, so the member refers to the latest sound started and
// an earlier one can no longer be stopped through it.
void NB::scheduleDaKuSound() { crySound1 = Audio::get()->playEffect("babycry.mp3"); }
void NB::scheduleDaKuSound2() { crySound2 = Audio::get()->playEffect("babycry.mp3"); }
void NB::scheduleXinDianSound() { heartbeatSound1 = Audio::get()->playEffect("xindiantu.mp3"); }
void NB::scheduleXinDianSound2() { heartbeatSound2 = Audio::get()->playEffect("xindiantu.mp3"); }

void NB::playXinTiaoSound() {
    // The first beat is played directly and the timer adds the later ones, both storing their id
    // in the same member.
    heartbeatSound2 = Audio::get()->playEffect("xindiantu.mp3");
    schedule([this](float) { scheduleXinDianSound2(); }, "xinDian2", 1.3f);
}

void NB::playZhaYanAnimation() {
    // The crying loop runs forever, so it has to be stopped before the blink takes over the face.
    girlFace->stopAllActions();
    Audio::get()->stopEffect(crySound2);
    unschedule("daKu2");
    blink(Girl);
}

void NB::playBoyZhaYanAnimation() {
    boyFace->stopAllActions();
    Audio::get()->stopEffect(crySound1);
    unschedule("daKu");
    blink(Boy);
}
