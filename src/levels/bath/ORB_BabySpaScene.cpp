// The bath's tub, twins and tool desk, and what each of its five tools does.
#include "levels/bath/ORB_BabySpaScene.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/node/Animation.h"
#include "engine/node/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Audio.h"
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

constexpr care::LevelInfo kLevel{
    .number = 4,
    .className = "ORB_BabySpaScene",
    .background = "xzbj.png",
    .layerZ = {2, 3, 4, 5, 9, 10},
    .barZ = 8,
    .lockedTool = ORB_BabySpaScene::Talcum,
    .lockPrice = 80,
    .lockKey = keys::kUnlockSpaBodyWash,
    .lockBook = "td_book_030.png",
};

constexpr care::ToolInfo kTools[] = {
    {.picture = "xifashui.png",
     .anchor = {0.120879f, 0.909548f},
     .desk = {0.07f, 0.15f},
     .book = "td_book_026.png",
     .coins = 25,
     .help = "help_021.png"},
    {.picture = "muyulu.png",
     .anchor = {0.127907f, 0.960526f},
     .desk = {0.25f, 0.15f},
     .book = "td_book_027.png",
     .coins = 25,
     .help = "help_022.png"},
    {.picture = "pengtou.png",
     .anchor = {0.177515f, 0.952797f},
     .desk = {0.4f, 0.14f},
     .book = "td_book_028.png",
     .coins = 50,
     .help = "help_023.png",
     .scale = 1.0f,
     .z = 1},
    {.picture = "maojin1.png",
     .anchor = {0.537815f, 0.957219f},
     .desk = {0.65f, 0.11f},
     .book = "td_book_029.png",
     .coins = 100,
     .help = "help_024.png"},
    {.picture = "shuangsf1.png",
     .anchor = {0.5f, 0.5f},
     .desk = {0.85f, 0.1f},
     .book = "td_book_030.png",
     .coins = 200,
     .help = "help_025.png",
     .scale = 1.0f},
};

// Where the water drops lie around each baby's chest.
struct DropOffset {
    float bx, sy;  // offset x = int(bx * b), offset y = int(sy * s)
};
constexpr DropOffset kDropOffsets[ORB_BabySpaScene::kDrops] = {{1, 40},     {0.3f, 0}, {-1, -20},
                                                               {1.1f, -30}, {1, 6},    {-0.85f, 40}};

void showWhole(Sprite* sprite, const std::string& file) {
    if (Sprite* picture = Sprite::create(file)) sprite->setDisplayFrame(picture->displayFrame());
}

Rect around(Vec2 centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}

}  // namespace

ORB_BabySpaScene::ORB_BabySpaScene() : ORB_CareScene(kLevel, kTools) {}

void ORB_BabySpaScene::initBody() {
    const float s = sizeScale;
    tub = Sprite::create("yugang.png");
    if (!tub) tub = Sprite::create();
    tub->setPosition(0.5f * W(), 0.45f * H());
    bodyLayer->addChild(tub);
    bathNode = Node::create();
    bathNode->setAnchorPoint({0, 0});
    bathNode->setPosition(0, 0);
    tub->addChild(bathNode, 1);
    const Size t = tub->getContentSize();
    const float x[2] = {0.33f, 0.67f};
    const Vec2 face[2] = {{76, 223}, {66, 228}};
    for (int baby : {Boy, Girl}) {
        const std::string name = babyName(baby);
        Sprite* body = Sprite::create(name + ".png");
        if (!body) body = Sprite::create();
        body->setAnchorPoint({0.5f, 0});
        body->setPosition(x[baby] * t.width, 0.22f * t.height);
        bathNode->addChild(body, 1);
        Sprite* f = Sprite::create(name + "_face1_1.png");
        if (f) {
            f->setAnchorPoint({0, 0});
            f->setPosition(face[baby].x * s, body->getContentSize().height - face[baby].y * s);
            body->addChild(f, 2);
        }
        (baby == Boy ? boyBody : girlBody) = body;
        (baby == Boy ? boyFace : girlFace) = f;
    }
}

void ORB_BabySpaScene::initToolExtras() {
    shampoo = toolAt(Shampoo);
    bodyWash = toolAt(BodyWash);
    shower = toolAt(Shower);
    towel = toolAt(Towel);
    talcum = toolAt(Talcum);
    toolDesk = Sprite::create("shoushu2.png");
    if (toolDesk) spanWindow(toolDesk, -1);
    talcumDesk = Sprite::create("shuangsf2.png");
    if (!talcumDesk) talcumDesk = Sprite::create();
    talcumDesk->setPosition(homePoints[Talcum]);
    talcumDesk->setScale(0.8f);
    talcumDesk->setColor({50, 50, 50});
    toolLayer->addChild(talcumDesk, 2);
    lockBadge = Sprite::create("suo.png");
    if (lockBadge) {
        const Size d = talcumDesk->getContentSize();
        lockBadge->setPosition(0.5f * d.width, 0.5f * d.height);
        talcumDesk->addChild(lockBadge, 1);
    }
    toolAt(Talcum)->setOpacity(0);
}

bool ORB_BabySpaScene::arrowPoint(int index, int baby, Node*& space, Vec2& point) {
    const float s = sizeScale;
    space = bodyOf(baby);
    switch (index) {
        case Shampoo:
            point = baby == Boy ? Vec2{175 * s, 523 * s} : Vec2{150 * s, 524 * s};
            return true;
        case BodyWash:
        case Talcum:
            point = baby == Boy ? Vec2{158 * s, 260 * s} : Vec2{170 * s, 259 * s};
            return true;
        default:
            return false;
    }
}

void ORB_BabySpaScene::moveTool(int index, WVTouchableSprite* tool) {
    switch (index) {
        case Shampoo:
            moveXiFaShui(tool);
            break;
        case BodyWash:
            moveMuYuLu(tool);
            break;
        case Shower:
            movePenTou(tool);
            break;
        case Towel:
            wipeDrops(tool);
            break;
        case Talcum:
            moveShuangShenFen(tool);
            break;
        default:
            break;
    }
}

// --- shampoo and body wash ---------------------------------------------------

void ORB_BabySpaScene::pourHit(WVTouchableSprite* tool, Size area) {
    const int index = toolIndex(tool);
    if (!toolPending[std::size_t(index)]) return;
    const float s = sizeScale;
    for (int baby : {Boy, Girl}) {
        Sprite* arrow = arrowOf(baby);
        if (!arrow || busy) continue;
        if (!around(arrow->getPosition(), {area.width * s, area.height * s}).contains(tool->getPosition()))
            continue;
        hit(tool, baby, arrow->getPosition() + Vec2{0, 30 * s}, 0.3f);
        return;
    }
}

void ORB_BabySpaScene::moveXiFaShui(WVTouchableSprite* tool) { pourHit(tool, {140, 50}); }
void ORB_BabySpaScene::moveMuYuLu(WVTouchableSprite* tool) { pourHit(tool, {100, 80}); }

void ORB_BabySpaScene::startEffect(int index, WVTouchableSprite* tool) {
    if (index == Shampoo || index == BodyWash) pourOn(tool);
}

void ORB_BabySpaScene::pourOn(WVTouchableSprite* tool) {
    const float s = sizeScale;
    const bool isShampoo = tool == shampoo;
    tool->setRotation(-45);
    Animation* tilt = Animation::create();
    tilt->addSpriteFrameWithFileName(isShampoo ? "xifashui.png" : "muyulu.png");
    tilt->addSpriteFrameWithFileName(isShampoo ? "xifashui1.png" : "muyulu1.png");
    tilt->setDelayPerUnit(0.3f);
    tool->runAction(animate(tilt));

    ORB_Element* blob = ORB_Element::spriteWithFileName(isShampoo ? "xifashui2.png" : "muyulu2.png");
    if (!blob) {
        xiFaShuiEndCallback(nullptr, tool);
        return;
    }
    blob->setAnchorPoint({0.5f, 1});
    blob->setPosition(pointIn(tool, isShampoo ? Vec2{10 * s, 184 * s} : Vec2{10 * s, 136 * s}, bathNode));
    blob->setVisible(false);
    blob->setScale(0.7f);
    bathNode->addChild(blob, isShampoo ? 1 : 3);
    blob->runAction(sequence(delay(0.6f), call([this](Node* n) { delegentDiAnimation(n); }),
                             moveBy(0.3f, {0, 0.5f * blob->getContentSize().height - 30 * s}), fadeOut(0.3f),
                             call([this, tool](Node* n) { xiFaShuiEndCallback(n, tool); })));
}

void ORB_BabySpaScene::delegentDiAnimation(Node* node) {
    if (!node->isVisible()) node->setVisible(true);
}

void ORB_BabySpaScene::xiFaShuiEndCallback(Node* blob, WVTouchableSprite* tool) {
    const bool isShampoo = tool == shampoo;
    if (blob) {
        const int n = int(sys::lrand48() % 3);
        int k = int(sys::lrand48() % 3 + 1);
        const Vec2 b = blob->getPosition();
        for (int i = 0; i < 5 + n; ++i) {
            ORB_Element* bubble =
                ORB_Element::spriteWithFileName(("qx_tool_pp_" + std::to_string(k) + ".png").c_str());
            const float sign = sys::lrand48() % 5 > 2 ? 1.0f : -1.0f;
            if (bubble) {
                const Size size = bubble->getContentSize();
                const float dx = sign * size.width * 0.1f * float(sys::lrand48() % 5);
                const float dy = isShampoo ? -size.height * 0.1f * float(sys::lrand48() % 5)
                                           : sign * size.height * 0.1f * float(sys::lrand48() % 6);
                bubble->setPosition(b + Vec2{dx, dy});
                foamBubbles.push_back(bubble);
                allFoamBubbles.push_back(bubble);
                bathNode->addChild(bubble, 3);
                bubble->setScale(0);
                const float target = (isShampoo ? 0.5f : 0.8f) + 0.01f * float(sys::lrand48() % 40);
                bubble->runAction(sequence(delay(0.1f * float(sys::lrand48() % 8)), scaleTo(0.5f, target)));
            }
            k = int(sys::lrand48() % 3 + 1);
        }
    }
    busy = false;
    tool->setRotation(0);
    tool->runAction(sequence(moveTo(0.3f, homePoints[std::size_t(toolIndex(tool))]),
                             call([this, tool] { toolMoveToDeskCallback(tool); })));
}

void ORB_BabySpaScene::toolMoveToDeskCallback(WVTouchableSprite* tool) {
    const int index = toolIndex(tool);
    if (index == Shampoo || index == BodyWash) {
        // It keeps the size it had in the hand, and the skip stays away until the next drag ends.
        busy = false;
        tool->setTouchEnabled(true);
        doneOf(currentBaby) = true;
        if (boyDone && girlDone) afterMovetooTarget(nullptr, tool);
    } else if (index == Towel) {
        showWhole(tool, "maojin1.png");
        if (!anyDropShown()) tool->setTouchEnabled(false);
    } else if (index == Talcum) {
        tool->setOpacity(0);
        talcumDesk->setTexture(TextureCache::get()->addImage("shuangsf2.png"));
    } else {
        ORB_CareScene::toolMoveToDeskCallback(tool);
    }
}

// --- shower --------------------------------------------------------------------

void ORB_BabySpaScene::closeEyes(int baby) {
    Sprite* face = faceOf(baby);
    if (!face) return;
    face->stopAllActions();
    face->setTexture(TextureCache::get()->addImage(std::string(babyName(baby)) + "_face5_2.png"));
    stopBlinking(baby);
}

void ORB_BabySpaScene::dragStartAfterPrompt(int index, WVTouchableSprite* tool) {
    if (index == Shower) {
        girlCloseEye();
        boyCloseEye();
        showerSoundId = Audio::get()->playEffect("shower.mp3");
        schedule([this](float) { soundLinYuSchedule(); }, "showerSound", 5.0f);
        waterEffect();
        dropsDisAppear();
    } else if (index == Towel) {
        showWhole(tool, "maojin.png");
    } else if (index == Talcum) {
        talcumDesk->stopAllActions();
        talcumDesk->setScale(0.8f);
        shuangshenEffect();
        scheduleOnce([this](float) { playGirlSmile(); }, "girlSmile", 0.1f * float(sys::lrand48() % 3));
        scheduleOnce([this](float) { playBoySmile(); }, "boySmile", 0.1f * float(sys::lrand48() % 3));
        tool->setOpacity(255);
        talcumDesk->setTexture(TextureCache::get()->addImage("shuangsf.png"));
    }
}

void ORB_BabySpaScene::soundLinYuSchedule() { showerSoundId = Audio::get()->playEffect("shower.mp3"); }

void ORB_BabySpaScene::waterEffect() {
    ParticleSystem* spray = ParticleSystem::create("water.plist");
    if (!spray) return;
    const Size size = shower->getContentSize();
    const Vec2 a = shower->getAnchorPoint();
    spray->setPosition(size.width * a.x, size.height * a.y);
    spray->setScale(sizeScale);
    spray->setAutoRemoveOnFinish(true);
    shower->addChild(spray, -1);
}

void ORB_BabySpaScene::movePenTou(WVTouchableSprite* shower) {
    // The hose runs off the bottom edge: the head cannot be lifted higher than it reaches.
    const float highest = shower->getContentSize().height * shower->getAnchorPoint().y;
    if (shower->getPosition().y > highest) shower->setPosition(shower->getPosition().x, highest);
    if (!toolPending[Shower]) return;
    const Vec2 spray = pointIn(toolLayer, shower->getPosition(), bathNode);
    std::vector<ORB_Element*> rinsed;
    for (ORB_Element* bubble : foamBubbles)
        if (bubble->getShow() && bubble->getBoundingBox().contains(spray)) rinsed.push_back(bubble);
    for (ORB_Element* bubble : rinsed) {
        bubble->setShow(false);
        Ref<ORB_Element> keep(bubble);
        foamBubbles.eraseObject(bubble);
        bubble->runAction(sequence(scaleTo(0.3f, 0), call([this](Node* n) {
                                       if (foamBubbles.empty()) afterMovetooTarget(n, toolAt(Shower));
                                   })));
    }
}

// --- drops and towel -----------------------------------------------------------

ORB_Element* ORB_BabySpaScene::dropAt(int i) const {
    return dynamic_cast<ORB_Element*>(bathNode->getChildByTag(dropTagBase + i));
}

bool ORB_BabySpaScene::anyDropShown() const {
    if (dropTagBase == 0) return false;
    for (int i = 0; i < kDrops; ++i)
        if (ORB_Element* d = dropAt(i); d && d->getShow()) return true;
    return false;
}

void ORB_BabySpaScene::dropsAppears() {
    const float s = sizeScale;
    if (dropTagBase)
        for (int i = 0; i < kDrops; ++i)
            if (Node* old = bathNode->getChildByTag(dropTagBase + i)) old->removeFromParent();
    dropTagBase = 1000;
    const int b = int(30 * s);
    for (int i = 0; i < kDrops; ++i) {
        const int baby = i < 3 ? Boy : Girl;
        const Vec2 base =
            pointIn(bodyOf(baby), baby == Boy ? Vec2{158 * s, 250 * s} : Vec2{166 * s, 242 * s}, bathNode);
        ORB_Element* drop = ORB_Element::spriteWithFileName(
            ("shui" + std::to_string(sys::lrand48() % 2 + 1) + ".png").c_str());
        if (!drop) continue;
        drop->setScale(1 + 0.1f * float(sys::lrand48() % 4));
        const DropOffset o = kDropOffsets[i];
        drop->setPosition(base + Vec2{float(int(o.bx * float(b))), float(int(o.sy * s))});
        drop->setOpacity(0);
        bathNode->addChild(drop, 6, dropTagBase + i);
        drop->runAction(spawn(fadeIn(0.8f), moveBy(0.8f, {0, -3})));
    }
}

void ORB_BabySpaScene::dropsDisAppear() {
    if (!dropTagBase) return;
    for (int i = 0; i < kDrops; ++i) {
        ORB_Element* drop = dropAt(i);
        if (!drop || !drop->getShow()) continue;
        drop->setShow(false);
        drop->stopAllActions();
        drop->runAction(fadeOut(0.3f));
    }
}

void ORB_BabySpaScene::wipeDrops(WVTouchableSprite* towel) {
    if (!dropTagBase) return;
    const Vec2 at = pointIn(toolLayer, towel->getPosition(), bathNode);
    for (int i = 0; i < kDrops; ++i) {
        ORB_Element* drop = dropAt(i);
        if (!drop || !drop->getShow() || !drop->getBoundingBox().contains(at)) continue;
        drop->setShow(false);
        drop->stopAllActions();
        drop->runAction(sequence(fadeOut(0.3f), call([this](Node* n) { dropsFadeOutCallBack(n); })));
    }
}

void ORB_BabySpaScene::dropsFadeOutCallBack(Node*) {
    if (!anyDropShown() && toolPending[Towel]) afterMovetooTarget(nullptr, toolAt(Towel));
}

// --- talcum --------------------------------------------------------------------

void ORB_BabySpaScene::shuangshenEffect() {
    talcumParticle = ParticleSystem::create("shuangshenfen.plist");
    if (!talcumParticle) return;
    const Size size = talcum->getContentSize();
    talcumParticle->setPosition(0.5f * size.width, 0.55f * size.height);
    talcumParticle->setAutoRemoveOnFinish(true);
    talcum->addChild(talcumParticle, -1);
}

void ORB_BabySpaScene::smile(int baby) {
    Sprite* face = faceOf(baby);
    if (!face) return;
    face->stopAllActions();
    stopBlinking(baby);
    face->setTexture(TextureCache::get()->addImage(std::string(babyName(baby)) + "_face3.png"));
    if (baby == Boy) {
        scheduleBoySmileSound();
        schedule([this](float) { scheduleBoySmileSound(); }, "boyLaugh", 2.0f);
    } else {
        scheduleGirlSmileSound();
        schedule([this](float) { scheduleGirlSmileSound(); }, "girlLaugh", 2.0f);
    }
}

void ORB_BabySpaScene::scheduleBoySmileSound() {
    boyLaughSoundId = Audio::get()->playEffect("babylaugh.mp3");
}
void ORB_BabySpaScene::scheduleGirlSmileSound() {
    girlLaughSoundId = Audio::get()->playEffect("babylaugh.mp3");
}

void ORB_BabySpaScene::stopLaughing() {
    Audio::get()->stopEffect(boyLaughSoundId);
    Audio::get()->stopEffect(girlLaughSoundId);
    unschedule("boyLaugh");
    unschedule("girlLaugh");
    unschedule("boySmile");
    unschedule("girlSmile");
}

void ORB_BabySpaScene::moveShuangShenFen(WVTouchableSprite* talcum) {
    if (!toolPending[Talcum]) return;
    const float s = sizeScale;
    for (int baby : {Boy, Girl}) {
        Sprite* arrow = arrowOf(baby);
        if (!arrow || busy) continue;
        if (!around(arrow->getPosition(), {120 * s, 120 * s}).contains(talcum->getPosition())) continue;
        currentBaby = baby;
        doneOf(baby) = true;
        arrow->removeFromParent();
        (baby == Boy ? boyArrow : girlArrow) = nullptr;
        removeIconPicture();
        if (doneOf(baby == Boy ? Girl : Boy)) {
            changePrompt();
            if (toolBook) toolBook->setBookIsOpen(false);
            if (topBar) topBar->setAllButtonTouchEnable(false);
        }
    }
}

// --- the way home --------------------------------------------------------------

void ORB_BabySpaScene::sendHome(int index, WVTouchableSprite* tool) {
    const Vec2 home = homePoints[std::size_t(index)];
    switch (index) {
        case Shower:
            unschedule("showerSound");
            Audio::get()->stopEffect(showerSoundId);
            tool->removeAllChildrenWithCleanup(true);
            scheduleOnce([this](float) { boyupdateLook(); }, "boyLook", 0.01f * float(sys::lrand48() % 10));
            scheduleOnce([this](float) { girlupdateLook(); }, "girlLook", 0.01f * float(sys::lrand48() % 10));
            dropsAppears();
            tool->runAction(moveTo(0.3f, home));
            if (foamBubbles.empty()) tool->setTouchEnabled(false);
            return;
        case Towel:
            tool->runAction(
                sequence(moveTo(0.3f, home), call([this, tool] { toolMoveToDeskCallback(tool); })));
            return;
        case Talcum:
            stopLaughing();
            boyupdateLook();
            girlupdateLook();
            if (talcumParticle) {
                talcumParticle->removeFromParent();
                talcumParticle = nullptr;
            }
            if (boyDone && girlDone) afterMovetooTarget(nullptr, tool);
            tool->runAction(
                sequence(moveTo(0.3f, home), call([this, tool] { toolMoveToDeskCallback(tool); })));
            return;
        default:
            tool->runAction(moveTo(0.3f, home));
    }
}
