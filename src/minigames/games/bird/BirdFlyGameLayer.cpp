/*
 * Sets up the flying world and, during play, makes new pieces ahead of the bird and turns a held
 * finger into climbing. Distance drives the making: once the bird passes nextSpawnX_, a group is
 * drawn from the odds of the band it has reached, and nextSpawnX_ moves on. The touch handlers
 * just set holding_, which update() reads on the next frame. The bird clears it at the ceiling,
 * and stopClimbing() shuts it off for good.
 */
#include "minigames/games/bird/BirdFlyGameLayer.h"

#include "engine/app/Director.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Random.h"
#include "engine/render/Texture2D.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/bird/Bird.h"
#include "minigames/games/bird/BirdFlyElement.h"
#include "minigames/games/bird/BirdFollow.h"
#include "minigames/games/bird/MiniGameBirdFlyScene.h"
#include "shell/DesignGlobals.h"

using namespace engine;
using Kind = BirdFlyElement::Kind;

namespace {

// A group: its kind and how many of it, drawn inclusive.
struct Group {
    Kind kind;
    int least, most;
};
constexpr Group kHearts{Kind::Heart, 1, 2};
constexpr Group kWhites{Kind::WhiteBalloon, 2, 5};
constexpr Group kBlacks{Kind::BlackBalloon, 2, 3};
constexpr Group kClouds{Kind::DarkCloud, 2, 5};

// Which group a draw of 1 to 99 makes, band by band: the first row whose upper
// bound the draw does not pass.
struct Odds {
    int upTo;
    Group group;
};
// A draw of 45 passes 20 and 40 but not 60, so here it makes black balloons. The bounds must rise,
// and the last must be 99 so that each draw finds a row.
constexpr Odds kBand3[] = {{20, kHearts}, {40, kWhites}, {60, kBlacks}, {99, kClouds}};
constexpr Odds kBand2[] = {{25, kHearts}, {50, kWhites}, {99, kBlacks}};
constexpr Odds kBand1[] = {{40, kHearts}, {99, kWhites}};

template <std::size_t N>
Group pick(const Odds (&odds)[N]) {
    const int r = createRandomInt(1, 99);
    for (const Odds& o : odds)
        if (r <= o.upTo) return o.group;
    return odds[N - 1].group;
}

}  // namespace

BirdFlyGameLayer* BirdFlyGameLayer::createLevel() {
    BirdFlyGameLayer* layer = engine::create<BirdFlyGameLayer>();
    // Comes after init(), which sets the size_ that the ground, the bird and the camera are
    // measured by.
    if (layer) layer->loadLevel();
    return layer;
}

bool BirdFlyGameLayer::init() {
    if (!Layer::init()) return false;
    size_ = kMiniGameSizeDevice;
    bands_[0] = dynamicValue(2000);
    bands_[1] = dynamicValue(3000);
    bands_[2] = dynamicValue(5000);
    nextSpawnX_ = dynamicValue(400);
    // The main layer, whose child this is, is already fitted to the window.
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

void BirdFlyGameLayer::registerWithTouchDispatcher() {
    setTouchModeTargeted(false);
    setTouchPriority(0);
    Layer::registerWithTouchDispatcher();
}

void BirdFlyGameLayer::loadLevel() {
    const float length = size_.width * dynamicValue(kLengthInWidths);
    if (Texture2D* t = TextureCache::get()->addImage(MiniGameUtil::getBirdFlyPath("qianjing.png"))) {
        t->setAntiAlias(true);
        // Repeating sideways lets one sprite fill the whole length: its rect is far wider than the
        // texture, which tiles across it.
        t->setRepeat(true, false);
        ground_ = Sprite::createWithTexture(t, Rect{0, 0, length, t->contentSize().height});
        ground_->setPictureName(MiniGameUtil::getBirdFlyPath("qianjing.png"));
        ground_->setAnchorPoint({0, 0});
        ground_->setPosition(0, 0);
        addChild(ground_, -1);
    }

    bird_ = Bird::create();
    bird_->setPosition(0.4f * size_.width, 0.5f * size_.height);
    addChild(bird_, 2);
    bird_->vx = dynamicValue(2);
    bird_->scheduleUpdate();
    birdSize_ = bird_->picture()->getContentSize();

    camera_ = BirdFollow::create(bird_, Rect{0, 0, length, size_.height});
    runAction(camera_);
    // Puts the layer in its place before the first step of the action. It must follow runAction(),
    // as place() does nothing while the action has no target.
    camera_->place();
}

float BirdFlyGameLayer::windowHeight() const { return Director::get()->getWinSize().height; }

MiniGameBirdFlyScene* BirdFlyGameLayer::game() const {
    return dynamic_cast<MiniGameBirdFlyScene*>(getParent());
}

// Bands and spawn point move together, so the drift before play does not use up the easy first
// stretch.
void BirdFlyGameLayer::shiftBands(float offset) {
    for (float& b : bands_) b += offset;
    nextSpawnX_ += offset;
}

void BirdFlyGameLayer::update(float) {
    MiniGameBirdFlyScene* g = game();
    if (!g || g->runState() != MiniGameBirdFlyScene::RunState::Playing || bird_->state != Bird::State::Flying)
        return;
    CreatWhiteBalloon_BlackBalloon();
    // A floor, not a fixed speed: a balloon's push of 9 is kept, and gravity of 0.5 a frame needs
    // 12 frames to bring it down to 3, where the hold takes over.
    if (holding_ && bird_->vy < dynamicValue(3)) bird_->vy = dynamicValue(3);
}

void BirdFlyGameLayer::CreatWhiteBalloon_BlackBalloon() {
    const float x = bird_->getPositionX();
    if (!(x > nextSpawnX_)) return;
    const Group group = x > bands_[2]   ? pick(kBand3)
                        : x > bands_[1] ? pick(kBand2)
                        : x > bands_[0] ? pick(kBand1)
                                        : kHearts;
    const int count = createRandomInt(group.least, group.most);
    // The bird flies a quarter of the way across, so 0.8 widths ahead of it is about 1.05 widths
    // from the left edge, just out of sight.
    const float base = x + 0.8f * size_.width;
    float previousWidth = 0;
    float lastX = base;
    for (int i = 0; i < count; ++i) {
        BirdFlyElement* item = BirdFlyElement::create(group.kind);
        if (!item) return;
        const bool balloon = group.kind == Kind::WhiteBalloon || group.kind == Kind::BlackBalloon;
        if (balloon) item->riseSpeed = dynamicValue(float(createRandomInt(1, 3)));
        const Size ps = item->pictureSize();
        // Each place is measured from base, not from the item before. With i 2, a draw of 40 and a
        // previous width of 50, the item stands 180 units past base; the first stands on base
        // itself.
        const float ix = base + float(i) * dynamicValue(float(createRandomInt(30, 50)) + previousWidth);
        const float top = windowHeight() - dynamicValue(100) - ps.height;
        float iy = 0;
        // Hearts and dark clouds are drawn from a lower bound up to top, which leaves the same 100
        // units free as the bird's ceiling. Balloons start in the lowest fifth and rise from
        // there.
        if (group.kind == Kind::Heart)
            iy = float(createRandomInt(int(0.35f * size_.height), int(top)));
        else if (group.kind == Kind::DarkCloud)
            iy = float(createRandomInt(int(0.5f * size_.height), int(top)));
        else
            iy = float(sys::lrand48() % (long(0.2f * size_.height) + 1));
        item->setPosition(ix, iy);
        addChild(item, 1);
        item->scheduleUpdate();
        previousWidth = ps.width;
        lastX = ix;
    }
    // Measured from the last item but compared with the bird's x, so the bird is past the whole
    // group before another is made.
    nextSpawnX_ = lastX + dynamicValue(float(createRandomInt(150, 300)));
}

void BirdFlyGameLayer::ccTouchesBegan(const std::vector<Touch*>&) {
    if (climbAllowed_) holding_ = true;
}
void BirdFlyGameLayer::ccTouchesMoved(const std::vector<Touch*>&) {}
// Lifting any finger ends the hold, even if another is still down.
void BirdFlyGameLayer::ccTouchesEnded(const std::vector<Touch*>&) {
    if (climbAllowed_) holding_ = false;
}
void BirdFlyGameLayer::ccTouchesCancelled(const std::vector<Touch*>& ts) { ccTouchesEnded(ts); }
