// Baby care's cot, twins and two trays of tools, their looks, and the order in
// which the tools come due.
#include "levels/babycare/ORB_BabyCareScene.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/node/Animation.h"
#include "engine/node/Layer.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Random.h"
#include "engine/render/Texture2D.h"
#include "frame/element/ORB_Element.h"
#include "kit/Utilities.h"
#include "shell/DesignGlobals.h"
#include "shell/JQAD.h"
#include "shell/StoredKeys.h"

using namespace engine;
using care::Boy;
using care::Girl;
using care::kGrey;
using care::kWhite;
using Care = ORB_BabyCareScene;

namespace {

constexpr care::LevelInfo kLevel{
    .number = 5,
    .className = "ORB_BabyCareScene",
    .background = "yiner_1.png",
    .layerZ = {2, 3, 4, 5, 9, 10},
    .barZ = 8,
    .lockedTool = Care::Lamp,
    .lockPrice = 100,
    .lockKey = keys::kUnlockCareLight,
    .lockBook = "td_book_042.png",
    .arrowsRest = false,
};

// Desks are fractions of the design size in the tool layer; the spoon's and the
// tissue's are set from their containers when those are made.
constexpr care::ToolInfo kTools[Care::kToolCount] = {
    {.picture = "niaoku.png",
     .anchor = {0.5f, 0.5f},
     .desk = {0.12f, 0.1f},
     .book = "td_book_031.png",
     .coins = 25,
     .help = "help_026.png"},
    {.picture = "naiping2.png",
     .anchor = {0.5f, 25.0f / 31},
     .desk = {0.35f, 0.15f},
     .book = "td_book_033.png",
     .coins = 25,
     .help = "help_027.png"},
    {.picture = "shaozi1.png",
     .anchor = {8.0f / 35, 3.0f / 13},
     .desk = {0.58f, 0.09f},
     .book = "td_book_035.png",
     .coins = 25,
     .help = "help_028.png",
     .scale = 1.0f,
     .z = 1},
    {.picture = "chouzhi2.png",
     .anchor = {0.48f, 118.0f / 119},
     .desk = {0.85f, 0.11f},
     .book = "td_book_036.png",
     .coins = 25,
     .help = "help_029.png"},
    {.picture = "wanju2.png",
     .anchor = {0.5f, 0.5f},
     .desk = {0.15f, 0.12f},
     .book = "td_book_039.png",
     .coins = 50,
     .help = "help_031.png"},
    {.picture = "naizui2.png",
     .anchor = {0.5f, 0.5f},
     .desk = {0.32f, 0.12f},
     .book = "td_book_037.png",
     .coins = 25,
     .help = "help_030.png"},
    {.picture = "beiz1.png",
     .anchor = {0.5f, 0.5f},
     .desk = {0.58f, 0.12f},
     .book = "td_book_041.png",
     .coins = 75,
     .help = "help_032.png"},
    {.picture = "taideng2.png",
     .anchor = {0.5f, 0.3f},
     .desk = {0.82f, 0.12f},
     .book = "td_book_042.png",
     .coins = 250,
     .help = nullptr},
};

// Where the second tray's tools wait before they slide in, as fractions of the width.
constexpr float kWaitingX[] = {1.2f, 1.3f, 1.4f, 1.5f};

Texture2D* picture(const std::string& file) { return TextureCache::get()->addImage(file); }

// Grey marks something whose turn has not come; nextTool turns it white. Null is accepted.
void dim(Sprite* s) {
    if (s) s->setColor(kGrey);
}

}  // namespace

Care::ORB_BabyCareScene() : ORB_CareScene(kLevel, kTools) {}

// initBody creates the rail's layer and the night layer but gives neither a parent; they join the
// scene here.
Scene* Care::scene() {
    Care* layer = create();
    Scene* scene = sceneWith(layer);
    if (!scene) return nullptr;
    // The cot's rail lies over the babies, the night over everything but the bar and the book.
    scene->addChild(layer->bedFrontLayer, 2);
    scene->addChild(layer->nightLayer, 7);
    return scene;
}

// --- the cot and the twins ---------------------------------------------------

void Care::initBody() {
    // Cot, night overlay and bodies fall back to an empty sprite when their picture is missing, so
    // other methods use them without a test. Faces and dirt can stay null and have to be checked
    // before use.
    const float s = sizeScale;
    const Size window = Director::get()->getWinSize();

    bedFrontLayer = Layer::create();
    KXUtilities::scaleLayerToLeftbottom(bedFrontLayer, designSize);
    nightLayer = Layer::create();

    if (adStrip) adStrip->setScaleX(window.width / adStrip->getContentSize().width);

    nightOverlay = Sprite::create("sleep_tool_zz.png");
    if (!nightOverlay) nightOverlay = Sprite::create();
    nightOverlay->setAnchorPoint({0, 0});
    const Size night = nightOverlay->getContentSize();
    // An empty sprite has no size, and this test avoids dividing by zero. Otherwise the overlay is
    // stretched over the window: 100 wide in a window of 800 gives a scale of 8.
    if (night.width > 0 && night.height > 0) {
        nightOverlay->setScaleX(window.width / night.width);
        nightOverlay->setScaleY(window.height / night.height);
    }
    nightOverlay->setPosition(0, 0);
    // Transparent until moveTaiDeng fades it in to darken the room.
    nightOverlay->setOpacity(0);
    nightLayer->addChild(nightOverlay, 5);

    cot = Sprite::create("yiner.png");
    if (!cot) cot = Sprite::create();
    cot->setPosition(0.5f * W(), 0.45f * H());
    bodyLayer->addChild(cot);
    if (Sprite* rail = Sprite::create("yiner_2.png")) {
        rail->setPosition(0.5f * W(), 0.45f * H());
        bedFrontLayer->addChild(rail);
    }
    bodiesNode = Node::create();
    bodiesNode->setAnchorPoint({0, 0});
    bodiesNode->setPosition(0, 0);
    cot->addChild(bodiesNode, 1);

    const Size c = cot->getContentSize();
    struct Layout {
        float x;
        Vec2 face, dirt;  // lower left corners, measured down from the body's top
    };
    // Indexed by the baby constants, which therefore must be 0 and 1 and agree with this order.
    // The x values are fractions of the cot's width.
    const Layout layouts[2] = {{0.35f, {76, 223}, {103, 226}}, {0.67f, {66, 228}, {112, 225}}};
    for (int baby : {Boy, Girl}) {
        const Layout& l = layouts[baby];
        const std::string name = babyName(baby);
        Sprite* body = Sprite::create(name + ".png");
        if (!body) body = Sprite::create();
        body->setAnchorPoint({0.5f, 0});
        body->setPosition(l.x * c.width, 0.27f * c.height);
        bodiesNode->addChild(body, 1);
        const float h = body->getContentSize().height;
        Sprite* face = Sprite::create(name + "_face1_1.png");
        if (face) {
            face->setAnchorPoint({0, 0});
            // The offset runs down from the body's top. With a body 400 high and a sizeScale of 1,
            // an entry of {76, 223} puts the corner at (76, 177).
            face->setPosition(l.face.x * s, h - l.face.y * s);
            body->addChild(face, 2);
        }
        ORB_Element* dirt = ORB_Element::spriteWithFileName((name + "_zdx.png").c_str());
        if (dirt) {
            dirt->setAnchorPoint({0, 0});
            dirt->setPosition(l.dirt.x * s, h - l.dirt.y * s);
            // In place from the start but unseen until the baby has had its last spoonful.
            dirt->setOpacity(0);
            body->addChild(dirt, 4);
        }
        (baby == Boy ? boyBody : girlBody) = body;
        (baby == Boy ? boyFace : girlFace) = face;
        (baby == Boy ? boyDirt : girlDirt) = dirt;
    }
}

// --- the trays -----------------------------------------------------------------

void Care::initToolExtras() {
    const float s = sizeScale;
    diaperTool = toolAt(Diaper);
    bottleTool = toolAt(Bottle);
    spoonTool = toolAt(Spoon);
    tissueTool = toolAt(Tissue);
    toyTool = toolAt(Toy);
    pacifierTool = toolAt(Pacifier);
    blanketTool = toolAt(Blanket);
    lampTool = toolAt(Lamp);
    toolTray = Sprite::create("shoushu2.png");
    if (toolTray) spanWindow(toolTray, -1);

    // Each shared tool draws its first baby separately, so the diaper may start with one twin and
    // the bottle with the other.
    diaperFor = int(sys::lrand48() % 2);
    bottleFor = int(sys::lrand48() % 2);
    toyFor = int(sys::lrand48() % 2);
    pacifierFor = int(sys::lrand48() % 2);
    // The tool table names the boy's pictures, so each tool's texture is set again to match the
    // baby just drawn.
    for (int tool : {Diaper, Bottle, Toy, Pacifier})
        toolAt(tool)->setTexture(picture(pictureFor(tool, forOf(tool))));

    // The spoon lies in the milk tin, behind the tin's front.
    milkTin = Sprite::create("mifen.png");
    if (!milkTin) milkTin = Sprite::create();
    milkTin->setAnchorPoint({0.5f, 0.5f});
    milkTin->setPosition(0.58f * W(), 0.09f * H());
    dim(milkTin);
    toolLayer->addChild(milkTin, 2);
    const Size tin = milkTin->getContentSize();
    if (Sprite* front = Sprite::create("mifen1.png")) {
        front->setPosition(0.5f * tin.width, 0.5f * tin.height);
        dim(front);
        milkTin->addChild(front, 2, kTinFrontTag);
    }
    WVTouchableSprite* spoon = toolAt(Spoon);
    // Leaving its parent could drop the last reference to the spoon; this one keeps it alive until
    // the tin has taken it over.
    Ref<WVTouchableSprite> keepSpoon(spoon);
    spoon->removeFromParent();
    spoon->setPosition(64 * s, 35 * s);
    milkTin->addChild(spoon, 1);
    // From here on the spoon's home is a point in the tin's space, right only while the spoon is
    // the tin's child.
    homePoints[Spoon] = spoon->getPosition();

    // The tissue waits hidden in its box, drawn over it once pulled out.
    tissueBox = Sprite::create("chouzhi.png");
    if (!tissueBox) tissueBox = Sprite::create();
    tissueBox->setPosition(0.85f * W(), 0.11f * H());
    tissueBox->setScale(0.8f);
    dim(tissueBox);
    toolLayer->addChild(tissueBox, 2);
    WVTouchableSprite* tissue = toolAt(Tissue);
    Ref<WVTouchableSprite> keepTissue(tissue);
    tissue->removeFromParent();
    // Added again after the box at the same z of 2, which puts the tissue on top of it.
    toolLayer->addChild(tissue, 2);
    tissue->setColor(kWhite);
    tissue->setOpacity(0);
    // The point is given in the box's own space, so the box must be placed and scaled before this
    // conversion. A later change to the box would not move the stored home.
    homePoints[Tissue] = pointIn(tissueBox, {100 * s, 122 * s}, toolLayer);
    tissue->setPosition(homePoints[Tissue]);

    // The second tray waits past the right edge while homePoints keeps its desks. With a width of
    // 1000 the four tools stand at 1200, 1300, 1400 and 1500. The loop needs Toy to Lamp to be
    // consecutive, with one entry in kWaitingX for each.
    for (int tool = Toy; tool <= Lamp; ++tool) {
        WVTouchableSprite* t = toolAt(tool);
        t->setPosition(kWaitingX[tool - Toy] * W(), 0.12f * H());
    }

    lockBadge = Sprite::create("suo.png");
    if (lockBadge) {
        const Size lamp = toolAt(Lamp)->getContentSize();
        lockBadge->setPosition(0.5f * lamp.width, 0.5f * lamp.height);
        // As a child of the lamp, the badge slides in with it.
        toolAt(Lamp)->addChild(lockBadge, 1);
        if (lockOpen()) lockBadge->setVisible(false);
    }
}

// Returns a reference so that handOver can switch the recipient in place. Any tool other than
// diaper, bottle or toy gets the pacifier's value, so ask only for tools that serve the babies in
// turn.
int& Care::forOf(int tool) {
    switch (tool) {
        case Diaper:
            return diaperFor;
        case Bottle:
            return bottleFor;
        case Toy:
            return toyFor;
        default:
            return pacifierFor;
    }
}

// The cast only lets a const method reuse forOf; the value is read and not changed.
int Care::nextBabyFor(int tool) const { return const_cast<Care*>(this)->forOf(tool); }

const char* Care::pictureFor(int tool, int baby) const {
    switch (tool) {
        case Diaper:
            return baby == Boy ? "niaoku.png" : "niaoku1.png";
        case Bottle:
            return baby == Boy ? "naiping2.png" : "naiping1.png";
        case Toy:
            return baby == Boy ? "wanju2.png" : "wanju1.png";
        default:
            return baby == Boy ? "naizui2.png" : "naizui1.png";
    }
}

// --- the tool sequence -----------------------------------------------------------

void Care::nextTool(int index) {
    // Closes the finished tool and opens the one after it. Bottle leads to spoon, spoon to tissue,
    // and tissue to the second tray; the base class handles the rest. Feeding flags are cleared
    // whichever tool has ended.
    boyFeeding = girlFeeding = false;
    retire(toolAt(index));
    switch (index) {
        case Bottle: {
            // The done flags belong to the current tool, so they start again for both babies. Left
            // set, they would make the spoon's step look finished after its first trip.
            boyDone = girlDone = false;
            WVTouchableSprite* spoon = toolAt(Spoon);
            // The tin and its front were greyed separately, so each is whitened separately. The
            // front is looked up by its tag and may be absent.
            for (Sprite* s : {static_cast<Sprite*>(spoon), milkTin,
                              static_cast<Sprite*>(milkTin->getChildByTag(kTinFrontTag))})
                if (s) s->setColor(kWhite);
            spoon->setTouchEnabled(true);
            playToolAnimation(milkTin);
            return;
        }
        case Spoon: {
            boyDone = girlDone = false;
            toolAt(Tissue)->setTouchEnabled(true);
            // Only the box needs its colour back; the tissue has been white since initToolExtras
            // and is hidden by its opacity.
            tissueBox->setColor(kWhite);
            playToolAnimation(tissueBox);
            return;
        }
        case Tissue:
            secondPageToolsMoveIn();
            return;
        default:
            ORB_CareScene::nextTool(index);
    }
}

void Care::secondPageToolsMoveIn() {
    // The spoon leaves with the tin as its child. A container 200 wide goes to x = -200, which
    // puts it wholly past the left edge.
    for (Sprite* container : {milkTin, tissueBox})
        container->runAction(moveTo(0.3f, {-container->getContentSize().width, container->getPositionY()}));
    for (int tool : {Toy, Pacifier, Blanket})
        toolAt(tool)->runAction(moveTo(0.3f, homePoints[std::size_t(tool)]));
    // The four moves take the same 0.3 s, so one callback on the lamp tells that the whole tray
    // has arrived.
    toolAt(Lamp)->runAction(
        sequence(moveTo(0.3f, homePoints[Lamp]), call([this] { secondPageToolsMoveToDeskCallBack(); })));
}

// The toy's status waits for the end of the slide, so it comes due only when the tray stands
// still.
void Care::secondPageToolsMoveToDeskCallBack() { setToolStatus(true, toolAt(Toy)); }

void Care::newToolCreate(WVTouchableSprite* tool) {
    const Vec2 desk = homePoints[std::size_t(toolIndex(tool))];
    // An earlier move still running would pull against the new one, so it is stopped first. The
    // tool then rises from below the bottom edge: one 80 high starts at y = -80, straight under
    // its desk.
    tool->stopAllActions();
    tool->setVisible(true);
    tool->setRotation(0);
    tool->setPosition(desk.x, -tool->getContentSize().height);
    tool->runAction(sequence(moveTo(0.5f, desk), call([this, tool] { newToolMoveToDesk(tool); })));
}

void Care::newToolMoveToDesk(WVTouchableSprite* tool) {
    // For the diaper and the bottle, this arrival is what ends busy when the other baby was
    // waiting. Touch also returns only now, so a tool cannot be picked up while it rises.
    busy = false;
    tool->setScale(0.8f);
    tool->setTouchEnabled(true);
}

// --- looks -----------------------------------------------------------------------

void Care::lookAgain(int baby) {
    JQAD::logFlurryEvent(baby == Boy ? "boyupdateLook boyDoing= false" : "girlupdateLook girlDoing= false");
    updateLook(baby);
}

void Care::scheduleLookAgain(int baby) {
    // The random wait of 0 to 0.09 s lets the two babies change at slightly different moments when
    // sendHome refreshes both. The key is per baby and shared with smile().
    scheduleOnce([this, baby](float) { lookAgain(baby); }, baby == Boy ? "boyLook" : "girlLook",
                 0.01f * float(sys::lrand48() % 10));
}

void Care::faceStill(int baby, const char* look) {
    Sprite* face = faceOf(baby);
    if (!face) return;
    // Running actions are stopped before the texture is set, so that an animation cannot replace
    // the still picture. Blinking is stopped for the same reason.
    face->stopAllActions();
    face->setTexture(picture(std::string(babyName(baby)) + look));
    stopBlinking(baby);
}

void Care::smile(int baby) {
    faceStill(baby, "_face3.png");
    Audio::get()->playEffect("babylaugh.mp3");
    // The laugh is held for 2 s; without this call the face would stay frozen as faceStill left
    // it.
    scheduleOnce([this, baby](float) { lookAgain(baby); }, baby == Boy ? "boyLook" : "girlLook", 2.0f);
}
