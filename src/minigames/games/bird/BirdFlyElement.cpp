/*
 * Builds the pieces the bird flies past and runs them once a frame. Clouds and scenery sit in the
 * middle layer and are placed anew when they have scrolled out. The other kinds are siblings of
 * the bird in the game layer: they compare their box with the bird's and, when met, act on the
 * bird, the layer and the scene's clock. All reach these through their parent, so a piece does
 * nothing until it has been added.
 */
#include "minigames/games/bird/BirdFlyElement.h"

#include <cmath>
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/node/Animation.h"
#include "engine/platform/Audio.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/bird/Bird.h"
#include "minigames/games/bird/BirdFlyGameLayer.h"
#include "minigames/games/bird/MiniGameBirdFlyScene.h"
#include "shell/DesignGlobals.h"

using namespace engine;
using Kind = BirdFlyElement::Kind;

namespace {

struct KindInfo {
    const char* picture;  // a format for clouds and scenery
    const char* string;   // a balloon's string, or null
    int frames;           // added to the clock when met
    const char* popUp;
    const char* sound;
};

// Rows stand in the order of Kind, since info() indexes by the enum's value. A kind that reaches
// meet() needs a sound and, unless it is the dark cloud, a popUp, as meet() passes both on.
constexpr KindInfo kKinds[] = {
    {.picture = "xin.png",
     .string = nullptr,
     .frames = MiniGameBirdFlyScene::kHeartFrames,
     .popUp = "add3.png",
     .sound = "WhackBoo_time.mp3"},
    {.picture = "qiqiu1.png",
     .string = "xian1.png",
     .frames = MiniGameBirdFlyScene::kWhiteBalloonFrames,
     .popUp = "add1.png",
     .sound = "WhackBoo_normal.mp3"},
    {.picture = "qiqiu2.png",
     .string = "xian2.png",
     .frames = MiniGameBirdFlyScene::kBlackBalloonFrames,
     .popUp = "reduce3.png",
     .sound = "WhackBoo_baohu.mp3"},
    {.picture = "wuyun.png", .string = nullptr, .frames = 0, .popUp = nullptr, .sound = "WhackBoo_boom.mp3"},
    {.picture = "yun%d.png", .string = nullptr, .frames = 0, .popUp = nullptr, .sound = nullptr},
    {.picture = "bj%d.png", .string = nullptr, .frames = 0, .popUp = nullptr, .sound = nullptr},
};

const KindInfo& info(Kind k) { return kKinds[int(k)]; }

// A balloon or a cloud is met only well inside the two boxes; a heart on touch.
constexpr float kLooseMeeting = 0.7f;

}  // namespace

BirdFlyElement* BirdFlyElement::create(Kind kind, int number) {
    return engine::create<BirdFlyElement>(kind, number);
}

// Fails without a picture, so the other methods can use picture_ untested; a missing string is
// just left out. pictureSize() does not count the string, so the bird can pass through it.
bool BirdFlyElement::init(Kind kind, int number) {
    if (!Sprite::init()) return false;
    kind_ = kind;
    char name[32];
    std::snprintf(name, sizeof name, info(kind).picture, number);
    picture_ = Sprite::create(MiniGameUtil::getBirdFlyPath(name));
    if (!picture_) return false;
    if (info(kind).string) {
        Sprite* string = Sprite::create(MiniGameUtil::getBirdFlyPath(info(kind).string));
        if (string) {
            string->setAnchorPoint({0.5f, 1});
            string->setPosition(0, -0.5f * picture_->getContentSize().height);
            addChild(string);
        }
    }
    addChild(picture_);
    return true;
}

Size BirdFlyElement::pictureSize() const { return picture_->getContentSize(); }

void BirdFlyElement::update(float) {
    if (kind_ == Kind::Cloud || kind_ == Kind::Scenery) {
        CloudAndGrassProcess();
        return;
    }
    auto* world = dynamic_cast<BirdFlyGameLayer*>(getParent());
    if (!world || !world->game()) return;
    Bird* bird = world->bird();
    // A struck bird is still Flying while it falls, but its vx is 0. This test then keeps it from
    // meeting anything more, the same dark cloud included.
    if (world->game()->runState() != MiniGameBirdFlyScene::RunState::Playing ||
        bird->state != Bird::State::Flying || !(bird->vx > 0))
        return;

    if (kind_ != Kind::Heart) MoveProcess();

    const float w = pictureSize().width;
    if (getPositionX() < bird->getPositionX() - 0.5f * (w + kMiniGameSizeDevice.width)) {
        removeFromParent();
        return;
    }

    const Size bs = world->birdSize();
    const float dx = std::fabs(bird->getPositionX() - getPositionX());
    const float dy = std::fabs(bird->getPositionY() - getPositionY());
    // Two boxes overlap when their centres are closer than half the summed sizes. With widths 60
    // and 40, hw is 50: a heart is met below 50, a balloon or dark cloud below 35, and the heights
    // must pass the same test.
    const float hw = (w + bs.width) / 2;
    const float hh = (pictureSize().height + bs.height) / 2;
    const float k = kind_ == Kind::Heart ? 1.0f : kLooseMeeting;
    if (dx < k * hw && dy < k * hh) meet();
}

void BirdFlyElement::MoveProcess() {
    auto* world = static_cast<BirdFlyGameLayer*>(getParent());
    const float onScreen = getPositionX() + world->getPositionX();
    // A balloon keeps its height until it is within 1.4 device widths of the left edge, so it does
    // not rise away long before it is seen. Dark clouds have riseSpeed 0 and stay level.
    if (onScreen < 1.4f * kMiniGameSizeDevice.width) setPositionY(getPositionY() + riseSpeed);
}

void BirdFlyElement::meet() {
    auto* world = static_cast<BirdFlyGameLayer*>(getParent());
    MiniGameBirdFlyScene* game = world->game();
    Bird* bird = world->bird();
    const KindInfo& k = info(kind_);
    Audio::get()->playEffect(k.sound);
    if (kind_ == Kind::DarkCloud) {
        world->stopClimbing();
        bird->strike();
        Sprite* flash = Sprite::create(MiniGameUtil::getBirdFlyPath("dian1.png"));
        if (flash) {
            Animation* zap = Animation::create();
            for (const char* f : {"dian1.png", "dian2.png", "dian1.png", "dian2.png"})
                zap->addSpriteFrameWithFileName(MiniGameUtil::getBirdFlyPath(f));
            zap->setDelayPerUnit(0.1f);
            flash->setPosition(bird->getPosition());
            world->addChild(flash, 2);
            flash->runAction(sequence(animate(zap), fadeOut(0.2f)));
        }
        // vy is left alone, so gravity brings the bird down and its own ground check ends the run.
        // The cloud stays in the world.
        bird->vx = 0;
        return;
    }
    if (kind_ != Kind::Heart) bird->vy = dynamicValue(9);
    game->addFrames(k.frames);
    game->popUp(k.popUp, getPosition());
    removeFromParent();
}

void BirdFlyElement::CloudAndGrassProcess() {
    auto* game = dynamic_cast<MiniGameBirdFlyScene*>(getParent() ? getParent()->getParent() : nullptr);
    if (!game || game->runState() != MiniGameBirdFlyScene::RunState::Playing) return;
    if (game->gameLayer()->bird()->state != Bird::State::Flying) return;
    const float onScreen = getPositionX() + getParent()->getPositionX();
    if (onScreen >= -0.5f * pictureSize().width) return;
    const Size d = kMiniGameSizeDevice;
    // The scene holds one cursor for each of the two kinds, so a moved piece goes beyond the last
    // one placed. With a width of 480 and a cursor at 1000, it lands between 1240 and 1480.
    float& cursor = kind_ == Kind::Cloud ? game->nextCloudX() : game->nextSceneryX();
    cursor += float(createRandomInt(int(0.5f * d.width), int(d.width)));
    const float y =
        kind_ == Kind::Cloud ? float(createRandomInt(int(0.4f * d.height), int(0.6f * d.height))) : 0;
    setPosition(cursor, y);
}
