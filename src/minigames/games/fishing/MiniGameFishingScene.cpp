// The fishing game's sea and boat, the swinging and cast hook, what comes into
// the water, the reel's sound and the clock.
#include "minigames/games/fishing/MiniGameFishingScene.h"

#include <cmath>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/node/Animation.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Random.h"
#include "engine/platform/Store.h"
#include "minigames/framework/MiniGameBgLayer.h"
#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameTimedScene.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/fishing/FishingPieces.h"
#include "shell/DesignGlobals.h"
#include "shell/StoredKeys.h"

using namespace engine;

namespace {
const char* path(const std::string& name) { return MiniGameUtil::getFishingPath(name.c_str()); }
// Draws a random decimal in steps of a tenth; tenths(0, 5), for example, gives 0, 0.1 and so on up
// to 0.5.
float tenths(int lo, int hi) { return float(createRandomInt(lo, hi)) / 10; }
}  // namespace

Scene* MiniGameFishingScene::scene() {
    Scene* s = Scene::create();
    // The field is the width of the design; wider windows see this at their edges.
    s->addChild(MiniGameBgLayer::layerWithFile(path("back.png")), -2);
    MiniGameFishingScene* game = create();
    // Without a game the scene still comes back, holding just the background.
    if (!game) return s;
    s->addChild(game, 0);
    game->bar_ = MiniGameCommomBgLayer::creatUILayer(true, 45);
    s->addChild(game->bar_, 3);
    // The game must already be in the scene here, because the countdown is added to its parent.
    game->initCountDownLayer();
    return s;
}

bool MiniGameFishingScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    best_ = Store::get()->getInt(keys::kBestFishing, 0);
    // The three intervals are counted in updates, 60 to the second, so a draw of 5 here means a
    // wait of 300 updates.
    specialInterval_ = createRandomInt(5, 15) * 60;
    shellInterval_ = createRandomInt(3, 8) * 60;
    bubbleInterval_ = createRandomInt(3, 6) * 60;

    const Size size = kMiniGameSizeDevice;
    const float W = size.width, H = size.height;
    MiniGameUtil::scaleLayerToMiddleBottom(this, size);
    s_ = MiniGameUtil::shouldShowHighRetinaImages() ? 2 : 1;
    const bool tall = Director::get()->getWinSize().height > 960 && !MiniGameUtil::isIpad();
    // The sky strip above the water is a fixed height times the art factor: with s_ at 2 the line
    // lies 300 below the top, or 200 in a tall window.
    waterLine_ = H - float(s_) * (tall ? 100 : 150);

    if (Sprite* sea = Sprite::create(path("sea.png"))) {
        sea->setScaleX(W / sea->getContentSize().width);
        sea->setAnchorPoint({0.5f, 0});
        sea->setPosition(W / 2, 0);
        addChild(sea, 0);
    }
    if (Sprite* sky = Sprite::create(path("bg.png"))) {
        sky->setScaleX(W / sky->getContentSize().width);
        sky->setAnchorPoint({0.5f, 0});
        sky->setPosition(W / 2, waterLine_);
        addChild(sky, 0);
    }
    // Stays zero when the boat picture is missing; the pivot and the boat point then fall back to
    // the water line.
    Size bs;
    if (Sprite* boat = Sprite::create(path("chuan.png"))) {
        bs = boat->getContentSize();
        boat->setAnchorPoint({0, 0});
        boat->setPosition(W / 2, waterLine_ - 0.2f * bs.height);
        addChild(boat, 0);
    }
    boat_ = {W / 2 + 0.4f * bs.width, waterLine_};
    pivot_ = {W / 2 + 2 * float(s_), waterLine_ + 0.63f * bs.height};

    line_ = Sprite::create(path("xian.png"));
    // An empty sprite stands in for a missing picture, so the update can use line_ without a null
    // test.
    if (!line_) line_ = Sprite::create();
    lineSize_ = line_->getContentSize();
    // Anchored at its top centre, the line turns and stretches about the pivot and its upper end
    // stays put.
    line_->setAnchorPoint({0.5f, 1});
    line_->setScaleY(lineScale_);
    line_->setRotation(0);
    line_->setPosition(pivot_);
    addChild(line_, 1);
    // The height of the hook when the line hangs straight down at its rest scale. A line picture 4
    // high puts it 100 below the pivot.
    restY_ = pivot_.y - lineSize_.height * kRestLineScale;
    lift_ = {pivot_.x - 0.1f * W, pivot_.y + 0.1f * H};

    hookSprite_ = Sprite::create(path("gou.png"));
    if (!hookSprite_) hookSprite_ = Sprite::create();
    hookSize_ = hookSprite_->getContentSize();
    hookSprite_->setAnchorPoint({0.5f, 1});
    hookSprite_->setPosition(pivot_.x, restY_);
    addChild(hookSprite_, 1);

    reelSpeed_ = float(s_);
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void MiniGameFishingScene::initCountDownLayer() {
    if (Node* parent = getParent()) parent->addChild(MiniGameCountDownLayer::scene(this), 10);
    // RunState starts as Playing, so this is what holds update back until goStart.
    state_ = RunState::CountDown;
}

void MiniGameFishingScene::goStart() {
    state_ = RunState::Playing;
    // The update adds shells and bubbles but no fish, so these five are the opening stock.
    for (int i = 0; i < 5; ++i) addOneFishToScene();
}

void MiniGameFishingScene::ToResult() { MiniGameResult::ToResult(score_, best_, keys::kBestFishing); }

void MiniGameFishingScene::registerWithTouchDispatcher() {
    setTouchPriority(0);
    Layer::registerWithTouchDispatcher();
}

void MiniGameFishingScene::ccTouchesBegan(const std::vector<Touch*>&) {
    // A cast starts only from the swing; touches while the hook is out or coming back are ignored.
    // The swing direction is kept so that the swing can go on the same way afterwards.
    if (hook_ != Hook::SwingRight && hook_ != Hook::SwingLeft) return;
    savedDirection_ = hook_;
    hook_ = Hook::Out;
}

void MiniGameFishingScene::update(float) {
    if (state_ != RunState::Playing) {
        // The reel sound repeats on its own timer, so it has to be stopped here once play is over.
        if (reelId_ >= 0) stopSoundLagan();
        return;
    }
    if (bar_ && bar_->isPaused()) {
        // A pause is handled over two updates: the first only notes it, the second restarts a reel
        // sound that was on and clears the bar's pause. The rest of the update runs in both.
        if (!pauseSeen_) {
            pauseSeen_ = true;
        } else {
            if (reelId_ >= 0) playSoundLagan();
            bar_->setPaused(false);
            pauseSeen_ = false;
        }
    }
    if (!hookBusy_ && reelId_ >= 0) stopSoundLagan();
    ++specialCounter_;
    GameTimeUpdate();
    fishHookUpdate();
    addShelleToScene();
    addBubbleToScene();
}

void MiniGameFishingScene::GameTimeUpdate() {
    // When the clock runs out, the rest of this update still runs; the next one returns at its
    // first test.
    if (countGameFrame(frames_, frameLimit_, score_, bar_, this, this)) state_ = RunState::Over;
}

// Moves the hook through its states, then places it from the angle and the line length. The tests
// on its position therefore see where the previous update left it, unless something else has moved
// it since.
void MiniGameFishingScene::fishHookUpdate() {
    const float W = kMiniGameSizeDevice.width;
    switch (hook_) {
        case Hook::SwingRight:
            // The swing moves one degree per update and turns at 60 either way, so a sweep from
            // one end to the other takes 120 updates.
            if (++angle_ >= 60) hook_ = Hook::SwingLeft;
            line_->setRotation(angle_);
            break;
        case Hook::SwingLeft:
            if (--angle_ <= -60) hook_ = Hook::SwingRight;
            line_->setRotation(angle_);
            break;
        case Hook::Out: {
            lineScale_ += reelSpeed_;
            const Vec2 p = hookSprite_->getPosition();
            // The sides and the bottom send the hook back; the top needs no test, as the angle
            // never passes 60 degrees from straight down.
            if (p.x < 0 || p.x > W || p.y < 0) hook_ = Hook::In;
            break;
        }
        case Hook::In:
            lineScale_ -= reelSpeed_;
            // The return ends by height, not by line length. The reel speed goes back to its
            // normal value here because setReelSpeed may have changed it during the return.
            if (hookSprite_->getPositionY() > restY_) {
                hook_ = savedDirection_;
                reelSpeed_ = float(s_);
                hookBusy_ = false;
                stopSoundLagan();
            }
            break;
    }
    if (hook_ == Hook::Out || hook_ == Hook::In) line_->setScaleY(lineScale_);
    // Turns degrees into radians and finds the free end of the line. At 30 degrees and length 100
    // the hook sits 50 left of the pivot and about 87 below it.
    const float L = lineSize_.height * lineScale_, a = angle_ * 0.017453292f;
    hookSprite_->setPosition(pivot_.x - std::sin(a) * L, pivot_.y - std::cos(a) * L);
    hookSprite_->setRotation(angle_);
}

void MiniGameFishingScene::addOneFishToScene() {
    const float W = kMiniGameSizeDevice.width, H = kMiniGameSizeDevice.height;
    const int kind = createRandomInt(1, 16);
    FishTag* fish = FishTag::create(path("y" + std::to_string(kind) + ".png"), this);
    if (!fish) return;
    fish->kind = kind;
    const bool right = createRandomInt(0, 9) >= 5;
    const float dir = right ? 1.0f : -1.0f;
    // From 1 to 2 points per update times the art factor; the sign carries the direction.
    fish->speed = (1 + tenths(0, 10)) * float(s_) * dir;
    const float y = float(createRandomInt(int(0.1f * H), int(waterLine_ - 2 * fish->size.height)));
    const float f = tenths(0, 5);
    // A fish bound for the right is mirrored, and either kind starts outside the field. With width
    // 80 and f at 0.3, a right-bound one starts at x = -104.
    if (right) {
        fish->setScaleX(-1);
        fish->setPosition(-(1 + f) * fish->size.width, y);
    } else {
        fish->setPosition(W + (1 + f) * fish->size.width, y);
    }
    fish->setAnchorPoint({0.3f, 0.5f});
    addChild(fish, 2);
    fish->scheduleUpdate();
    // A fish becomes special only when it is added after the interval has run out. It keeps the
    // place, direction, kind and size it got as an ordinary fish; picture and speed are replaced.
    if (specialCounter_ > specialInterval_) {
        fish->special = true;
        const int h = createRandomInt(11, 12);
        const std::string base = "y" + std::to_string(h) + "_";
        if (Texture2D* tex = TextureCache::get()->addImage(path(base + "1.png"))) {
            fish->setTexture(tex);
            // The rectangle must follow the new texture, or the sprite would go on showing an area
            // cut to the old picture's size.
            fish->setTextureRect(Rect{{0, 0}, tex->contentSize()});
        }
        fish->speed = dynamicValue(2.1f) * dir;
        Animation* frames = Animation::create();
        for (int i = 1; i <= 4; ++i)
            frames->addSpriteFrameWithFileName(path(base + std::to_string(i) + ".png"));
        frames->setDelayPerUnit(0.1f);
        fish->runAction(repeatForever(animate(frames)));
        specialCounter_ = 0;
        specialInterval_ = createRandomInt(5, 15) * 60;
    }
}

void MiniGameFishingScene::addShelleToScene() {
    // The counter also runs while two shells are present, so a new one can come as soon as
    // shellGone lowers the count.
    if (++shellCounter_ <= shellInterval_ || shells_ >= 2) return;
    const float W = kMiniGameSizeDevice.width, H = kMiniGameSizeDevice.height;
    // Reset before the shell is made, so a failed load waits a whole new interval instead of
    // trying again on the next update.
    shellCounter_ = 0;
    shellInterval_ = createRandomInt(3, 8) * 60;
    ShellTag* shell = ShellTag::create(path("beike1.png"), this);
    if (!shell) return;
    shell->lifetime = createRandomInt(4, 6) * 60;
    const float u = float(sys::drand48());
    shell->setPosition(W * float(createRandomInt(2, 8)) / 10, 25 * float(s_) + H * u / 10);
    shell->setOpacity(0);
    addChild(shell, 2);
    shell->scheduleUpdate();
    shell->runAction(fadeIn(1.5f));
    ++shells_;
}

void MiniGameFishingScene::addBubbleToScene() {
    if (++bubbleCounter_ < bubbleInterval_) return;
    const float W = kMiniGameSizeDevice.width;
    bubbleCounter_ = 0;
    bubbleInterval_ = createRandomInt(3, 6) * 60;
    const int n = createRandomInt(1, 4);
    for (int i = 0; i < n; ++i) {
        BubbleTag* bubble = BubbleTag::create(path("pao.png"));
        if (!bubble) return;
        const float h = bubble->getContentSize().height;
        // Starts just under the bottom edge, out of sight.
        bubble->setPosition(W * float(createRandomInt(2, 8)) / 10, -h);
        bubble->setScale(tenths(0, 10));
        // The height limit differs from bubble to bubble. With s_ at 1, a draw of 50 and a bubble
        // 20 high, it is 70 below the water line.
        bubble->top = waterLine_ - float(createRandomInt(30, 100) * s_) - h;
        addChild(bubble, 10);
        bubble->scheduleUpdate();
        const float e = float(s_) * 30 * (1 + tenths(0, 10));
        bubble->runAction(repeatForever(sequence(moveBy(0.5f, {0, e}), moveBy(0.5f, {0, e}))));
    }
}

void MiniGameFishingScene::showPoints(const std::string& picture, Vec2 at, float rise) {
    Sprite* points = Sprite::create(path(picture));
    if (!points) return;
    points->setPosition(at);
    addChild(points, 10);
    // The sprite removes itself at the end, so no pointer to it is kept.
    points->runAction(sequence(moveBy(0.5f, {0, rise}), fadeOut(0.5f), removeSelf()));
}

// Starts the reel sound afresh and repeats it every two seconds. An earlier play is stopped first,
// because its id is about to be overwritten.
void MiniGameFishingScene::playSoundLagan() {
    if (reelId_ >= 0) Audio::get()->stopEffect(unsigned(reelId_));
    reelId_ = -1;
    _playSoundLagan();
    schedule([this](float) { _playSoundLagan(); }, "lagan", 2.0f);
}

void MiniGameFishingScene::_playSoundLagan() { reelId_ = int(Audio::get()->playEffect("lagan.mp3")); }

void MiniGameFishingScene::stopSoundLagan() {
    if (reelId_ >= 0) Audio::get()->stopEffect(unsigned(reelId_));
    reelId_ = -1;
    // Stopping the effect is not enough: the timer would start it again within two seconds.
    unschedule("lagan");
}
