// What each clinic tool does: where it must touch a baby, and what happens
// when it gets there.
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/node/Animation.h"
#include "engine/node/ProgressTimer.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Random.h"
#include "engine/render/Texture2D.h"
#include "frame/element/ORB_Element.h"
#include "kit/ImageLabel.h"
#include "levels/clinic/ORB_BabyClinicScene.h"
#include "shell/DesignGlobals.h"

using namespace engine;
using care::Boy;
using care::Girl;

namespace {

// Decides when a dragged tool touches a baby and plays out what follows. The move handlers bring
// the tool's working point and the baby's arrow into that baby's body space and call hit once the
// point lies in a box around the arrow. The effects are timed action chains whose callbacks mark
// the baby done, send the tool home or bring it up again for the other twin. They share busy,
// currentBaby and the done flags; while busy is set no arrow is reported, so no second hit can
// start. The tissue has no arrow and runs its own contact test and effect.
Rect squareAround(Vec2 centre, float side) { return {centre.x - side / 2, centre.y - side / 2, side, side}; }

Texture2D* picture(const std::string& file) { return TextureCache::get()->addImage(file); }

}  // namespace

// Converts the arrow's tool-layer position into the space of the baby's body. On false inBaby is
// left untouched, so callers must test the result before they use it.
bool ORB_BabyClinicScene::arrowInBaby(int baby, Vec2& inBaby) const {
    Sprite* arrow = arrowOf(baby);
    if (!arrow || busy) return false;
    inBaby = pointIn(toolLayer, arrow->getPosition(), bodyOf(baby));
    return true;
}

// --- thermometer -------------------------------------------------------------

void ORB_BabyClinicScene::moveWenDuJi() {
    if (!toolPending[Thermometer]) return;
    const float s = sizeScale;
    Node* tip = thermometer->getChildByTag(kTipTag);
    if (!tip) return;
    for (int baby : {Boy, Girl}) {
        Vec2 arrow;
        if (!arrowInBaby(baby, arrow)) continue;
        // Measured from the tip picture, a child of the thermometer, and not from the
        // thermometer's own anchor.
        const Vec2 point = pointIn(tip, {12 * s, 14 * s}, bodyOf(baby));
        // The box reaches 50 * s each way: at s = 1 an arrow at (160, 470) accepts x from 110 to
        // 210 and y from 420 to 520.
        if (!squareAround(arrow, 100 * s).contains(point)) continue;
        // The offset is added in body space, before the conversion, so it follows the baby's own
        // placement and scale.
        hit(thermometer, baby, pointIn(bodyOf(baby), arrow + Vec2{54 * s, 8 * s}, toolLayer), 0.2f);
        return;
    }
}

void ORB_BabyClinicScene::measure() {
    // Starts between 50.0 and 52.9. The step grows by 0.1 with each update, so n updates add 0.1 *
    // n(n+1)/2: from 50.0, 31 updates reach 99.6 and the 32nd gives 102.8. The step must be reset
    // here, or the second baby's reading would race on from the first one's last step.
    temperature = 50 + float(sys::lrand48() % 30) * 0.1f;
    temperatureStep = 0.1f;
    // The panel has to exist before the first update, which returns at once without a label.
    initWenDuJiXianShiBan();
    updateTemperature();
    schedule([this](float) { updateTemperature(); }, "temperature", 0.03f);
}

void ORB_BabyClinicScene::initWenDuJiXianShiBan() {
    if (temperaturePanel) return;
    const float s = sizeScale;
    temperaturePanel = Sprite::create("tiwenji1.png");
    // An empty sprite stands in when the picture can't be loaded, so the pointer can be used below
    // without checks.
    if (!temperaturePanel) temperaturePanel = Sprite::create();
    temperaturePanel->setPosition(1.2f * W(), 0.8f * H());
    toolLayer->addChild(temperaturePanel, 10, kPanelTag);
    temperaturePanel->runAction(moveTo(0.1f, {0.55f * W(), 0.6f * H()}));

    const Size panel = temperaturePanel->getContentSize();
    temperatureLabel = WVImageLabelSprite::node();
    // Anchored at its left edge, the text grows to the right and the sign can be placed by a fixed
    // distance from the label's x.
    temperatureLabel->setAnchorPoint({0, 0.5f});
    // Ten digits and the point are all that "%.1f" prints for the readings reached here.
    for (char c = '0'; c <= '9'; ++c)
        temperatureLabel->mapTextWithImageName(std::string(1, c), std::string("tw_") + c + ".png");
    temperatureLabel->mapTextWithImageName(".", "tw_dian.png");
    temperatureLabel->setPosition(0.23890784982935154f * panel.width, 0.5f * panel.height);
    temperaturePanel->addChild(temperatureLabel);

    fahrenheitSign = Sprite::create("tw_F.png");
    if (!fahrenheitSign) fahrenheitSign = Sprite::create();
    fahrenheitSign->setAnchorPoint({0, 0.5f});
    const Vec2 at = temperatureLabel->getPosition();
    // Room for four characters, as in "99.6"; updateTemperature widens it once the reading has
    // five.
    fahrenheitSign->setPosition(at.x + 72 * s, at.y);
    temperaturePanel->addChild(fahrenheitSign);
}

void ORB_BabyClinicScene::updateTemperature() {
    if (!temperatureRising || !temperatureLabel) return;
    const float s = sizeScale;
    temperature += temperatureStep;
    temperatureStep += 0.1f;
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", double(temperature));
    temperatureLabel->setTextWithSpace(text, -4 * s, WVImageLabelSpriteFileType::ImageFile,
                                       WVImageLabelSpriteTextAlignment::Left);
    // The first value above 100 ends the rise, and everything below runs once per reading.
    if (temperature <= 100.0f) return;

    const Vec2 at = temperatureLabel->getPosition();
    // 86.4 is 72 * 1.2: "102.8" is one character longer than "99.6", so the sign moves 14.4 * s to
    // the right.
    fahrenheitSign->setPosition(at.x + 86.4f * s, at.y);
    // Without this the next tick would raise the value again and start the closing actions a
    // second time.
    unschedule("temperature");
    if (Sprite* high = Sprite::create("tw_high.png")) {
        const Size panel = temperaturePanel->getContentSize();
        high->setPosition(0.5f * panel.width, 0.5f * panel.height);
        high->setOpacity(0);
        temperaturePanel->addChild(high, 2);
        high->runAction(sequence(delay(1.0f), fadeIn(0.3f)));
    }
    // The digits and the sign fade out over the same 0.3 s in which the "high" picture fades in.
    for (Sprite* digit : temperatureLabel->characterSprites())
        digit->runAction(sequence(delay(1.0f), fadeOut(0.3f)));
    fahrenheitSign->runAction(sequence(delay(1.0f), fadeOut(0.3f)));
    // Leaves at 1.3 s, when the fades are over, and is home at 1.6 s; the panel goes at 1.5 s,
    // before the tool's callback runs.
    thermometer->runAction(sequence(delay(1.3f), moveTo(0.3f, homePoints[Thermometer]),
                                    call([this] { toolMoveToDeskCallback(thermometer); })));
    temperaturePanel->runAction(sequence(delay(1.5f), call([this] { removeWenDuJiXianShiBan(); })));
}

void ORB_BabyClinicScene::removeWenDuJiXianShiBan() {
    if (!temperaturePanel) return;
    temperaturePanel->removeFromParent();
    // The label and the sign are children of the panel and leave with it, so all three pointers
    // are cleared together. The null panel also lets initWenDuJiXianShiBan build a new one for the
    // next reading.
    temperaturePanel = nullptr;
    temperatureLabel = nullptr;
    fahrenheitSign = nullptr;
}

// --- stethoscope -------------------------------------------------------------

void ORB_BabyClinicScene::moveCeXinTiao() {
    // The tubes run off the bottom edge: the chest piece cannot be lifted higher than they reach.
    const float highest = stethoscope->getContentSize().height * stethoscope->getAnchorPoint().y;
    // At this height the picture's bottom edge sits at y = 0: a picture 500 high with its anchor
    // at 0.97 may rise to 485.
    if (stethoscope->getPosition().y > highest)
        stethoscope->setPosition(stethoscope->getPosition().x, highest);
    // Tested after the limit above, so the limit also holds for drags that can no longer hit.
    if (!toolPending[Stethoscope]) return;
    const float s = sizeScale;
    for (int baby : {Boy, Girl}) {
        Vec2 arrow;
        if (!arrowInBaby(baby, arrow)) continue;
        const Vec2 piece = pointIn(toolLayer, stethoscope->getPosition(), bodyOf(baby));
        if (!squareAround(arrow, 100 * s).contains(piece)) continue;
        hit(stethoscope, baby, arrowOf(baby)->getPosition(), 0.3f);
        return;
    }
}

void ORB_BabyClinicScene::listen() {
    Sprite* heart = Sprite::create("yl_tool_tzq_2.png");
    if (!heart) heart = Sprite::create();
    heart->setPosition(-0.5f * heart->getContentSize().width, 0.5f * H());
    toolLayer->addChild(heart, 2, kHeartTag);
    // The length of each of the three phases of a beat: 0.9 s a beat for the boy, 1.5 s for the
    // girl. startXinTiao uses these same totals as its sound intervals, so change both together.
    const float a = currentBaby == Boy ? 0.3f : 0.5f;
    // Three to five beats. With the 0.3 s slide the shortest run is 3.0 s (boy, three beats) and
    // the longest 7.8 s (girl, five).
    const unsigned beats = unsigned(sys::lrand48() % 3 + 3);
    heart->runAction(sequence(moveTo(0.3f, {0.5f * W(), 0.5f * H()}),
                              repeat(sequence(scaleTo(a, 0.8f), delay(a), scaleTo(a, 1.0f)), beats),
                              call([this](Node* n) { ceXinTiaoEndCallBack(n); })));
    scheduleOnce([this](float) { startXinTiao(); }, "heartStart", 0.5f);
}

// Plays one beat at once and repeats it until ceXinTiaoEndCallBack unschedules "heartSound".
void ORB_BabyClinicScene::startXinTiao() {
    scheduleHeartSound();
    schedule([this](float) { scheduleHeartSound(); }, "heartSound", currentBaby == Boy ? 0.9f : 1.5f);
}

// Keeps the id of the latest beat, which is the one that gets cut off at the end.
void ORB_BabyClinicScene::scheduleHeartSound() { heartSoundId = Audio::get()->playEffect("xintiao.mp3"); }

void ORB_BabyClinicScene::ceXinTiaoEndCallBack(Node*) {
    // Found by its tag; the node passed in is not used.
    if (Node* heart = toolLayer->getChildByTag(kHeartTag)) {
        heart->stopAllActions();
        heart->runAction(
            sequence(moveTo(0.3f, {-0.5f * W(), 0.6f * H()}), call([this](Node* n) { removeSp(n); })));
    }
    stethoscope->runAction(sequence(moveTo(0.3f, homePoints[Stethoscope]),
                                    call([this] { toolMoveToDeskCallback(stethoscope); })));
    // Stops the beat that may still be sounding; the timers must go too, or the next interval
    // would start another.
    Audio::get()->stopEffect(heartSoundId);
    unschedule("heartStart");
    unschedule("heartSound");
}

void ORB_BabyClinicScene::removeSp(Node* sprite) { sprite->removeFromParent(); }

// --- dropper -----------------------------------------------------------------

void ORB_BabyClinicScene::openMouth(int baby) {
    Sprite* face = faceOf(baby);
    if (!face) return;
    // Running actions and blinking are stopped so that they don't put another picture over the
    // open mouth.
    face->stopAllActions();
    face->setTexture(picture(std::string(babyName(baby)) + "_face4_1.png"));
    stopBlinking(baby);
}

void ORB_BabyClinicScene::moveMedicineDrop() {
    if (!toolPending[Dropper]) return;
    const float s = sizeScale;
    for (int baby : {Boy, Girl}) {
        Vec2 arrow;
        if (!arrowInBaby(baby, arrow)) continue;
        const Vec2 tip = pointIn(toolLayer, dropper->getPosition(), bodyOf(baby));
        // Half the side used for the thermometer: the tip must come within 25 * s of the arrow on
        // each axis.
        if (!squareAround(arrow, 50 * s).contains(tip)) continue;
        const int other = baby == Boy ? Girl : Boy;
        const Vec2 target = arrowOf(baby)->getPosition() + Vec2{0, 30 * s};
        // The other twin's mouth may have been opened along with its arrow, so its look is
        // refreshed unless it has had its drop.
        if (!doneOf(other)) updateLook(other);
        hit(dropper, baby, target, 0.3f, rotateTo(0.3f, 45));
        return;
    }
}

void ORB_BabyClinicScene::drop() {
    const float s = sizeScale;
    // Drains in 2.0 s, the same time the drop waits before it shows.
    if (Node* liquid = dropper->getChildByTag(kLiquidTag)) liquid->runAction(progressFromTo(2.0f, 60, 0));
    ORB_Element* drop = ORB_Element::spriteWithFileName("diguang3.png");
    if (!drop) {
        // Without a drop picture the dose still counts: the end callback accepts null, clears busy
        // and marks the baby done.
        yaoShuiEndCallback(nullptr);
        return;
    }
    drop->setAnchorPoint({0.5f, 1});
    drop->setScale(0.7f);
    drop->setVisible(false);
    // Converted once into the tool layer, so the drop falls on its own and does not follow the
    // dropper.
    drop->setPosition(pointIn(dropper, {31 * s, 6 * s}, toolLayer));
    toolLayer->addChild(drop, 1, kDropTag);
    // Shows at 2.0 s, falls until 2.3 s and has faded by 2.6 s. The fall is 30 * s less half the
    // picture's height: at s = 1 a drop 20 high sinks by 20.
    drop->runAction(sequence(delay(2.0f), call([this](Node* n) { delegentDiAnimation(n); }),
                             moveBy(0.3f, {0, -30 * s + 0.5f * drop->getContentSize().height}), fadeOut(0.3f),
                             call([this](Node* n) { yaoShuiEndCallback(n); })));
}

void ORB_BabyClinicScene::delegentDiAnimation(Node* node) {
    if (!node->isVisible()) node->setVisible(true);
}

void ORB_BabyClinicScene::yaoShuiEndCallback(Node* node) {
    if (node) node->removeFromParent();
    busy = false;
    // Set before the test below, which picks between going home for good and coming back for the
    // other twin.
    doneOf(currentBaby) = true;
    eat(currentBaby);
    // Undoes the 45 degree tilt given in moveMedicineDrop.
    dropper->setRotation(0);
    if (boyDone && girlDone) {
        dropper->runAction(
            sequence(moveTo(0.3f, homePoints[Dropper]), call([this] { toolMoveToDeskCallback(dropper); })));
        return;
    }
    dropper->runAction(
        sequence(moveTo(0.3f, {1.2f * W(), -0.25f * H()}), call([this] { newToolCreate(dropper); })));
}

// --- tools in two copies -----------------------------------------------------

void ORB_BabyClinicScene::newToolCreate(WVTouchableSprite* tool) {
    // No second node is made: the same sprite is refilled if need be, put below the desk and slid
    // up as if it were new.
    const Vec2 desk = homePoints[std::size_t(toolIndex(tool))];
    if (tool == dropper) {
        if (auto* liquid = dynamic_cast<ProgressTimer*>(dropper->getChildByTag(kLiquidTag)))
            liquid->setPercentage(60);
    }
    // With the anchor between 0 and 1, the top edge then lies at or below y = 0 at scale 1.
    tool->setPosition(desk.x, -tool->getContentSize().height);
    tool->runAction(sequence(moveTo(0.3f, desk), call([this, tool] { newToolMoveToDesk(tool); })));
}

void ORB_BabyClinicScene::newToolMoveToDesk(WVTouchableSprite* tool) {
    tool->setScale(0.8f);
    // Touch is enabled at the end of the slide, so a drag does not compete with the move to the
    // desk.
    tool->setTouchEnabled(true);
    // A fresh copy on the desk is the tool back home: the skip returns with it.
    if (topBar) topBar->showSkipButton(true);
}

// --- fever patch -------------------------------------------------------------

void ORB_BabyClinicScene::moveTuiReTie() {
    if (!toolPending[FeverPatch]) return;
    Vec2 arrow;
    // One twin is tested, since the patch carries the picture made for patchBaby.
    if (!arrowInBaby(patchBaby, arrow)) return;
    const Size size = feverPatch->getContentSize();
    // The box has the patch's own size, so its centre may be off by up to half the patch on each
    // axis.
    const Rect area{arrow.x - size.width / 2, arrow.y - size.height / 2, size.width, size.height};
    if (!area.contains(pointIn(toolLayer, feverPatch->getPosition(), bodyOf(patchBaby)))) return;
    hit(feverPatch, patchBaby, arrowOf(patchBaby)->getPosition(), 0.3f);
}

void ORB_BabyClinicScene::stick() {
    busy = false;
    const int baby = currentBaby;
    if (Sprite* fever = feverOf(baby)) fever->runAction(fadeOut(1.5f));
    doneOf(baby) = true;
    // The patch that stays is a copy on the baby's body, which frees the tool's sprite for the
    // other twin. Depth 5 puts it above the face (2) and the runny nose (4).
    if (Sprite* copy = Sprite::create(baby == Boy ? "tuiretie1.png" : "tuiretie2.png")) {
        copy->setPosition(pointIn(toolLayer, feverPatch->getPosition(), bodyOf(baby)));
        bodyOf(baby)->addChild(copy, 5);
    }
    if (boyDone && girlDone) {
        feverPatch->setVisible(false);
        afterMovetooTarget(nullptr, feverPatch);
        return;
    }
    // One twin is done here, so the other is next. The picture must change with patchBaby.
    patchBaby = boyDone ? Girl : Boy;
    feverPatch->setTexture(picture(patchBaby == Girl ? "tuiretie2.png" : "tuiretie1.png"));
    newToolCreate(feverPatch);
}

// --- tissue ------------------------------------------------------------------

void ORB_BabyClinicScene::moveZhiJin() {
    // This handler does not go through arrowInBaby, so it has to check busy itself.
    if (!toolPending[Tissue] || busy) return;
    for (int baby : {Boy, Girl}) {
        ORB_Element* nose = snotOf(baby);
        if (doneOf(baby) || !nose) continue;
        // The nose is a child of the body, so its bounding box and the converted tissue position
        // share one space.
        if (!nose->getBoundingBox().contains(pointIn(toolLayer, tissue->getPosition(), bodyOf(baby))))
            continue;
        currentBaby = baby;
        const Rect box = nose->getBoundingBox();
        tissue->setPosition(pointIn(bodyOf(baby), {box.midX(), box.midY()}, toolLayer));
        tissue->setTouchEnabled(false);
        changePrompt();
        removeIconPicture();
        // With the other twin done this is the last wipe, and the top bar's buttons are turned off
        // before the level's end.
        if (doneOf(baby == Boy ? Girl : Boy)) {
            if (topBar) topBar->setAllButtonTouchEnable(false);
            if (baby == Boy && toolBook) toolBook->setBookIsOpen(false);
        }
        const float w = box.size.width;
        // The strokes take 0.2 + 3 * 0.4 = 1.4 s, exactly the nose's fade, and swing half a width
        // to either side of its centre.
        tissue->runAction(sequence(moveBy(0.2f, {-0.5f * w, 0}), moveBy(0.4f, {w, 0}), moveBy(0.4f, {-w, 0}),
                                   moveBy(0.4f, {w, 0})));
        nose->runAction(sequence(fadeOut(1.4f), call([this](Node* n) { biTiFadeOutCallBack(n); })));
        busy = true;
        return;
    }
}

void ORB_BabyClinicScene::biTiFadeOutCallBack(Node* node) {
    (currentBaby == Boy ? boySnot : girlSnot) = nullptr;
    node->removeFromParent();
    // Must come before zhiJinMoveOutCallBack, which reads both done flags.
    doneOf(currentBaby) = true;
    tissue->runAction(sequence(moveTo(0.3f, {offScreenX(tissue), 0.12f * H()}),
                               call([this](Node* n) { zhiJinMoveOutCallBack(n); })));
}

void ORB_BabyClinicScene::zhiJinMoveOutCallBack(Node*) {
    // The tissue is put back unseen at its place in the box; dragStartExtras makes it visible on
    // the next drag.
    tissue->setOpacity(0);
    busy = false;
    tissue->setTouchEnabled(true);
    tissue->setPosition(homePoints[Tissue]);
    if (boyDone && girlDone)
        afterMovetooTarget(nullptr, tissue);
    else if (topBar)
        topBar->showSkipButton(true);
}
