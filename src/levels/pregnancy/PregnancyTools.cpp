// What each check-up tool does when it reaches the mother: its target, how a
// hit is seen, its effect, and its way back to the desk.
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/node/Animation.h"
#include "engine/node/Layer.h"
#include "engine/node/ProgressTimer.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Random.h"
#include "engine/render/Texture2D.h"
#include "levels/pregnancy/YL_PregnantWomenScene.h"
#include "shell/DesignGlobals.h"

using namespace engine;
using Scene_ = YL_PregnantWomenScene;

namespace {

// Where each tool is aimed, in the mother's own space (units of the art).
struct Aim {
    // Both points are in unscaled art units, so a user multiplies them by sizeScale first. The
    // rotation is in degrees and is read only when turnsArrow is true.
    Vec2 marker;
    Vec2 arrow;
    float rotation;
    bool turnsArrow = true;  // the oil and the clothes leave the arrow as it was
};
constexpr Vec2 kBelly{320, 404}, kBellyArrow{362, 436}, kMouth{310, 650}, kMouthArrow{350, 630};
// The row is picked by the tool's index, so the rows have to stay in the order of the tool enum. A
// tool added in the middle of the enum needs its row at the same place here, or the tools after it
// aim at the wrong part of the body.
constexpr Aim kAims[] = {
    {kBelly, kBellyArrow, 0, false}, {kBelly, kBellyArrow, 0, false}, {kMouth, kMouthArrow, 90},
    {{472, 448}, {492, 460}, 0},     {kMouth, kMouthArrow, 90},       {kMouth, kMouthArrow, 90},
    {kMouth, kMouthArrow, 90},       {kBelly, kBellyArrow, 0},        {{480, 700}, {480, 700}, 0},
};

// A picture that fails to load leaves the sprite with the texture it already had.
void setPicture(Sprite* s, const std::string& picture) {
    if (Texture2D* t = TextureCache::get()->addImage(picture)) s->setTexture(t);
}

}  // namespace

// The aim is stored in the body's space, but tools are children of toolLayer and their move
// actions need that layer's coordinates. The conversion is made at the moment of the call, from
// where the body then is.
Vec2 YL_PregnantWomenScene::target(int i) const {
    return pointIn(body, kAims[i].marker * sizeScale, toolLayer);
}

// This box is in the body's space, so whatever is tested against it has to be converted there
// first, as hits() and tapCuff() do.
Rect YL_PregnantWomenScene::markerBox() const { return marker->getBoundingBox(); }

// The tool's position is brought into the body's space, and then the shape tested depends on the
// tool. It reads the marker where it stands now, so dragStartExtras() must have placed the marker
// for this tool before a hit means anything.
bool YL_PregnantWomenScene::hits(int i, WVTouchableSprite* tool) const {
    const Vec2 p = pointIn(tool->getParent(), tool->getPosition(), body);
    const Size s = tool->getContentSize();
    switch (i) {
        case Earphones:
            // The earphones count from their position up and to the right, over 30% of their size.
            // A picture of 200 by 100 tests a box of 60 by 30.
            return Rect(p.x, p.y, 0.3f * s.width, 0.3f * s.height).intersects(markerBox());
        case Fan:
            // The fan tests the area hanging below its position and centred on it. With a 200 by
            // 300 picture at (500, 900), the box runs from 400 to 600 across and from 600 to 900
            // up.
            return Rect(p.x - s.width / 2, p.y - s.height, s.width, s.height).intersects(markerBox());
        default:
            // For the other tools only the position itself counts, so a picture that merely
            // overlaps the marker at its edge is not a hit.
            return markerBox().contains(p);
    }
}

// --- drag start, move and end ------------------------------------------------

void YL_PregnantWomenScene::dragStartExtras(int index, WVTouchableSprite* tool) {
    const float s = sizeScale;
    const Aim& aim = kAims[index];
    // One marker and one arrow serve all the tools. Moving the marker here is what sets the target
    // that hits() tests during the drag.
    marker->setPosition(aim.marker * s);
    arrow->setPosition(aim.arrow * s);
    if (aim.turnsArrow) arrow->setRotation(aim.rotation);
    arrow->setVisible(true);
    switch (index) {
        case Fork:
            // Stopping a pulsing plate can leave it at an in-between scale, hence the reset to 1.
            // The fork drawn on the plate then gives way to the draggable one, and
            // toolsMoveToDeskCallback() swaps them back.
            fruitPlate->stopAllActions();
            fruitPlate->setScale(1);
            plateFork->setOpacity(0);
            tool->setOpacity(255);
            // The bubble is null until the first fruit has been asked for. Its endless pulse has
            // to be stopped first, or it would fight the shrinking to 0.
            if (fruitBubble) {
                fruitBubble->stopAllActions();
                fruitBubble->runAction(scaleTo(0.1f, 0));
            }
            tool->setPosition(tool->getPosition() + Vec2{-30 * s, 40 * s});
            break;
        case Earphones:
            mp3Player->stopAllActions();
            // The player slides in to half its width; didEndMovingSprite() sends it to minus half
            // its width, one full width further left.
            mp3Player->runAction(
                moveTo(0.2f, {mp3Player->getContentSize().width / 2, mp3Player->getPositionY()}));
            mp3Picture->setVisible(false);
            mp3Picture->stopAllActions();
            mp3Picture->setScale(1);
            tool->setOpacity(255);
            break;
        case Vitamins:
            tool->setOpacity(255);
            vitaminBottle->stopAllActions();
            vitaminBottle->setScale(1);
            tool->setPosition(tool->getPosition() + Vec2{-30 * s, 40 * s});
            break;
        default:
            break;
    }
}

// Runs for each step of a drag and starts the tool's effect on the first step that hits. From then
// on busy blocks further hits, until toolsMoveToDeskCallback() clears it at the end of the effect,
// so an effect that never reaches that callback would lock the desk.
void YL_PregnantWomenScene::moveTool(int index, WVTouchableSprite* tool) {
    checkToolsMoveScope(tool);
    if (busy || !hits(index, tool)) return;
    // The oil and the clothes keep the arrow through the start of their effect; the desk callback
    // hides it for them.
    if (index != OliveOil && index != Clothes) arrow->setVisible(false);
    tool->setTouchEnabled(false);
    busy = true;
    switch (index) {
        case OliveOil:
            pourOil(tool);
            break;
        case Clothes:
            wearClothes(tool);
            break;
        case Thermometer:
            takeTemperature(tool);
            break;
        case Cuff:
            putOnCuff(tool);
            break;
        case Oxygen:
            giveOxygen(tool);
            break;
        case Vitamins:
            giveVitamins(tool);
            break;
        case Fork:
            biteFruit(tool);
            break;
        case Earphones:
            playMusic(tool);
            break;
        default:
            blowFan(tool);
            break;
    }
}

// Handles a drag let go without a hit: the tool flies home unfinished, and the desk callback makes
// it ready for another try.
void YL_PregnantWomenScene::didEndMovingSprite(WVTouchableSprite* tool) {
    const int i = toolIndex(tool);
    // A drag that began while another tool acted was never taken up; its end is not either.
    if (i < 0 || busy) return;
    // The spin repeats forever and may stop on any of its frames, so the still picture is put back
    // by hand.
    if (i == Fan) {
        tool->stopAllActions();
        setPicture(tool, "zgyf_dianfshan1.png");
    }
    removeIconPicture();
    toolLayer->reorderChild(tool, 4);
    arrow->setVisible(false);
    // Touch stays off during the flight so the tool can't be grabbed halfway; the desk callback
    // turns it on again.
    tool->setTouchEnabled(false);
    goHome(tool, 0.2f);
    if (i == Earphones) {
        mp3Player->stopAllActions();
        mp3Player->runAction(
            moveTo(0.2f, {-mp3Player->getContentSize().width / 2, mp3Player->getPositionY()}));
    }
}

// The callback at the end of the flight is what makes the tool usable again, so a way home without
// it would leave the tool switched off.
void YL_PregnantWomenScene::goHome(WVTouchableSprite* tool, float duration) {
    tool->runAction(sequence(moveTo(duration, homePoint(toolIndex(tool))),
                             call([this, tool] { toolsMoveToDeskCallback(tool); })));
}

// --- the desk return ---------------------------------------------------------

void YL_PregnantWomenScene::toolsMoveToDeskCallback(WVTouchableSprite* tool) {
    // The common end of the ways back to the desk. The done flag decides the outcome: an
    // unfinished tool is made draggable again, a finished one stays off and is handed to
    // afterMovetooTarget(). An effect therefore has to set done before it gets here.
    const int i = toolIndex(tool);
    arrow->setVisible(false);
    removeIconPicture();
    if (!done[std::size_t(i)]) {
        // The oil bottle gets home while the belly still has to be rubbed. Leaving here keeps busy
        // set, so no other tool can act until toolsGanlanyouTumuoEndCallback() calls again with
        // done set.
        if (olivePhase) return;
        if (topBar) topBar->showSkipButton(true);
        tool->setTouchEnabled(true);
        if (i == Fork) {
            tool->setOpacity(0);
            plateFork->setOpacity(255);
            if (fruitIndex <= lastFruitIndex) {
                // Here busy tells a bite from a miss. After a bite it is still true and the next
                // fruit is asked for; after a missed drag it is false and the same fruit is shown
                // again. That is why busy is cleared only further down.
                toolsTipNeedEatShuiguo(busy);
                // This comes after the tip, which may have moved fruitIndex on, so the fork
                // matches the new fruit.
                setForkPicture(fruitIndex);
            }
        } else if (i == Earphones) {
            tool->setOpacity(0);
            mp3Picture->setVisible(true);
        } else if (i == Vitamins) {
            tool->setOpacity(0);
            tool->setScale(3);
        }
        busy = false;
        return;
    }
    busy = false;
    tool->setTouchEnabled(false);
    if (topBar) topBar->showSkipButton(true);
    afterMovetooTarget(nullptr, tool);
}

// --- olive oil ---------------------------------------------------------------

void YL_PregnantWomenScene::pourOil(WVTouchableSprite* bottle) {
    // The bottle takes 0.2 s to reach its tilted place and the drop waits the same 0.2 s before it
    // shows, so the two times have to change together.
    const Vec2 m = target(OliveOil);
    const float mh = marker->getContentSize().height;
    bottle->runAction(spawn(moveTo(0.2f, {m.x + 30 * sizeScale, m.y + 1.5f * mh}), rotateTo(0.2f, 100)));
    Sprite* drop = Sprite::create("zgyf_ganlanyou1.png");
    if (!drop) drop = Sprite::create();
    drop->setAnchorPoint({0.5f, 1});
    drop->setOpacity(0);
    // The drop hangs from its top edge and falls by 0.6 of the marker's height. With a marker 100
    // high it goes from 120 to 60 above the target, and the oil appears on the belly when it
    // lands, 0.7 s after the hit.
    drop->setPosition(m.x, m.y + 1.2f * mh);
    toolLayer->addChild(drop, bottle->getLocalZOrder());
    drop->runAction(sequence(delay(0.2f), fadeTo(0, 255), moveBy(0.5f, {0, -0.6f * mh}),
                             call([this] { toolsGanlanyouCallback(); }), fadeOut(0.2f), removeSelf()));
}

void YL_PregnantWomenScene::toolsGanlanyouCallback() {
    const float s = sizeScale;
    const char* pictures[3] = {"zgyf_ganlanyou2.png", "zgyf_ganlanyou3.png", "zgyf_ganlanyou4.png"};
    // All three pictures are made now and left transparent. Only the first fades in here; the
    // other two wait for startRub(), and the box of the third already serves as the area to rub.
    for (int k = 0; k < 3; ++k) {
        oil[k] = Sprite::create(pictures[k]);
        if (!oil[k]) oil[k] = Sprite::create();
        oil[k]->setPosition(320 * s, 416 * s);
        oil[k]->setOpacity(0);
        body->addChild(oil[k], 2);
    }
    oil[0]->runAction(fadeIn(0.5f));
    WVTouchableSprite* bottle = tools_[OliveOil];
    toolLayer->reorderChild(bottle, 4);
    // The order matters: toolsGanlanyouTumuo() sets olivePhase before the bottle gets home.
    // Otherwise the desk callback would take the oil for a missed drag, free the bottle and clear
    // busy in the middle of the treatment.
    bottle->runAction(sequence(delay(0.5f), call([this] { toolsGanlanyouTumuo(); }),
                               spawn(moveTo(0.3f, homePoint(OliveOil)), rotateTo(0.2f, 0)),
                               call([this, bottle] { toolsMoveToDeskCallback(bottle); })));
}

void YL_PregnantWomenScene::toolsGanlanyouTumuo() {
    olivePhase = true;
    hand = Sprite::create("shou_1.png");
    if (!hand) hand = Sprite::create();
    const Vec2 at = oil[0]->getPosition();
    // The hand swings half its own width to each side of the oil, so a hand 80 wide moves between
    // 40 left and 40 right of its centre.
    const float half = hand->getContentSize().width / 2;
    hand->setPosition(at.x - half, at.y);
    body->addChild(hand, 12);
    hand->runAction(
        repeatForever(sequence(moveTo(0.3f, {at.x + half, at.y}), moveTo(0.3f, {at.x - half, at.y}))));
}

void YL_PregnantWomenScene::ccTouchesMoved(const std::vector<Touch*>& touches) {
    // The hand doubles as the flag for a rub still to come: startRub() clears it, so further moves
    // during the fades don't start them again.
    if (!olivePhase || !hand || !oil[2] || touches.empty()) return;
    for (Touch* t : touches) {
        const Vec2 p = body->convertToNodeSpace(t->getLocation());
        if (oil[2]->getBoundingBox().contains(p)) {
            startRub();
            return;
        }
    }
}

// The fades are timed against each other: the second picture is full at 0.7 s, just as the third
// starts to appear, and the third is gone at 2.2 s. The stretch marks need 2 s, so the callback on
// the third picture comes after all the others have finished.
void YL_PregnantWomenScene::startRub() {
    hand->stopAllActions();
    hand->removeFromParent();
    hand = nullptr;
    stretchMarks->runAction(fadeOut(2));
    oil[0]->runAction(fadeOut(0.5f));
    oil[1]->runAction(sequence(delay(0.2f), fadeIn(0.5f), fadeOut(0.5f)));
    oil[2]->runAction(sequence(delay(0.7f), fadeIn(0.5f), delay(0.5f), fadeOut(0.5f),
                               call([this] { toolsGanlanyouTumuoEndCallback(); })));
}

void YL_PregnantWomenScene::toolsGanlanyouTumuoEndCallback() {
    // The loop takes references, so the fields themselves become null and ccTouchesMoved() finds
    // no old picture.
    for (Sprite*& o : oil) {
        o->removeFromParent();
        o = nullptr;
    }
    // Both flags must change before the desk callback, which would otherwise return early or treat
    // the oil as unfinished.
    olivePhase = false;
    done[OliveOil] = true;
    toolsMoveToDeskCallback(tools_[OliveOil]);
}

// --- clothes and thermometer -------------------------------------------------

void YL_PregnantWomenScene::wearClothes(WVTouchableSprite* tool) {
    clothes->removeFromParent();
    clothes = Sprite::create("mum_yy_2.png");
    if (!clothes) clothes = Sprite::create();
    clothes->setAnchorPoint({0, 0});
    // The height is measured down from the top of the body: with a body 1000 high and a scale of
    // 1, the lower left corner lands at 214.
    clothes->setPosition(135 * sizeScale, bodySize.height - 786 * sizeScale);
    body->addChild(clothes);
    done[Clothes] = true;
    // The clothes don't fly home, so the desk callback is called directly and the tool is hidden
    // where it was dropped.
    toolsMoveToDeskCallback(tool);
    tool->setVisible(false);
}

void YL_PregnantWomenScene::takeTemperature(WVTouchableSprite* tool) {
    tool->setOpacity(0);
    Sprite* reading = Sprite::create("zgyf_tiwenbiao1.png");
    if (!reading) reading = Sprite::create();
    reading->setAnchorPoint({0, 1});
    reading->setPosition(marker->getPositionX(), 667 * sizeScale);
    body->addChild(reading, face->getLocalZOrder());
    // Four frames of 0.3 s and a pause of 0.5 s make 1.7 s, the same as the tool's delay below.
    // The thermometer reappears just as the reading is hidden, so a change to one time needs the
    // other changed too.
    reading->runAction(sequence(animate(care::framesOf({"zgyf_tiwenbiao2.png", "zgyf_tiwenbiao3.png",
                                                        "zgyf_tiwenbiao4.png", "zgyf_tiwenbiao5.png"},
                                                       0.3f)),
                                delay(0.5f), hide()));
    done[Thermometer] = true;
    tool->runAction(sequence(delay(1.7f), fadeTo(0, 255), moveTo(0.2f, homePoint(Thermometer)),
                             call([this, tool] { toolsMoveToDeskCallback(tool); })));
}

// --- blood-pressure cuff -----------------------------------------------------

void YL_PregnantWomenScene::putOnCuff(WVTouchableSprite* tool) {
    // Contact only puts the cuff on. The tool stays hidden and busy stays set while tapCuff()
    // counts the pumping and TakeBloodPressure() lets the pressure fall, and the latter sends the
    // tool home.
    const float s = sizeScale;
    tool->setVisible(false);
    tapping = true;
    cuffPicture = Sprite::create("zgyf_xueya1.png");
    if (!cuffPicture) cuffPicture = Sprite::create();
    cuffPicture->setAnchorPoint({0, 1});
    cuffPicture->setPosition(pointIn(body, {446 * s, 462 * s}, toolLayer));
    toolLayer->addChild(cuffPicture, tool->getLocalZOrder());
    arrow->setPosition(590 * s, 340 * s);
    arrow->setRotation(-45);
    arrow->setVisible(true);
    // The marker moves from the arm to the spot to tap, because tapCuff() tests the touch against
    // the same markerBox().
    marker->setPosition(590 * s, 305 * s);
    gaugeBar->setPercentage(0);
    gauge->runAction(moveTo(0.3f, {gauge->getContentSize().width / 2, gauge->getPositionY()}));
    pressureState = Pressure::CuffOn;
}

void YL_PregnantWomenScene::tapCuff(const std::vector<Touch*>& touches) {
    if (!tapping || touches.empty()) return;
    const Vec2 p = body->convertToNodeSpace(touches.front()->getLocation());
    if (!markerBox().contains(p)) return;
    ++tapCount;
    // Each tap adds a tenth of the gauge: the third shows 30 percent, the tenth fills it.
    gaugeBar->setPercentage(float(tapCount) * 10);
    cuffPicture->runAction(
        animate(care::framesOf({"zgyf_xueya1.png", "zgyf_xueya2.png", "zgyf_xueya1.png"}, 0.2f)));
    if (tapCount == 10) {
        pressureState = Pressure::Falling;
        schedule([this](float) { TakeBloodPressure(); }, "TakeBloodPressure", 0.01f);
        arrow->setVisible(false);
        // From here the counter no longer holds taps but the percentage left on the gauge, which
        // TakeBloodPressure() counts down from 100.
        tapCount = 100;
    }
}

// Each tick takes one percent off, so the gauge shows 99 after the first tick and the hundredth
// ends the measurement. The state check ignores a tick that comes outside the fall.
void YL_PregnantWomenScene::TakeBloodPressure() {
    if (pressureState != Pressure::Falling) return;
    --tapCount;
    if (tapCount > 0) {
        gaugeBar->setPercentage(float(tapCount));
        return;
    }
    pressureState = Pressure::Idle;
    tapCount = 0;
    WVTouchableSprite* tool = tools_[Cuff];
    tool->setVisible(true);
    cuffPicture->removeFromParent();
    cuffPicture = nullptr;
    tapping = false;
    toolLayer->reorderChild(tool, 4);
    done[Cuff] = true;
    tool->runAction(sequence(delay(0.2f), moveTo(0.3f, homePoint(Cuff)),
                             call([this, tool] { toolsMoveToDeskCallback(tool); })));
    // The name has to match the one given to schedule() in tapCuff(), or the timer would go on
    // running.
    unschedule("TakeBloodPressure");
    gauge->runAction(moveTo(0.3f, {-gauge->getContentSize().width, gauge->getPositionY()}));
    removeIconPicture();
}

// --- oxygen machine ----------------------------------------------------------

void YL_PregnantWomenScene::giveOxygen(WVTouchableSprite* tool) {
    const Vec2 m = target(Oxygen);
    tool->runAction(sequence(moveTo(0.2f, {m.x, m.y + 0.5f * marker->getContentSize().height}),
                             call([this] { yangqiLockCallback(); })));
}

void YL_PregnantWomenScene::yangqiLockCallback() {
    // The clock is built once, outside the left edge, and kept. Its hand is found again by tag, so
    // the tag must stay in step with the lookup below.
    if (!clock) {
        clock = Sprite::create("psqc_kx_clock_1.png");
        if (!clock) clock = Sprite::create();
        clock->setTag(kClockTag);
        const Size c = clock->getContentSize();
        clock->setPosition(-0.6f * c.width, 0.4f * H());
        bookLayer->addChild(clock, 11);
        Sprite* clockHand = Sprite::create("psqc_kx_clock_2.png");
        if (!clockHand) clockHand = Sprite::create();
        clockHand->setTag(kClockHandTag);
        clockHand->setPosition(c.width / 2, c.height / 2);
        clock->addChild(clockHand, 1);
    }
    const float width = clock->getContentSize().width;
    clock->runAction(moveTo(0.2f, {0.6f * width, clock->getPositionY()}));
    // The hand makes two full turns in 3 s, and the end of that turning is what ends the
    // treatment; the machine stays at the mouth until then.
    clock->getChildByTag(kClockHandTag)->runAction(sequence(rotateBy(3, 720), call([this] {
                                                                yangqiLockEndCallback();
                                                            })));
}

void YL_PregnantWomenScene::yangqiLockEndCallback() {
    clock->runAction(moveTo(0.2f, {-clock->getContentSize().width, clock->getPositionY()}));
    stopPeopleAction();
    playSmileAction();
    WVTouchableSprite* tool = tools_[Oxygen];
    toolLayer->reorderChild(tool, 4);
    done[Oxygen] = true;
    tool->runAction(
        sequence(moveTo(0.3f, homePoint(Oxygen)), call([this, tool] { toolsMoveToDeskCallback(tool); })));
}

// --- vitamins and fruit ------------------------------------------------------

void YL_PregnantWomenScene::giveVitamins(WVTouchableSprite* tool) {
    tool->runAction(sequence(moveTo(0.2f, target(Vitamins)), call([this] { toolsWeitaminCallback(); })));
}

// The vitamins vanish at the mouth instead of flying back. The short wait runs on the scene, not
// on the tool, and then the desk callback counts them as finished.
void YL_PregnantWomenScene::toolsWeitaminCallback() {
    chew();
    WVTouchableSprite* tool = tools_[Vitamins];
    tool->setOpacity(0);
    toolLayer->reorderChild(tool, 4);
    done[Vitamins] = true;
    runAction(sequence(delay(0.2f), call([this, tool] { toolsMoveToDeskCallback(tool); })));
}

void YL_PregnantWomenScene::toolsTipNeedEatShuiguo(bool advance) {
    // The first call picks fruit 0 or 1 and sets the last one two further on, so three fruits are
    // always asked for. Starting at 1, the pictures are sguo2, sguo3 and sguo4. The first call
    // never advances, whatever its argument.
    if (fruitIndex == -1) {
        fruitIndex = int(sys::lrand48() % 2);
        lastFruitIndex = fruitIndex + 2;
    } else if (advance) {
        ++fruitIndex;
    }
    if (fruitBubble) fruitBubble->removeFromParent();
    const std::string name = "sguo" + std::to_string(fruitIndex + 1) + ".png";
    fruitBubble = Sprite::create(name);
    if (!fruitBubble) fruitBubble = Sprite::create();
    // Scaling works around the anchor, so the bubble grows out of this point on its bottom edge
    // rather than from its middle.
    fruitBubble->setAnchorPoint({0.310559f, 0});
    fruitBubble->setPosition(428 * sizeScale, 726 * sizeScale);
    fruitBubble->setScale(0);
    body->addChild(fruitBubble, 10);
    fruitBubble->runAction(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1.0f),
                                    call([this] { toolsTipNeedEatShuiguoCallback(); })));
}

void YL_PregnantWomenScene::toolsTipNeedEatShuiguoCallback() {
    // The endless pulse starts from a callback because an action that never ends can't be a step
    // of the opening sequence.
    fruitBubble->runAction(
        repeatForever(sequence(delay(2), scaleTo(0.1f, 1.1f), scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1.0f))));
}

void YL_PregnantWomenScene::setForkPicture(int number) {
    setPicture(tools_[Fork], "zgyf_chazi" + std::to_string(number) + ".png");
}

void YL_PregnantWomenScene::biteFruit(WVTouchableSprite* tool) {
    tool->runAction(sequence(moveTo(0.2f, target(Fork)), call([this] { toolsEatShuiguoCallback(); })));
}

void YL_PregnantWomenScene::toolsEatShuiguoCallback() {
    WVTouchableSprite* fork = tools_[Fork];
    // Numbers 0 to 3 belong to the fruits, as fruitIndex never passes 3. Picture 4 is the fork
    // after a bite, and the desk callback replaces it when another fruit follows.
    setForkPicture(4);
    chew();
    toolLayer->reorderChild(fork, 4);
    // Only the third bite finishes the fork. After the earlier ones done stays false while busy is
    // true, which the desk callback reads as a call for the next fruit.
    if (fruitIndex == lastFruitIndex) done[Fork] = true;
    fork->runAction(sequence(delay(0.2f), moveTo(0.3f, homePoint(Fork)),
                             call([this, fork] { toolsMoveToDeskCallback(fork); })));
}

// --- earphones and fan -------------------------------------------------------

void YL_PregnantWomenScene::playMusic(WVTouchableSprite* tool) {
    done[Earphones] = true;
    // The baby's tune plays even when the child has switched the music off.
    Audio* audio = Audio::get();
    audio->stopBackgroundMusic();
    audio->preloadBackgroundMusic("baby_sleep.mp3");
    audio->playBackgroundMusic("baby_sleep.mp3", true);
    const Vec2 m = target(Earphones);
    const Size s = tool->getContentSize();
    // As in hits(), the position is taken as the lower left corner, so stepping back half the size
    // centres the earphones on the belly. They stay for 2 s, while the tune loops on after they
    // leave.
    tool->runAction(sequence(moveTo(0.2f, {m.x - s.width / 2, m.y - s.height / 2}), delay(2),
                             moveTo(0.2f, homePoint(Earphones)),
                             call([this, tool] { toolsMoveToDeskCallback(tool); })));
}

void YL_PregnantWomenScene::toolsPlayFenshanAnimation() {
    Animation* spin =
        care::framesOf({"zgyf_dianfshan2.png", "zgyf_dianfshan3.png", "zgyf_dianfshan4.png"}, 0.1f);
    // The spin is an endless action of its own, so it runs beside the flight that blowFan() gives
    // the same sprite.
    tools_[Fan]->runAction(repeatForever(animate(spin)));
}

void YL_PregnantWomenScene::blowFan(WVTouchableSprite* tool) {
    if (topBar) topBar->setAllButtonTouchEnable(false);
    if (toolBook) toolBook->setBookIsOpen(false);
    toolsPlayFenshanAnimation();
    done[Fan] = true;
    playHairAction();
    const Vec2 m = target(Fan);
    // The fan stops one marker height above its target, in keeping with hits(), which looks for
    // the marker below the fan's position. It blows there for 4 s.
    tool->runAction(sequence(moveTo(0.2f, {m.x, m.y + marker->getContentSize().height}), delay(4),
                             moveTo(0.2f, homePoint(Fan)),
                             call([this, tool] { toolsMoveToDeskCallback(tool); })));
}
