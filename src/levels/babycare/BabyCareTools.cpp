// What each baby-care tool does: where it must touch a baby, what happens when
// it gets there, how it comes back for the other baby, and its way home after
// a miss.
#include <algorithm>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/node/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "frame/element/ORB_Element.h"
#include "levels/babycare/ORB_BabyCareScene.h"
#include "shell/DesignGlobals.h"

using namespace engine;
using care::Boy;
using care::Girl;
using Care = ORB_BabyCareScene;

namespace {

// Works only for a pair: whatever is not Boy gives Boy.
int otherThan(int baby) { return baby == Boy ? Girl : Boy; }

// Takes the whole display frame from a temporary sprite instead of a bare texture. A file that
// cannot be loaded leaves the old look in place.
void showWhole(Sprite* sprite, const std::string& file) {
    if (Sprite* p = Sprite::create(file)) sprite->setDisplayFrame(p->displayFrame());
}

// A centre of (100, 50) with width 40 and height 20 gives the corner (80, 40), so the box reaches
// to (120, 60).
Rect around(Vec2 centre, float width, float height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

}  // namespace

// --- drag start, arrows, the way home ----------------------------------------

void Care::didStartMovingSprite(WVTouchableSprite* tool) {
    // The lamp takes effect as soon as a drag starts, with no arrow to reach; the other tools go
    // through the base class.
    if (tool != toolAt(Lamp)) {
        ORB_CareScene::didStartMovingSprite(tool);
        return;
    }
    removeIconPicture();
    tool->stopAllActions();
    tool->setScale(0.8f);
    moveTaiDeng(tool);
    if (topBar) topBar->showSkipButton(false);
}

void Care::dragStartExtras(int index, WVTouchableSprite* tool) {
    tool->setScale(0.8f);
    if (index == Tissue) {
        // The tissue lies in its box at zero opacity, so the drag has to reveal it.
        tool->setOpacity(255);
        tissueBox->stopAllActions();
        tissueBox->setScale(0.8f);
    } else if (index == Spoon) {
        // The shift is relative to the present position, so running this twice for one drag would
        // move the spoon twice.
        tool->setPositionX(tool->getPositionX() - 0.5f * tool->getContentSize().width);
        tool->setRotation(45);
        tool->setScale(1.0f);
        // The tin can be anywhere in its playToolAnimation, so its scale is set again after the
        // stop.
        milkTin->stopAllActions();
        milkTin->setScale(1.0f);
    }
}

// Gives the arrow's target as a point in the local space of the node left in space. False means no
// arrow for this baby, and the outputs must then be ignored, since the face case writes them
// before it can fail. The offsets are design units: at a sizeScale of 2, {158, 160} becomes {316,
// 320}.
bool Care::arrowPoint(int index, int baby, Node*& space, Vec2& point) {
    const float s = sizeScale;
    const bool boy = baby == Boy;
    switch (index) {
        case Diaper:
            if (baby != diaperFor) return false;
            space = bodyOf(baby);
            point = boy ? Vec2{158 * s, 160 * s} : Vec2{168 * s, 160 * s};
            return true;
        case Toy:
            if (baby != toyFor) return false;
            space = bodyOf(baby);
            point = boy ? Vec2{162 * s, 258 * s} : Vec2{170 * s, 248 * s};
            return true;
        case Bottle:
        case Pacifier:
            // Bottle and pacifier serve one baby at a time and must pass this check before sharing
            // the face point. The spoon enters below it, because either baby may be fed.
            if (baby != (index == Bottle ? bottleFor : pacifierFor)) return false;
            [[fallthrough]];
        case Spoon:
            space = faceOf(baby);
            point = boy ? Vec2{85 * s, 25 * s} : Vec2{94 * s, 25 * s};
            return space != nullptr;
        case Blanket: {
            // The blanket is used once for the pair, so only the boy gets an arrow. It sits on his
            // body's right edge, two fifths of the way up: a body of 200 by 300 gives (200, 120).
            if (!boy) return false;
            space = boyBody;
            const Size b = boyBody->getContentSize();
            point = {b.width, 0.4f * b.height};
            return true;
        }
        default:
            return false;
    }
}

void Care::willShowArrow(int index, int baby) {
    if (index == Bottle) showWhole(toolAt(Bottle), baby == Boy ? "naiping2_2.png" : "naiping1_1.png");
    // The face is held on one picture while something is offered. After a miss, sendHome schedules
    // the look that releases it.
    if (index == Bottle || index == Spoon || index == Pacifier) faceStill(baby, "_face4_1.png");
}

// Undoes what the drag changed before the tool glides back after a miss: the bottle gets its
// resting picture again and the spoon its level angle.
void Care::sendHome(int index, WVTouchableSprite* tool) {
    const Vec2 home = homePoints[std::size_t(index)];
    switch (index) {
        case Bottle:
            showWhole(tool, bottleFor == Girl ? "naiping1.png" : "naiping2.png");
            break;
        case Spoon:
            tool->setRotation(0);
            [[fallthrough]];
        case Pacifier:
            // Either face may have been held still by willShowArrow, so each baby that is not done
            // gets its look refreshed.
            for (int baby : {Boy, Girl})
                if (!doneOf(baby)) scheduleLookAgain(baby);
            break;
        case Tissue:
            // The tissue needs a callback on arrival, which makes it transparent again and brings
            // back the skip button. Returning here keeps the plain move below from being started
            // as well.
            tool->runAction(
                sequence(moveTo(0.3f, home), call([this, tool] { toolMoveToDeskCallback(tool); })));
            return;
        default:
            break;
    }
    tool->runAction(moveTo(0.3f, home));
}

// --- hits ------------------------------------------------------------------------

bool Care::arrowInBody(int baby, Vec2& inBody) const {
    Sprite* arrow = arrowOf(baby);
    // Refusing while busy keeps a tool from scoring during another effect. On false, inBody has
    // not been set.
    if (!arrow || busy) return false;
    inBody = pointIn(toolLayer, arrow->getPosition(), bodyOf(baby));
    return true;
}

// Compares arrow and tool in the baby's body space, whatever their parents are. Width and height
// are design units for the full box: 50 by 50 at a sizeScale of 2 becomes 100 by 100, so the tool
// may be up to 50 away on each axis.
bool Care::hitsArrow(WVTouchableSprite* tool, int baby, float width, float height) const {
    Vec2 arrow;
    if (!arrowInBody(baby, arrow)) return false;
    const float s = sizeScale;
    const Vec2 at = pointIn(tool->getParent(), tool->getPosition(), bodyOf(baby));
    return around(arrow, width * s, height * s).contains(at);
}

// Needs an existing arrow, which the callers have just established through hitsArrow. The target
// is converted to the tool's own parent because the spoon hangs in the milk tin, not directly in
// the tool layer.
void Care::flyToArrow(WVTouchableSprite* tool, int baby) {
    hit(tool, baby, pointIn(toolLayer, arrowOf(baby)->getPosition(), tool->getParent()), 0.3f);
}

void Care::moveTool(int index, WVTouchableSprite* tool) {
    // A tool that is not pending, or that moves while an effect runs, stops here. The lamp has no
    // case below because its drag start already does its work.
    if (!toolPending[std::size_t(index)] || busy) return;
    switch (index) {
        case Diaper:
            moveNiaoBu(tool);
            break;
        case Bottle:
            moveNaiPing(tool);
            break;
        case Spoon:
            moveMiFen(tool);
            break;
        case Tissue:
            moveZhiJin(tool);
            break;
        case Toy:
            moveWanJu(tool);
            break;
        case Pacifier:
            moveNaiZui(tool);
            break;
        case Blanket:
            moveBeiZi(tool);
            break;
        default:
            break;
    }
}

void Care::moveNiaoBu(WVTouchableSprite* tool) {
    if (hitsArrow(tool, diaperFor, 140, 80)) flyToArrow(tool, diaperFor);
}

void Care::moveNaiPing(WVTouchableSprite* tool) {
    const int baby = bottleFor, other = otherThan(baby);
    if (!hitsArrow(tool, baby, 50, 50)) return;
    (baby == Boy ? boyFeeding : girlFeeding) = true;
    // Only a baby still waiting is refreshed; one in the middle of drinking is left as it is,
    // since both can be drinking at the same time.
    if (!doneOf(other) && !isFeeding(other)) lookAgain(other);
    flyToArrow(tool, baby);
}

void Care::moveMiFen(WVTouchableSprite* tool) {
    // The boy is tested first and the loop ends at the first hit, so a spoon inside both boxes
    // feeds the boy and is sent off once.
    for (int baby : {Boy, Girl}) {
        if (!hitsArrow(tool, baby, 50, 50)) continue;
        (baby == Boy ? boyFeeding : girlFeeding) = true;
        if (!doneOf(otherThan(baby))) lookAgain(otherThan(baby));
        flyToArrow(tool, baby);
        return;
    }
}

void Care::moveNaiZui(WVTouchableSprite* tool) {
    if (!hitsArrow(tool, pacifierFor, 50, 50)) return;
    lookAgain(otherThan(pacifierFor));
    flyToArrow(tool, pacifierFor);
}

void Care::moveWanJu(WVTouchableSprite* tool) {
    if (hitsArrow(tool, toyFor, 130, 130)) flyToArrow(tool, toyFor);
}

// --- effects ---------------------------------------------------------------------

void Care::startEffect(int index, WVTouchableSprite*) {
    // Tissue, blanket and lamp have no case because their move methods play the effect themselves
    // instead of calling hit().
    switch (index) {
        case Diaper:
        case Bottle:
            if (index == Diaper)
                changed(index);
            else
                fed(index);
            break;
        case Spoon:
            spooned();
            break;
        case Toy:
            played();
            break;
        case Pacifier:
            soothed();
            break;
        default:
            break;
    }
}

// Either brings the same sprite round for the other baby or closes the tool's step; the caller
// decides which through otherWaits.
void Care::handOver(WVTouchableSprite* tool, bool otherWaits) {
    const int index = toolIndex(tool);
    if (otherWaits) {
        int& next = forOf(index);
        // The recipient changes before the tool returns, because the move methods read it to
        // decide whose arrow counts.
        next = otherThan(currentBaby);
        showWhole(tool, pictureFor(index, next));
        newToolCreate(tool);
        return;
    }
    tool->setVisible(false);
    afterMovetooTarget(nullptr, tool);
}

void Care::changed(int) {
    const float s = sizeScale;
    const int baby = currentBaby;
    doneOf(baby) = true;
    Sprite* body = bodyOf(baby);
    const float h = body->getContentSize().height;
    Sprite* worn = Sprite::create(baby == Boy ? "boy_niaobu.png" : "girl_niaobu.png");
    if (worn) {
        worn->setAnchorPoint({0, 0});
        worn->setPosition(baby == Boy ? Vec2{82 * s, h - 408 * s} : Vec2{90 * s, h - 407 * s});
        // The tag is how played() finds this diaper later to take it off.
        body->addChild(worn, 2, kWornDiaperTag);
        if (ParticleSystem* sparkle = ParticleSystem::create("jilu_ok.plist")) {
            const Size w = worn->getContentSize();
            sparkle->setAutoRemoveOnFinish(true);
            sparkle->setPosition(0.5f * w.width, 0.5f * w.height);
            worn->addChild(sparkle, 11);
        }
    }
    if (topBar) topBar->showSkipButton(true);
    const int other = otherThan(baby);
    const bool otherWaits = !doneOf(other) && !isFeeding(other);
    // If the other baby waits, busy stays set until newToolMoveToDesk clears it on arrival. With
    // nobody waiting no tool comes back, so it is cleared here.
    if (!otherWaits) busy = false;
    handOver(toolAt(Diaper), otherWaits);
}

void Care::fed(int) {
    const int baby = currentBaby;
    WVTouchableSprite* bottle = toolAt(Bottle);
    eat(baby);
    // A separate sprite does the drinking, which frees the real bottle to return for the other
    // baby meanwhile. It drinks for 1.3 s, then leaves in 0.3 s to 1.2 times the width, past the
    // right edge.
    Sprite* feeding = Sprite::create(baby == Boy ? "naiping2_2.png" : "naiping1_1.png");
    if (feeding) {
        feeding->setAnchorPoint(bottle->getAnchorPoint());
        feeding->setPosition(bottle->getPosition());
        feeding->setScale(bottle->getScale());
        toolLayer->addChild(feeding, 2, baby == Boy ? kBoyFeedingTag : kGirlFeedingTag);
        const Vec2 away{1.2f * W(), 0.12f * H()};
        feeding->runAction(sequence(delay(1.3f), call([this](Node* n) { eatEndCallBack(n); }),
                                    moveTo(0.3f, away),
                                    call([this](Node* n) { naiPingMoveOutSceneEndCallBack(n); })));
    }
    const int other = otherThan(baby);
    const bool otherWaits = !doneOf(other) && !isFeeding(other);
    if (otherWaits) {
        bottleFor = other;
        showWhole(bottle, pictureFor(Bottle, other));
        newToolCreate(bottle);
    } else {
        // busy stays set here; naiPingMoveOutSceneEndCallBack clears it once the feeding bottle
        // has left and both babies are done.
        bottle->setVisible(false);
    }
    if (!feeding) {
        // Nothing to drink from: the baby has had its bottle at once.
        (baby == Boy ? boyFeeding : girlFeeding) = false;
        doneOf(baby) = true;
        // Without a feeding bottle this baby gets no callback, so the end check from
        // naiPingMoveOutSceneEndCallBack is made on the spot.
        if (boyDone && girlDone) {
            busy = false;
            afterMovetooTarget(nullptr, bottle);
        }
    }
}

void Care::eatEndCallBack(Node* feedingBottle) {
    // The tag on the feeding bottle says who has finished; currentBaby may already name the other
    // one.
    const int baby = feedingBottle->getTag() == kBoyFeedingTag ? Boy : Girl;
    (baby == Boy ? boyFeeding : girlFeeding) = false;
    doneOf(baby) = true;
    lookAgain(baby);
}

void Care::naiPingMoveOutSceneEndCallBack(Node* feedingBottle) {
    feedingBottle->removeFromParent();
    if (boyDone && girlDone) {
        busy = false;
        afterMovetooTarget(nullptr, toolAt(Bottle));
    }
}

void Care::spooned() {
    WVTouchableSprite* spoon = toolAt(Spoon);
    // The spoon turns level in 0.3 s, waits 0.2 s, is emptied, and travels home in 0.5 s. Only the
    // last callback, 1 s after the start, clears busy.
    spoon->runAction(sequence(rotateTo(0.3f, 0), delay(0.2f),
                              call([this](Node* n) { miFenEatEndCallBack(n); }),
                              spawn(moveTo(0.5f, homePoints[Spoon]), rotateTo(0.5f, 0)),
                              call([this, spoon] { toolMoveToDeskCallback(spoon); })));
}

void Care::miFenEatEndCallBack(Node* spoon) {
    showWhole(static_cast<Sprite*>(spoon), "shaozi.png");
    const int baby = currentBaby;
    (baby == Boy ? boyFeeding : girlFeeding) = false;
    // Only counted here; whether the baby has had enough is decided when the spoon is back in the
    // tin.
    ++(baby == Boy ? boySpoonfuls : girlSpoonfuls);
    eat(baby);
}

void Care::toolMoveToDeskCallback(WVTouchableSprite* tool) {
    if (tool == toolAt(Tissue)) {
        // Back into its box after a drag that wiped nothing.
        tool->setOpacity(0);
        if (topBar) topBar->showSkipButton(true);
        return;
    }
    if (tool != toolAt(Spoon)) {
        ORB_CareScene::toolMoveToDeskCallback(tool);
        return;
    }
    busy = false;
    tool->setTouchEnabled(true);
    showWhole(tool, "shaozi1.png");
    const int baby = currentBaby;
    // Once kSpoonfuls is reached the baby is done and its dirt fades in, giving the tissue
    // something to wipe. The second test makes this happen once per baby, even if more spoonfuls
    // follow.
    if (spoonfulsOf(baby) >= kSpoonfuls && !doneOf(baby)) {
        doneOf(baby) = true;
        if (ORB_Element* dirt = dirtOf(baby)) dirt->runAction(fadeIn(0.2f));
    }
    if (boyDone && girlDone) afterMovetooTarget(nullptr, tool);
    if (topBar) topBar->showSkipButton(true);
}

void Care::played() {
    busy = false;
    const int baby = currentBaby;
    doneOf(baby) = true;
    Sprite* body = bodyOf(baby);
    // The diaper is a child of the body, so a new body picture alone would leave it showing.
    if (Node* worn = body->getChildByTag(kWornDiaperTag)) worn->removeFromParent();
    smile(baby);
    showWhole(body, baby == Boy ? "boy_1.png" : "girl_1.png");
    handOver(toolAt(Toy), !doneOf(otherThan(baby)));
}

void Care::soothed() {
    busy = false;
    const int baby = currentBaby;
    WVTouchableSprite* pacifier = toolAt(Pacifier);
    lookAgain(baby);
    doneOf(baby) = true;
    if (Sprite* worn = Sprite::create(baby == Boy ? "naizui2.png" : "naizui1.png")) {
        // The copy belongs to the body and sits where the tool landed, so its position is
        // converted from the tool's parent. The tool itself is then free for the other baby.
        worn->setPosition(pointIn(pacifier->getParent(), pacifier->getPosition(), bodyOf(baby)));
        bodyOf(baby)->addChild(worn, 5);
    }
    handOver(pacifier, !doneOf(otherThan(baby)));
}

// --- tissue ----------------------------------------------------------------------

void Care::moveZhiJin(WVTouchableSprite* tissue) {
    for (int baby : {Boy, Girl}) {
        ORB_Element* dirt = dirtOf(baby);
        if (!dirt || doneOf(baby)) continue;
        // The target is the dirt itself, not an arrow: the tissue's position, converted to the
        // body's space, must lie in the dirt's bounding box.
        if (!dirt->getBoundingBox().contains(pointIn(toolLayer, tissue->getPosition(), bodyOf(baby))))
            continue;
        currentBaby = baby;
        const Rect box = dirt->getBoundingBox();
        tissue->setPosition(pointIn(bodyOf(baby), {box.midX(), box.midY()}, toolLayer));
        tissue->setTouchEnabled(false);
        changePrompt();
        removeIconPicture();
        const float w = box.size.width;
        // The wipe starts from the dirt's centre. For a width of 60 it goes 30 left, 60 right, 60
        // left and 60 right, ending 30 right of centre. The moves add up to 1.4 s, the same as the
        // fade.
        tissue->runAction(sequence(moveBy(0.2f, {-0.5f * w, 0}), moveBy(0.4f, {w, 0}), moveBy(0.4f, {-w, 0}),
                                   moveBy(0.4f, {w, 0})));
        dirt->runAction(sequence(fadeOut(1.4f), call([this](Node* n) { zangDongXiFadeOutCallBack(n); })));
        busy = true;
        return;
    }
}

void Care::zangDongXiFadeOutCallBack(Node* dirt) {
    (dirt == boyDirt ? boyDirt : girlDirt) = nullptr;
    const int baby = currentBaby;
    // The member pointer has been cleared before this removal, so no later check of the dirt meets
    // a sprite that may be gone.
    dirt->removeFromParent();
    doneOf(baby) = true;
    WVTouchableSprite* tissue = toolAt(Tissue);
    tissue->runAction(sequence(moveTo(0.3f, {1.2f * W(), 0.12f * H()}),
                               call([this](Node* n) { zhiJinMoveOutCallBack(n); })));
}

void Care::zhiJinMoveOutCallBack(Node*) {
    WVTouchableSprite* tissue = toolAt(Tissue);
    tissue->setOpacity(0);
    busy = false;
    if (boyDone && girlDone) {
        afterMovetooTarget(nullptr, tissue);
        return;
    }
    // The tissue is transparent by now, so its jump from off screen back into the box is not seen.
    tissue->setPosition(homePoints[Tissue]);
    tissue->setTouchEnabled(true);
    // Back in its box, ready for the other face: the skip returns with it.
    if (topBar) topBar->showSkipButton(true);
}

// --- blanket and lamp ------------------------------------------------------------

void Care::moveBeiZi(WVTouchableSprite* blanket) {
    if (!boyArrow) return;
    const Size size = blanket->getContentSize();
    // The catch area is as large as the blanket and centred on the arrow: a blanket of 200 by 100
    // counts when its position is within 100 across and 50 up or down.
    if (!around(boyArrow->getPosition(), size.width, size.height).contains(blanket->getPosition())) return;
    busy = true;
    blanket->setTouchEnabled(false);
    blanket->setOpacity(0);
    changePrompt();
    removeIconPicture();
    spreadBlanket = Sprite::create("beiz.png");
    if (!spreadBlanket) {
        // With no sprite there is no action to end in this callback, so it is called directly;
        // otherwise busy would stay set.
        beiZiMoveEndCallBack(nullptr);
        return;
    }
    spreadBlanket->setAnchorPoint({0.5f, 1});
    const float tray = toolTray ? toolTray->getContentSize().height : 0;
    spreadBlanket->setPosition(0.5f * W(), 0.8f * tray);
    bodyLayer->addChild(spreadBlanket, 5);
    const float s = sizeScale;
    // The anchor is the middle of the blanket's top edge, so the move ends with that edge level
    // with a point 353 design units up the boy's body. Only the height is taken from there;
    // sideways the blanket stays centred.
    const float y = pointIn(boyBody, {152 * s, 353 * s}, bodyLayer).y;
    spreadBlanket->runAction(
        sequence(moveTo(0.3f, {0.5f * W(), y}), call([this](Node* n) { beiZiMoveEndCallBack(n); })));
}

void Care::beiZiMoveEndCallBack(Node*) {
    busy = false;
    afterMovetooTarget(nullptr, toolAt(Blanket));
}

void Care::moveTaiDeng(WVTouchableSprite* lamp) {
    lamp->stopAllActions();
    lamp->setScale(0.8f);
    // Turning touch off keeps a second drag from starting the ending again.
    lamp->setTouchEnabled(false);
    showWhole(lamp, "taideng1.png");
    boyCloseEye();
    girlCloseEye();
    if (toolBook) toolBook->setBookIsOpen(false);
    if (topBar) topBar->setAllButtonTouchEnable(false);
    // The callback is instant: the level ends at once and the balloons rise while the room darkens.
    nightOverlay->runAction(
        spawn(fadeTo(0.5f, 255), delay(0.3f), call([this](Node* n) { taiDengMoveEndCallBack(n); })));
}

void Care::taiDengMoveEndCallBack(Node*) {
    busy = false;
    afterMovetooTarget(nullptr, toolAt(Lamp));
}
