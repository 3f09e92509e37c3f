// Laying the platforms, the clouds and the jumper, and reading the tilt.
#include "minigames/games/tilt/JumpGameLayer.h"

#include <algorithm>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/node/Animation.h"
#include "engine/platform/Random.h"
#include "engine/render/Texture2D.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/tilt/BRFollow.h"
#include "minigames/games/tilt/GameElement.h"
#include "minigames/games/tilt/JumpPatterns.h"
#include "minigames/games/tilt/Jumper.h"
#include "shell/DesignGlobals.h"

using namespace engine;

namespace {

std::string numbered(const char* stem, int n) {
    return MiniGameUtil::getJumpPath((stem + std::to_string(n) + ".png").c_str());
}

// The quotient is below 1 as a double, but the narrowing to float can round the very largest draws
// up to 1.
float unit() { return float(double(sys::lrand48()) / 2147483648.0); }

// The gap above a pattern, by the height it ended at.
float gapAfter(float nextBase) {
    // The gap is still in the units of the pattern table: InitOneMatrix halves it and passes it
    // through dynamicValue, so 80 here becomes dynamicValue(40).
    if (nextBase < 3840) return createRandomInt(0, 10) <= 4 ? 80 : 160;
    if (nextBase < 8640) return createRandomInt(0, 10) <= 4 ? 200 : 160;
    const int r = createRandomInt(0, 11);
    return r <= 3 ? 220 : r <= 7 ? 200 : 240;
}

}  // namespace

JumpGameLayer* JumpGameLayer::createLevel() {
    auto* level = new JumpGameLayer();
    // The first base must stand before loadLevel, whose InitMatrix starts filling from it. init
    // has to come before loadLevel too, since it sets the designSize_ by which everything is
    // placed.
    level->nextBase_ = 0.5f * kMiniGameSizeDevice.height;
    level->autorelease();
    level->init();
    level->loadLevel();
    return level;
}

bool JumpGameLayer::init() {
    if (!Layer::init()) return false;
    designSize_ = kMiniGameSizeDevice;
    MiniGameUtil::scaleLayerToMiddleBottom(this, designSize_);
    scheduleUpdate();
    setAccelerometerEnabled(true);
    return true;
}

void JumpGameLayer::onEnter() {
    Layer::onEnter();
    // Asks for tilt samples at the frame interval, since didOperate reads the last one once per
    // frame.
    setAccelerometerInterval(Director::get()->getAnimationInterval());
}

void JumpGameLayer::didAccelerate(const Acceleration& a) { last_ = a; }

void JumpGameLayer::loadLevel() {
    const float w = designSize_.width, h = designSize_.height;
    jumper_ = Jumper::create();
    if (!jumper_) return;
    jumper_->setPosition(0.5f * w, 0.08f * h);
    // The start speed equals the bounce speed, so the first hop is as high as the later ones and
    // ends at the height where it began.
    jumper_->setVerticalSpeed(dynamicValue(8));
    jumper_->setBounceSpeed(dynamicValue(8));
    jumper_->setPhase(Jumper::Phase::InPlace);
    addChild(jumper_, 2);
    jumper_->scheduleUpdate();
    Animation* a = Animation::create();
    for (const char* f : {"dh1.png", "dh2.png", "dh3.png", "dh4.png", "dh5.png"})
        a->addSpriteFrameWithFileName(MiniGameUtil::getJumpPath(f));
    a->setDelayPerUnit(0.1f);
    jumper_->body()->runAction(animate(a));

    // The follow area is 100 screens high, the same height that MiniGameJumpScene::init gives the
    // sky; change the two together.
    camera_ = BRFollow::create(jumper_, {0, 0, w, 100 * h});
    if (camera_) {
        runAction(camera_);
        camera_->step(0);
    }
    InitMatrix();
    addClouds();
}

void JumpGameLayer::addClouds() {
    const float w = designSize_.width, h = designSize_.height;
    const int n = createRandomInt(2, 4);
    // y carries over from cloud to cloud, so each stands above the one before by its own picture
    // height plus up to half a screen. With h = 1000, a first draw of 0.4 and a picture 50 high,
    // the first cloud is at 500 + 200 + 50 = 750.
    float y = 0.5f * h;
    for (int i = 0; i < n; ++i) {
        GameElement* cloud = GameElement::create(true, numbered("yun", createRandomInt(2, 4)));
        if (!cloud) continue;
        const float r1 = unit();
        const float r2 = unit();
        y += r1 * h * 0.5f + cloud->picture()->getContentSize().height;
        // Keeps the cloud's x between 0.3 and 0.7 of the width.
        cloud->setPosition(r2 * w * 0.4f + 0.3f * w, y);
        addChild(cloud, 0);
        cloud->scheduleUpdate();
    }
}

void JumpGameLayer::update(float) {
    didOperate();
    MatrixUpdate();
}

void JumpGameLayer::didOperate() {
    if (!jumper_) return;
    const float factor = MiniGameUtil::shouldShowHighRetinaImages() ? 1 : 0.5f;
    // The clamp caps the sideways speed at 0.6 * 25 = 15 per frame, or 7.5 at the half factor,
    // however far the device is tilted.
    jumper_->setHorizontalSpeed(float(std::clamp(last_.x, -0.6, 0.6)) * 25 * factor);
}

void JumpGameLayer::InitMatrix() {
    // Each pattern raises the next base; one that could not stops the filling.
    for (float before = -1;
         jumper_ && nextBase_ > before && designSize_.height > nextBase_ - jumper_->getPositionY();) {
        before = nextBase_;
        // The same draw that patternFor makes below 3840.
        InitOneMatrix(createRandomInt(0, 5));
    }
}

void JumpGameLayer::MatrixUpdate() {
    // Lays at most one pattern per frame. With a height of 960 and the jumper at 500, a next base
    // of 1400 is 900 away and brings a new pattern, while one of 1500 does not.
    if (jumper_ && designSize_.height > nextBase_ - jumper_->getPositionY())
        InitOneMatrix(patternFor(nextBase_));
}

int JumpGameLayer::patternFor(float nextBase) {
    if (nextBase < 3840) return createRandomInt(0, 5);
    if (nextBase < 8640) {
        // The two ranges meet at 5, and a 5 in b stands for "take the easier draw": a = 3 and b =
        // 5 give 3, while b = 9 gives 9 whatever a is.
        const int a = createRandomInt(0, 5), b = createRandomInt(5, 11);
        return b == 5 ? a : b;
    }
    // The same scheme one step harder, with 11 as the value that falls back to a: a = 7 and b = 11
    // give 7, b = 15 gives 15.
    const int a = createRandomInt(6, 11), b = createRandomInt(11, 20);
    return b == 11 ? a : b;
}

void JumpGameLayer::InitOneMatrix(int k) {
    // nextBase_ stays as it was here, which is what ends the loop in InitMatrix.
    if (k < 0 || k >= kJumpPatternCount) return;
    const JumpPattern& m = kJumpPatterns[k];
    // The platforms are spaced by this picture's size; without it they stand
    // closer, and the climb goes on.
    Texture2D* cell = TextureCache::get()->addImage(MiniGameUtil::getJumpPath("d10.png"));
    const Size c = cell ? cell->contentSize() : Size{};
    const float w = designSize_.width;
    const float gx = dynamicValue(m.matrixDisX * 0.5f);
    const float gy = dynamicValue(m.matrixDisY * 0.5f);
    const float shift = dynamicValue(m.matrixDisOffX * 0.5f);
    const float range = dynamicValue(m.matrixRandomMax * 0.5f);
    // Pattern 8 starts within range of the right edge, the others within range of the left; half a
    // cell is added or taken off because x is used as the platform's centre line.
    const float startX = k == 8 ? float(createRandomInt(int(w - range), int(w))) - c.width * 0.5f
                                : float(createRandomInt(0, int(range))) + c.width * 0.5f;
    // The rows are measured from this fixed copy, because nextBase_ moves while they are laid.
    // With a base of 480, a gap of 40 and a cell 20 high, rows 0, 1 and 2 stand at 480, 540 and
    // 600.
    const float base = nextBase_;
    for (int i = 0; i < m.matrixWidth; ++i) {
        for (int j = 0; j < m.matrixHeight; ++j) {
            if (!getMatrixInfo(k, i, j)) continue;
            GameElement* platform = GameElement::create(false, numbered("d", createRandomInt(1, 16)));
            if (!platform) continue;
            const float y = base + float(i) * (gy + c.height);
            // The lean is counted in cell widths: with a shift of 0.5 and cells 100 wide, row 2
            // starts 100 further along than row 0.
            const float x = startX + float(j) * (gx + c.width) + float(i) * shift * c.width;
            platform->setPosition(x, y);
            addChild(platform, 1);
            platform->scheduleUpdate();
            // Follows the last row that really got a platform, so empty or failed cells do not
            // raise it.
            nextBase_ = y;
        }
    }
    // The gap is chosen by the height just reached, not by the base the pattern began at. It is
    // added even when no platform was laid.
    nextBase_ += dynamicValue(gapAfter(nextBase_) * 0.5f) + c.height;
}
