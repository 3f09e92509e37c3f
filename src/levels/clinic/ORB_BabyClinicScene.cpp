// The clinic's bed, twins and tool desk, and the order in which its tools come due.
#include "levels/clinic/ORB_BabyClinicScene.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/node/ProgressTimer.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Random.h"
#include "engine/render/Texture2D.h"
#include "frame/element/ORB_Element.h"
#include "kit/Utilities.h"
#include "shell/DesignGlobals.h"
#include "shell/StoredKeys.h"

using namespace engine;
using care::Boy;
using care::Girl;

namespace {

// Sets up the level's data and pictures and maps the steps of the care scene onto the clinic's
// tools. initBody builds the bed and the twins, and initToolExtras then dresses the tool sprites
// and prepares the tissue box. During play the overrides choose by tool index: arrowPoint gives
// the targets, moveTool passes on drags, startEffect starts what follows a hit and sendHome
// returns a tool. The tissue differs throughout, as it lies hidden in a box that slides in after
// the fever patch is finished.
constexpr care::LevelInfo kLevel{
    .number = 3,
    .className = "ORB_BabyClinicScene",
    .background = "baoyiliaobeij.png",
    .layerZ = {2, 3, 4, 5, 9, 10},
    .barZ = 8,
    .lockedTool = ORB_BabyClinicScene::Tissue,
    .lockPrice = 60,
    .lockKey = keys::kUnlockDoctorTissue,
    .lockBook = "td_book_025.png",
};

// Rows must stay in the order of the Tool enum, which serves as the index. The anchors matter
// beyond looks: the handlers for all but the thermometer take the sprite's position as the point
// that touches the baby, so a new anchor moves the point of contact.
constexpr care::ToolInfo kTools[] = {
    {.picture = "hwxtiwen.png",
     .anchor = {0.13392857f, 0.86384976f},
     .desk = {0.09f, 0.14f},
     .book = "td_book_020.png",
     .coins = 25,
     .help = "help_016.png"},
    {.picture = "xintiao1.png",
     .anchor = {0.13186814f, 0.9699399f},
     .desk = {0.3f, 0.15f},
     .book = "td_book_021.png",
     .coins = 25,
     .help = "help_017.png"},
    {.picture = "diguang.png",
     .anchor = {0.5f, 0},
     .desk = {0.53f, 0.05f},
     .book = "td_book_022.png",
     .coins = 50,
     .help = "help_018.png"},
    {.picture = "tuiretie1.png",
     .anchor = {0.5f, 0.5f},
     .desk = {0.78f, 0.12f},
     .book = "td_book_023.png",
     .coins = 50,
     .help = "help_019.png"},
    // The tissue's desk is a point of its box, set when the box is made.
    {.picture = "chouzhi2.png",
     .anchor = {0.48f, 0.99159664f},
     .desk = {0.8f, 0.12f},
     .book = "td_book_025.png",
     .coins = 150,
     .help = "help_020.png",
     .scale = 1.0f},
};

// One picture on a baby, anchored at its lower left corner.
template <class T = Sprite>
T* addOn(Node* parent, const char* file, int z, Vec2 at) {
    T* s;
    // ORB_Element has its own factory; if constexpr keeps the branch that doesn't fit T from being
    // compiled.
    if constexpr (std::is_same_v<T, ORB_Element>)
        s = ORB_Element::spriteWithFileName(file);
    else
        s = Sprite::create(file);
    // Nothing is added when the picture can't be loaded, so callers must allow for null.
    if (!s) return nullptr;
    s->setAnchorPoint({0, 0});
    s->setPosition(at);
    parent->addChild(s, z);
    return s;
}

}  // namespace

ORB_BabyClinicScene::ORB_BabyClinicScene() : ORB_CareScene(kLevel, kTools) {}

void ORB_BabyClinicScene::initBody() {
    const float s = sizeScale;
    bed = Sprite::create("baoyiliaobeij1.png");
    if (!bed) bed = Sprite::create();
    bed->setAnchorPoint({0.5f, 0.5f});
    bed->setPosition(0.5f * W(), 0.45f * H());
    bodyLayer->addChild(bed, 0);
    bodyNode = Node::create();
    bodyNode->setAnchorPoint({0, 0});
    bodyNode->setPosition(0, 0);
    // The twins hang below the bed in the node tree and move and scale with it.
    bed->addChild(bodyNode, 1);
    const Size b = bed->getContentSize();

    // x is a fraction of the bed's width. In the pairs the first number runs from the body's left
    // edge and the second down from its top edge to the part's lower left corner, both before
    // sizeScale: with a body 500 high and s = 1, {48, 234} lands at (48, 266).
    struct Layout {
        const char* body;
        float x;
        Vec2 fever, face, nappy, snot;
    };
    // Indexed by Boy and Girl, so the boy's row has to come first.
    const Layout layouts[2] = {
        {"boy.png", 0.29f, {48, 234}, {76, 223}, {82, 408}, {166, 184}},
        {"girl.png", 0.67f, {48, 238}, {66, 228}, {90, 407}, {134, 189}},
    };
    for (int baby : {Boy, Girl}) {
        const Layout& l = layouts[baby];
        const std::string name = babyName(baby);
        Sprite* body = Sprite::create(l.body);
        if (!body) body = Sprite::create();
        body->setAnchorPoint({0.5f, 0});
        body->setPosition(l.x * b.width, 0.27f * b.height);
        bodyNode->addChild(body, 1);
        const float h = body->getContentSize().height;
        Sprite* fever = addOn(body, (name + "_fashao.png").c_str(), 1, {l.fever.x * s, h - l.fever.y * s});
        Sprite* face = addOn(body, (name + "_face1_1.png").c_str(), 2, {l.face.x * s, h - l.face.y * s});
        // No pointer is kept, as nothing here changes the nappy later.
        addOn(body, (name + "_niaobu.png").c_str(), 2, {l.nappy.x * s, h - l.nappy.y * s});
        ORB_Element* snot =
            addOn<ORB_Element>(body, (name + "_biti.png").c_str(), 4, {l.snot.x * s, h - l.snot.y * s});
        // 204 of 255, or 80 percent opaque.
        if (snot) snot->setOpacity(204);
        (baby == Boy ? boyBody : girlBody) = body;
        (baby == Boy ? boyFace : girlFace) = face;
        (baby == Boy ? boyFever : girlFever) = fever;
        (baby == Boy ? boySnot : girlSnot) = snot;
    }
}

void ORB_BabyClinicScene::initToolExtras() {
    const float s = sizeScale;
    // The tool handlers use these pointers, and toolMoveToDeskCallback compares against them to
    // tell the tools apart.
    thermometer = toolAt(Thermometer);
    stethoscope = toolAt(Stethoscope);
    dropper = toolAt(Dropper);
    feverPatch = toolAt(FeverPatch);
    tissue = toolAt(Tissue);

    if (Sprite* tray = Sprite::create("shoushu2.png")) spanWindow(tray, -1);

    if (Sprite* tip = Sprite::create("hwxtiwen1.png")) {
        const Size t = thermometer->getContentSize();
        // The tip hangs by its right edge behind the thermometer and stays hidden until a drag
        // starts.
        tip->setAnchorPoint({1, 0.62857145f});
        // Fractions of the thermometer's size: one of 112 by 213 gets its tip at (15, 180).
        // Multiplying before dividing keeps the sum in floating point.
        tip->setPosition(t.width * 15 / 112, t.height * 180 / 213);
        tip->setVisible(false);
        thermometer->addChild(tip, -1, kTipTag);
    }

    if (Sprite* liquidPicture = Sprite::create("diguang2.png")) {
        ProgressTimer* liquid = ProgressTimer::create(liquidPicture);
        liquid->setType(ProgressTimerType::Bar);
        // Fixed at the bottom and changing in height alone, the bar sinks from its top as the
        // percentage falls.
        liquid->setMidpoint({0, 0});
        liquid->setBarChangeRate({0, 1});
        liquid->setAnchorPoint({0.5f, 1});
        const Size d = dropper->getContentSize();
        liquid->setPosition(0.5f * d.width, d.height);
        // The same 60 is the start of the drain in drop and the refill in newToolCreate; keep the
        // three equal.
        liquid->setPercentage(60);
        dropper->addChild(liquid, -1, kLiquidTag);
    }

    // Chance picks which twin gets the first patch; stick then moves on to the other.
    patchBaby = int(sys::lrand48() % 2);
    // The tool table starts with the boy's picture, so just the girl needs a change.
    if (patchBaby == Girl) feverPatch->setTexture(TextureCache::get()->addImage("tuiretie2.png"));

    tissueBox = Sprite::create("chouzhi.png");
    if (!tissueBox) tissueBox = Sprite::create();
    // The box is first put where it will rest, because the tissue's desk point below is worked out
    // from that position. It goes off screen at the end of this method; moved earlier, it would
    // leave the desk point off screen too.
    tissueBox->setPosition(0.8f * W(), 0.12f * H());
    tissueBox->setColor({50, 50, 50});
    toolLayer->addChild(tissueBox, 0);
    const Vec2 desk = pointIn(tissueBox, {100 * s, 122 * s}, toolLayer);
    tissue->setPosition(desk);
    // Replaces the desk given in the tool table, so that later trips home end in the box.
    homePoints[Tissue] = desk;
    // Unseen while in the box; dragStartExtras shows it.
    tissue->setOpacity(0);
    lockBadge = Sprite::create("suo.png");
    if (lockBadge) {
        const Size box = tissueBox->getContentSize();
        lockBadge->setPosition(0.5f * box.width, 0.5f * box.height);
        tissueBox->addChild(lockBadge, 1);
    }
    tissueBox->setPosition(offScreenX(tissueBox), 0.12f * H());
}

float ORB_BabyClinicScene::offScreenX(Node* node) const {
    // 1.2 W, where that leaves the node wholly past the window's right edge; on a
    // window that shows more than the design's width, just past that edge.
    const float windowRight = toolLayer->convertToNodeSpace({Director::get()->getWinSize().width, 0}).x;
    // The anchor's distance from the left edge is added so that this edge clears the window: with
    // a window edge at 1000 and a node 200 wide anchored at its middle, x is at least 1100. If W
    // is 1000 as well, 1200 wins.
    return std::max(1.2f * W(), windowRight + node->getAnchorPointInPoints().x * node->getScaleX());
}

// The box carries the lock because the tissue itself is transparent at rest.
Node* ORB_BabyClinicScene::lockCarrier() { return tissueBox; }

Vec2 ORB_BabyClinicScene::particlePoint(Sprite* sprite) {
    const Size size = sprite->getContentSize();
    if (sprite == stethoscope) return {0.3f * size.width, 0.9f * size.height};
    return {0.5f * size.width, 0.5f * size.height};
}

void ORB_BabyClinicScene::nextTool(int index) {
    // The tissue comes in its box once the tool before it is finished.
    if (index + 1 == Tissue) {
        // Reached with the fever patch's index. The base class's nextTool is skipped here, and the
        // tissue is switched on by the callback once the box has arrived.
        retire(toolAt(index));
        tissueBox->runAction(sequence(moveTo(0.3f, {0.8f * W(), 0.12f * H()}),
                                      call([this](Node* n) { zhiJinHeMoveToInitPtCallback(n); })));
        return;
    }
    ORB_CareScene::nextTool(index);
}

void ORB_BabyClinicScene::zhiJinHeMoveToInitPtCallback(Node*) { setToolStatus(true, tissue); }

// space and point mean something just when the result is true: space is already set when false is
// returned. The points are in body space, apart from the dropper's.
bool ORB_BabyClinicScene::arrowPoint(int index, int baby, Node*& space, Vec2& point) {
    const float s = sizeScale;
    space = bodyOf(baby);
    switch (index) {
        case Thermometer:
            point = baby == Boy ? Vec2{164 * s, 476 * s} : Vec2{150 * s, 464 * s};
            return true;
        case Stethoscope:
            point = baby == Boy ? Vec2{168 * s, 266 * s} : Vec2{172 * s, 264 * s};
            return true;
        case Dropper:
            // Measured in the face's space, since the target is the mouth.
            space = faceOf(baby);
            point = baby == Boy ? Vec2{85 * s, 25 * s} : Vec2{94 * s, 25 * s};
            return true;
        case FeverPatch:
            // The twin who is not next for the patch gets no arrow, in step with moveTuiReTie,
            // which tests patchBaby alone.
            if (patchBaby != baby) return false;
            point = baby == Boy ? Vec2{156 * s, 464 * s} : Vec2{152 * s, 459 * s};
            return true;
        default:
            return false;
    }
}

void ORB_BabyClinicScene::willShowArrow(int index, int baby) {
    // The mouth opens together with the dropper's arrow; sendHome and moveMedicineDrop restore the
    // look.
    if (index == Dropper) openMouth(baby);
}

void ORB_BabyClinicScene::dragStartExtras(int index, WVTouchableSprite* tool) {
    if (index == Thermometer) {
        if (Node* tip = tool->getChildByTag(kTipTag)) tip->setVisible(true);
    } else if (index == Tissue) {
        tissue->setOpacity(255);
        // Any animation on the box is stopped and its scale reset, so it does not stay at a size
        // reached halfway.
        tissueBox->stopAllActions();
        tissueBox->setScale(1.0f);
        tissue->setScale(1.0f);
    }
}

void ORB_BabyClinicScene::sendHome(int index, WVTouchableSprite* tool) {
    const Vec2 home = homePoints[std::size_t(index)];
    switch (index) {
        case Thermometer:
            if (Node* tip = tool->getChildByTag(kTipTag)) tip->setVisible(false);
            break;
        case Dropper:
            // A twin without its drop may still have its mouth open from the arrow; one that is
            // done keeps its look.
            if (!boyDone) boyupdateLook();
            if (!girlDone) girlupdateLook();
            break;
        case Tissue:
            // Needs the callback at the end of the move, which hides the tissue again; the other
            // tools just move back.
            tool->runAction(sequence(moveTo(0.3f, home), call([this] { toolMoveToDeskCallback(tissue); })));
            return;
        default:
            break;
    }
    tool->runAction(moveTo(0.3f, home));
}

void ORB_BabyClinicScene::toolMoveToDeskCallback(WVTouchableSprite* tool) {
    if (tool == tissue) {
        // Back into its box after a drag that wiped nothing.
        tissue->setScale(0.8f);
        // The base class's handling is left out for the tissue, as this is a return and not the
        // end of its job.
        tissue->setOpacity(0);
        if (topBar) topBar->showSkipButton(true);
        return;
    }
    // After a reading the thermometer comes home from updateTemperature and not through sendHome,
    // so its tip has to be hidden here as well.
    if (tool == thermometer)
        if (Node* tip = tool->getChildByTag(kTipTag)) tip->setVisible(false);
    ORB_CareScene::toolMoveToDeskCallback(tool);
}

// Sends each drag step to the tool's contact test, which may do nothing, or end in a hit.
void ORB_BabyClinicScene::moveTool(int index, WVTouchableSprite*) {
    switch (index) {
        case Thermometer:
            moveWenDuJi();
            break;
        case Stethoscope:
            moveCeXinTiao();
            break;
        case Dropper:
            moveMedicineDrop();
            break;
        case FeverPatch:
            moveTuiReTie();
            break;
        case Tissue:
            moveZhiJin();
            break;
        default:
            break;
    }
}

// The tissue has no case here, because moveZhiJin starts its wipe directly.
void ORB_BabyClinicScene::startEffect(int index, WVTouchableSprite*) {
    switch (index) {
        case Thermometer:
            measure();
            break;
        case Stethoscope:
            listen();
            break;
        case Dropper:
            drop();
            break;
        case FeverPatch:
            stick();
            break;
        default:
            break;
    }
}
