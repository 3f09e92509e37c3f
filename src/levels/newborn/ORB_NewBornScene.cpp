// The delivery room's table, its mother and tool desk, the drag protocol with
// its help pictures and prompts, the towel's lock and the level's end.
#include "levels/newborn/ORB_NewBornScene.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Store.h"
#include "engine/render/Texture2D.h"
#include "frame/dialogs/YL_UnlockToolDialog.h"
#include "frame/end/YL_Congratulations.h"
#include "kit/Utilities.h"
#include "shell/DesignGlobals.h"
#include "shell/JQAD.h"
#include "shell/StoredKeys.h"

using namespace engine;
using care::Boy;
using care::Girl;
using care::kGrey;
using care::kWhite;
using NB = ORB_NewBornScene;

namespace {

// The price of 40 and the book picture are written out again where ccTouchesBegan opens the
// dialog, so a change here has to be made there too.
constexpr care::LevelInfo kLevel{
    .number = 2,
    .className = "ORB_NewBornScene",
    .background = "chanfang.png",
    .layerZ = {2, 3, 4, 5, 14, 10},
    .barZ = 13,
    .lockedTool = -1,  // the towel's lock is the level's own
    .lockPrice = 40,
    .lockKey = keys::kUnlockBathTowel,
    .lockBook = "td_book_018.png",
    .newBornEnd = true,
    .giftLeft = true,
};

// clampLanded writes the same fractions out for the boy's clamp. They must stay equal, or the two
// clamps would hang differently from the finger and land at different spots on the cords.
constexpr Vec2 kClampAnchor{116.0f / 149, 2.0f / 3};

// The desk is where a tool goes back after a miss; the second group is made off
// the right edge and slides in when the twins arrive.
constexpr care::ToolInfo kTools[] = {
    {.picture = "bchaoyao.png",
     .anchor = {0.5f, 207.0f / 215},
     .desk = {0.14f, 0.17f},
     .book = "td_book_010.png",
     .coins = 10,
     .help = "help_08.png",
     .z = 1},
    {.picture = "bichaoyi.png",
     .anchor = {63.0f / 125, 461.0f / 463},
     .desk = {0.35f, 0.13f},
     .book = "td_book_011.png",
     .coins = 10,
     .help = "help_010.png",
     .z = 1},
    {.picture = "xindiantubao1.png",
     .anchor = {217.0f / 305, 360.0f / 383},
     .desk = {0.65f, 0.13f},
     .book = "td_book_012.png",
     .coins = 10,
     .help = "help_011.png",
     .scale = 1.0f,
     .z = 1},
    {.picture = "yangqizhao.png",
     .anchor = {2.0f / 37, 76.0f / 83},
     .desk = {0.86f, 0.13f},
     .book = "td_book_013.png",
     .coins = 10,
     .help = "help_012.png",
     .scale = 1.0f,
     .z = 1},
    {.picture = "qidaijia2.png",
     .anchor = kClampAnchor,
     .desk = {0.2f, 0.1f},
     .book = "td_book_014.png",
     .coins = 10,
     .help = "help_013.png",
     .scale = 1.0f,
     .z = 13},
    {.picture = "qidaijian1.png",
     .anchor = {0.5f, 1},
     .desk = {0.4f, 0.13f},
     .book = "td_book_015.png",
     .coins = 20,
     .help = "help_014.png",
     .z = 14},
    {.picture = "qidaitie.png",
     .anchor = {0.5f, 0.5f},
     .desk = {0.6f, 0.1f},
     .book = "td_book_017.png",
     .coins = 30,
     .help = "help_033.png",
     .z = 13},
    {.picture = "baomaoj2.png",
     .anchor = {0.5f, 0.5f},
     .desk = {0.86f, 0.08f},
     .book = "td_book_018.png",
     .coins = 100,
     .help = "help_015.png",
     .z = 13},
};

// Where the second group waits off the right edge at set-up (y as a fraction of H).
constexpr float kWaitingY[] = {0, 0, 0, 0, 0.13f, 0.1f, 0.12f, 0.12f};

}  // namespace

// toolAt(Gel) and kTools[Clamp] use the same numbers, so the rows of kTools must stand in the
// order of the tool ids.
NB::ORB_NewBornScene() : ORB_CareScene(kLevel, kTools) {}

// The base init has to come first, since it sets up what is changed here. The scene's own touch is
// switched off and comes on for steps that need a tap on the scene, such as the cut in
// scissorsLanded.
bool NB::init() {
    if (!ORB_CareScene::init()) return false;
    // The twins blink their own way, once they are wrapped.
    stopBlinking(Boy);
    // towelDone starts the girlWink and boyWink timers in place of this blinking.
    stopBlinking(Girl);
    setTouchEnabled(false);
    return true;
}

// Builds the mother from a body and three parts laid on it. A missing picture is replaced by an
// empty sprite, because later code uses motherBody without a null check.
void NB::initBody() {
    const float s = sizeScale;
    motherNode = Node::create();
    motherNode->setAnchorPoint({0, 0});
    motherNode->setPosition(0, 0);
    bodyLayer->addChild(motherNode, 1);
    motherBody = Sprite::create("mum_body_1.png");
    if (!motherBody) motherBody = Sprite::create();
    motherBody->setAnchorPoint({0.5f, 0});
    motherBody->setPosition(0.5f * W(), -0.1f * H());
    motherNode->addChild(motherBody, 1);
    // The parts are measured down from the top of the body, while y counts upwards. With a body
    // 900 high and s = 1, the face's lower edge sits at 900 - 335 = 565.
    const float B = motherBody->getContentSize().height;
    auto part = [&](const char* file, Vec2 at, int z) {
        Sprite* p = Sprite::create(file);
        if (!p) p = Sprite::create();
        p->setAnchorPoint({0, 0});
        p->setPosition(at);
        motherBody->addChild(p, z);
        return p;
    };
    motherFace = part("mum_face2_1.png", {227 * s, B - 335 * s}, 2);
    motherHat = part("maozi.png", {193 * s, B - 249 * s}, 1);
    motherGown = part("mum_yy_0.png", {214 * s, B - 494 * s}, 1);
    if (Sprite* sheet = Sprite::create("bz.png")) {
        sheet->setAnchorPoint({0.5f, 0});
        sheet->setPosition(0.5f * W(), -0.17f * H());
        // At z 2 the sheet covers the mother, who is at z 1, while the table in initToolExtras
        // goes behind her at 0.
        bodyLayer->addChild(sheet, 2);
    }
}

void NB::initToolExtras() {
    if (Sprite* table = Sprite::create("yz.png")) {
        table->setAnchorPoint({0.5f, 0});
        table->setPosition(0.5f * W(), 0.05f * H());
        bodyLayer->addChild(table, 0);
    }
    toolTray = Sprite::create("shoushu2.png");
    if (!toolTray) toolTray = Sprite::create();
    toolTray->setAnchorPoint({0.5f, 0});
    toolTray->setPosition(0.5f * W(), -0.05f * H());
    toolTray->setScaleX(1.2f);
    toolLayer->addChild(toolTray, 0);

    // The handlers tell tools apart by comparing these pointers, so they must be set before the
    // first drag.
    gelTool = toolAt(Gel);
    probeTool = toolAt(Probe);
    ecgTool = toolAt(Ecg);
    maskTool = toolAt(Mask);
    clampTool1 = heldClamp1 = toolAt(Clamp);
    scissorsTool = heldScissors = toolAt(Scissors);
    patchTool1 = heldPatch1 = toolAt(Patch);
    towelTool1 = heldTowel1 = toolAt(Towel);
    // Parks everything from Clamp to Towel off the right edge. The loop relies on those ids
    // following one another without a gap.
    for (int t = Clamp; t <= Towel; ++t) toolAt(t)->setPosition(1.3f * W(), kWaitingY[t] * H());
    clampTool1->setTouchEnabled(true);
    clampTool1->setColor(kWhite);

    scissorsBlade = Sprite::create("qidaijian2.png");
    if (!scissorsBlade) scissorsBlade = Sprite::create();
    const Size sc = scissorsTool->getContentSize();
    scissorsBlade->setPosition(0.5f * sc.width, 0.5f * sc.height);
    // The blade is a sprite of its own and is tinted separately. makeCopy uses the same grey for a
    // tool that cannot be used yet.
    scissorsBlade->setColor(kGrey);
    scissorsTool->addChild(scissorsBlade, -1);

    // The badge may be null when its picture is missing, so it is tested wherever it is used.
    lockBadge = Sprite::create("suo.png");
    if (lockBadge) {
        const Size t = towelTool1->getContentSize();
        lockBadge->setPosition(0.5f * t.width, 0.7f * t.height);
        towelTool1->addChild(lockBadge, 1);
    }
    // Gives the flags their full length; onEnter compares the size before it reads one.
    placed.assign(kPlacements, false);

    playTongKuAnimation();
    const Size window = Director::get()->getWinSize();
    dimOverlay = Sprite::create("black.png");
    if (!dimOverlay) dimOverlay = Sprite::create();
    dimOverlay->setAnchorPoint({0, 0});
    dimOverlay->setPosition(0, 0);
    const Size d = dimOverlay->getContentSize();
    // An empty sprite has no size, and dividing by it would give a useless scale. A picture 100
    // wide in a window 1000 wide is stretched ten times.
    if (d.width > 0 && d.height > 0) {
        dimOverlay->setScaleX(window.width / d.width);
        dimOverlay->setScaleY(window.height / d.height);
    }
    dimOverlay->setOpacity(0);
    // At z 11 the overlay lies above the first four tools (z 1) and below the clamps, scissors,
    // patches and towels (z 13 and 14), which stay bright when it is made visible.
    toolLayer->addChild(dimOverlay, 11);
}

// --- drag protocol -----------------------------------------------------------

const char* NB::helpOf(const WVTouchableSprite* tool) const {
    // The boy's clamp, patch and towel are not in the tool list, so they borrow the help of the
    // first ones. A tool found nowhere gives null, and replaceIconPicture then shows nothing.
    if (tool == clampTool2) return kTools[Clamp].help;
    if (tool == patchTool2) return kTools[Patch].help;
    if (tool == towelTool2) return kTools[Towel].help;
    const int i = toolIndex(tool);
    return i < 0 ? nullptr : kTools[i].help;
}

void NB::replaceIconPicture(WVTouchableSprite* tool) {
    // The old picture goes first, even when the new tool has none, so that at most one is up.
    removeIconPicture();
    const char* help = helpOf(tool);
    if (!help) return;
    helpPicture = Sprite::create(help);
    if (!helpPicture) return;
    const Size s = helpPicture->getContentSize();
    const float strip = adStrip ? adStrip->getContentSize().height : 0;
    helpPicture->setScale(0);
    helpPicture->setOpacity(0);
    // The picture's centre is 1.2 of its height below the ad strip. With a strip of 50 and a
    // picture 200 high that is H - 290, leaving a gap of 140 between strip and picture.
    helpPicture->setPosition(W() - 0.5f * s.width, H() - strip - 1.2f * s.height);
    stripLayer->addChild(helpPicture, 7);
    helpPicture->runAction(spawn(scaleTo(0.3f, 1.0f), fadeIn(0.3f)));
}

// Starts a drag: help picture, arrow for a step not yet done, and no skip button. The gel leaves
// early and so keeps its scale, its running actions and the button.
void NB::didStartMovingSprite(WVTouchableSprite* tool) {
    replaceIconPicture(tool);
    if (tool == gelTool) {
        if (!placed[GelOn]) showPrompt(GelArrow);
        return;
    }
    // The tool may still be sliding back to the desk after a miss, and that move would pull
    // against the finger.
    tool->stopAllActions();
    tool->setScale(1.0f);
    if (tool == probeTool && !placed[ProbeOn]) showPrompt(ProbeArrow);
    if (tool == ecgTool && !placed[PadsOn]) {
        showPrompt(EcgArrow);
        // The pads wear another picture only while dragged; didEndMovingSprite or monitorDone puts
        // the desk picture back.
        setPicture(ecgTool, "xindiantubaobao.png");
    }
    if (tool == maskTool && !placed[MaskOn]) showPrompt(MaskArrow);
    if (tool == clampTool1 && !placed[GirlClamped]) showPrompt(GirlClampArrow);
    if (tool == clampTool2 && !placed[BoyClamped]) showPrompt(BoyClampArrow);
    if (tool == scissorsTool && !placed[SecondCut]) showPrompt(ScissorsArrow);
    if (tool == patchTool1) {
        // showPrompt does nothing while its slot is taken, and this slot is shared with the boy's
        // patch. Emptying it first makes sure that the girl's arrow appears.
        changePrompt(GirlPatchArrow);
        showPrompt(GirlPatchArrow);
    }
    if (tool == patchTool2) showPrompt(BoyPatchArrow);
    if (tool == towelTool1) {
        changePrompt(GirlTowelArrow);
        showPrompt(GirlTowelArrow);
    }
    if (tool == towelTool2) showPrompt(BoyTowelArrow);
    if (topBar) topBar->showSkipButton(false);
}

void NB::didMoveSprite(WVTouchableSprite* tool) {
    if (tool == gelTool)
        moveBultrasoundLiquid();
    else if (tool == probeTool)
        moveBchaoyiSp();
    else if (tool == ecgTool)
        moveCardiogram();
    else if (tool == maskTool)
        moveOxygenMask();
    else if (tool == clampTool1 || tool == clampTool2)
        moveForcepSp(tool);
    else if (tool == scissorsTool)
        moveScissorSp();
    else if (tool == patchTool1 || tool == patchTool2)
        moveEtamineSp(tool);
    else if (tool == towelTool1 || tool == towelTool2)
        moveBathTowelSp(tool);
}

// Handles a release: the arrow goes and the tool slides back to its desk place. The boy's copies
// have no index of their own, so their place is worked out from the first tool's row; an unknown
// tool only loses the help picture.
void NB::didEndMovingSprite(WVTouchableSprite* tool) {
    removeIconPicture();
    Vec2 desk;
    if (tool == clampTool2)
        desk = {kTools[Clamp].desk.x * W(), kTools[Clamp].desk.y * H()};
    else if (tool == patchTool2)
        desk = {kTools[Patch].desk.x * W(), kTools[Patch].desk.y * H()};
    else if (tool == towelTool2)
        desk = {kTools[Towel].desk.x * W(), kTools[Towel].desk.y * H()};
    else if (const int i = toolIndex(tool); i >= 0)
        desk = homePoint(i);
    else
        return;
    if (tool == gelTool) {
        tool->setScale(0.8f);
        changePrompt(GelArrow);
    } else if (tool == probeTool) {
        tool->setScale(0.8f);
        changePrompt(ProbeArrow);
    } else if (tool == ecgTool) {
        setPicture(ecgTool, "xindiantubao1.png");
    } else if (tool == clampTool1) {
        changePrompt(GirlClampArrow);
    } else if (tool == clampTool2) {
        changePrompt(BoyClampArrow);
    } else if (tool == scissorsTool) {
        changePrompt(ScissorsArrow);
        tool->setScale(0.8f);
    } else if (tool == patchTool1 || tool == patchTool2) {
        // Takes down whichever patch arrow is up, since slotOf gives both babies the same slot.
        changePrompt(GirlPatchArrow);
        tool->setScale(0.8f);
    } else if (tool == towelTool1 || tool == towelTool2) {
        changePrompt(GirlTowelArrow);
        tool->setScale(0.8f);
    }
    tool->runAction(moveTo(0.3f, desk));
    if (topBar) topBar->showSkipButton(true);
}

// --- prompts -----------------------------------------------------------------

int NB::slotOf(int id) {
    // Maps a prompt id to its place in prompts. Ids up to BoyClampArrow are their own slot, except
    // that the boy's patch and towel arrows use the girl's. A new id above BoyClampArrow without a
    // case would land in slot 9 and collide with the hand.
    switch (id) {
        case BoyPatchArrow:
            return GirlPatchArrow;
        case BoyTowelArrow:
            return GirlTowelArrow;
        case GelHand:
            return 9;
        case CutTap:
            return 10;
        default:
            return id >= 0 && id <= BoyClampArrow ? id : 9;
    }
}

// Null means that the prompt is not up, which the move handlers use as their test. For a shared
// slot it may be the other baby's arrow.
Sprite* NB::promptAt(int id) const { return prompts[std::size_t(slotOf(id))]; }

// Puts up a prompt unless its slot is already taken, so repeated calls are harmless. Each case
// gives a parent and a point in that parent's space. When the parent is still null, as the cords
// and babies are before they exist, nothing is shown and the slot stays empty.
void NB::showPrompt(int id) {
    Sprite*& p = slot(id);
    if (p) return;
    const float s = sizeScale;
    Node* parent = nullptr;
    Vec2 at;
    Vec2 anchor{0, 0};
    switch (id) {
        case GelArrow:
        case GelHand:
            parent = motherBody;
            at = {320 * s, 426 * s};
            break;
        case ProbeArrow: {
            parent = motherBody;
            const Size m = motherBody->getContentSize();
            at = {0.5f * m.width, 0.5f * m.height};
            break;
        }
        case EcgArrow: {
            parent = motherBody;
            const Size m = motherBody->getContentSize();
            at = {0.5f * m.width, 0.43f * m.height};
            break;
        }
        case MaskArrow:
            parent = motherBody;
            at = {356 * s, 656 * s};
            break;
        case GirlClampArrow:
            parent = girlCord;
            at = {15 * s, 285 * s};
            break;
        case BoyClampArrow:
            parent = boyCord;
            at = {60 * s, 285 * s};
            break;
        case ScissorsArrow:
            // Placed in toolLayer and not on the cord, because moveScissorSp compares the boxes of
            // arrow and scissors directly. cutCount picks the cord.
            parent = toolLayer;
            if (cutCount == 0 && girlCord)
                at = pointIn(girlCord, {44 * s, 245 * s}, toolLayer);
            else if (boyCord)
                at = pointIn(boyCord, {38 * s, 260 * s}, toolLayer);
            break;
        case CutTap:
            parent = scissorsTool;
            at = {114 * s, 18 * s};
            break;
        case GirlPatchArrow:
            parent = girlBody;
            // The other arrows have their lower left corner on the point. This one has its lower
            // right corner there and so reaches out to the left.
            anchor = {1, 0};
            if (girlBody) at = {158 * s, girlBody->getContentSize().height - 316 * s};
            break;
        case BoyPatchArrow:
            parent = boyBody;
            if (boyBody && boyCord)
                at = {95 * s + boyCord->getContentSize().width, boyBody->getContentSize().height - 316 * s};
            break;
        case GirlTowelArrow:
        case BoyTowelArrow: {
            parent = id == GirlTowelArrow ? girlBody : boyBody;
            if (parent) at = {0.5f * parent->getContentSize().width, 0.5f * parent->getContentSize().height};
            break;
        }
        default:
            return;
    }
    if (!parent) return;
    // The hand does not blink but sways. With s = 1 it goes to 290, 320 and 350 and then straight
    // back to 290, and it leaves before the arrow code below.
    if (id == GelHand) {
        p = Sprite::create("shou.png");
        if (!p) return;
        p->setRotation(-30);
        p->setPosition(at);
        parent->addChild(p, 35);
        p->runAction(
            repeatForever(sequence(moveTo(0.3f, {320 * s - 30 * s, at.y}), moveTo(0.3f, {320 * s, at.y}),
                                   moveTo(0.3f, {320 * s + 30 * s, at.y}))));
        return;
    }
    p = Sprite::create("ui_jt.png");
    if (!p) return;
    p->setAnchorPoint(anchor);
    p->setPosition(at);
    p->setOpacity(0);
    parent->addChild(p, 30);
    // One blink lasts 0.3 + 0.1 + 0.5 + 0.1 = 1 second.
    p->runAction(repeatForever(sequence(fadeIn(0.3f), delay(0.1f), fadeOut(0.5f), delay(0.1f))));
}

// Takes a prompt down; despite the name it puts up no other. The slot is a plain pointer, so it
// must be cleared once the sprite has been removed, and a prompt should be taken down before its
// parent's children are.
void NB::changePrompt(int id) {
    Sprite*& p = slot(id);
    if (p) p->removeFromParent();
    p = nullptr;
}

// Tests a single point. getBoundingBox is given in the space of the prompt's parent, so p is
// converted from its own node first. No prompt means false, which keeps a landed tool from landing
// again.
bool NB::promptHolds(int id, Node* from, Vec2 p) {
    Sprite* prompt = promptAt(id);
    if (!prompt || !prompt->getParent()) return false;
    return prompt->getBoundingBox().contains(pointIn(from, p, prompt->getParent()));
}

// Tests a whole box instead of a point. The offset gives the box's lower left corner in fractions
// of the tool's size: {-0.5, -0.5} centres it on the position. The size is the unscaled one.
bool NB::promptMeets(int id, WVTouchableSprite* tool, Vec2 offset) {
    Sprite* prompt = promptAt(id);
    if (!prompt || !prompt->getParent()) return false;
    const Vec2 at = pointIn(tool->getParent(), tool->getPosition(), prompt->getParent());
    const Size size = tool->getContentSize();
    const Rect rect{at.x + offset.x * size.width, at.y + offset.y * size.height, size.width, size.height};
    return rect.intersects(prompt->getBoundingBox());
}

// Moves a node to another parent without a jump on the screen. Only the position is converted;
// rotation and scale now count from the new parent, so callers set them again where they matter.
void NB::reparent(Node* node, Node* to, int z) {
    if (!node || !to) return;
    // Holds the node between the two parents, since leaving the old one could otherwise free it.
    // Removing without cleanup keeps its actions alive.
    const Ref<Node> keep(node);
    const Vec2 world =
        node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
    if (node->getParent()) node->removeFromParentAndCleanup(false);
    to->addChild(node, z);
    node->setPosition(to->convertToNodeSpace(world));
}

// A missing file leaves the old picture standing. The rectangle has to follow the texture, or a
// picture of another size would be cropped or padded to the old one; the content size may change
// with it, so read that afterwards.
void NB::setPicture(Sprite* sprite, const char* file) {
    Texture2D* texture = TextureCache::get()->addImage(file);
    if (!sprite || !texture) return;
    sprite->setTexture(texture);
    const Size size = texture->contentSize();
    sprite->setTextureRect({0, 0, size.width, size.height});
}

// Makes the boy's clamp, patch or towel and never returns null, as an empty sprite stands in for a
// missing picture. Setting the delegate is what brings its drags to the handlers in this class.
WVTouchableSprite* NB::makeCopy(const char* picture, Vec2 anchor, Vec2 at, float scale, bool touchable) {
    WVTouchableSprite* copy = WVTouchableSprite::spriteWithFileName(picture);
    if (!copy) copy = static_cast<WVTouchableSprite*>(engine::create<WVTouchableSprite>());
    copy->setDelegate(this);
    copy->setAnchorPoint(anchor);
    copy->setTouchEnabled(touchable);
    copy->setColor(touchable ? kWhite : kGrey);
    copy->setPosition(at);
    copy->setScale(scale);
    toolLayer->addChild(copy, 13);
    return copy;
}

// --- the lock ----------------------------------------------------------------

void NB::ccTouchesBegan(const std::vector<Touch*>& touches) {
    if (touches.empty()) return;
    const Vec2 inTools = KXUtilities::getLocationByTouchesInNode(touches, toolLayer);
    // The hand is a child of motherBody, so the tap is converted into that space. The gel must
    // already be on.
    if (Sprite* hand = promptAt(GelHand);
        hand && placed[GelOn] && hand->getParent() &&
        hand->getBoundingBox().contains(pointIn(toolLayer, inTools, motherBody)))
        tapGel();
    // Both babies must be clamped before either cord can be cut, and the tap must hit the scissors
    // while their prompt is up.
    if (placed[GirlClamped] && placed[BoyClamped] && promptAt(CutTap) &&
        scissorsTool->getBoundingBox().contains(inTools))
        cut();
    // A tap on the locked towel opens the purchase dialog. The box is compared in the space of the
    // towel's own parent, since that parent changes when the towel lands.
    if (towelTool1->getParent() && !lockOpen()) {
        const Vec2 p = KXUtilities::getLocationByTouchesInNode(touches, towelTool1->getParent());
        if (towelTool1->getBoundingBox().contains(p)) {
            YL_UnlockToolDialog* dialog = YL_UnlockToolDialog::create(40, "td_book_018.png", 0, "");
            if (!dialog) return;
            dialog->setToolPurchaseDelegate(this);
            Director::get()->getRunningScene()->addChild(dialog, economy::kUnlockToolDialogZ);
        }
    }
}

void NB::onToolPurchaseSucceeded(int) {
    if (lockBadge) lockBadge->setVisible(false);
    // Buying early only opens the lock. The towel can be dragged once the boy has his patch too,
    // and not again after it has landed.
    if (placed[BoyPatched] && !towelLanded1) towelTool1->setTouchEnabled(true);
    Store::get()->setBool(keys::kUnlockBathTowel, true);
    // Written out at once, so that the purchase is not lost if the game is closed soon after.
    Store::get()->flush();
    NotificationCenter::get()->postNotification(notes::kCoinsChanged);
}

void NB::onEnter() {
    KXIAPScene::onEnter();
    JQAD::showInmobi();
    // Entering can happen again, for instance on the return from the scan, so the badge and the
    // towel are brought into line with the lock each time.
    if (!lockOpen()) return;
    if (lockBadge) lockBadge->setVisible(false);
    if (placed.size() == kPlacements && placed[BoyPatched] && !towelLanded1)
        towelTool1->setTouchEnabled(true);
}

// --- the end -----------------------------------------------------------------

void NB::onToolBarClickNextCoins() {
    // Set before the base handler is called, so that whatever it starts already finds the level
    // finished. The skip handler below keeps the same order.
    finished = true;
    ORB_CareScene::onToolBarClickNextCoins();
}

void NB::onToolBarClickSkipCoins() {
    finished = true;
    ORB_CareScene::onToolBarClickSkipCoins();
}
