// Actions that need a particular node: frame animations on sprites, progress
// timers, and the follow camera.
#include "actions_fixture.h"
#include "engine/node/Animation.h"
#include "engine/node/ProgressTimer.h"
#include "engine/node/Sprite.h"

namespace engine::test {
namespace {

// Runs frame animations, bar progress timers and the follow action on nodes and checks the state
// they leave after a counted number of frames. The fixture keeps a sprite under root_ that starts
// on a frame of its own, and the animation tests read back which of four other frames it shows.
// The bar tests check first the visible fraction alone, then the quad cut from a sprite. The last
// test moves a hero under follow(), then under LowCamera, which puts its own step in place of the
// inherited one.
class AnimationTest : public ActionsTest {
protected:
    void SetUp() override {
        // The base fixture comes first, because root_ belongs to it and the sprite is added to it
        // below.
        ActionsTest::SetUp();
        // The four rects start at x = 0, 10, 20 and 30, so no two are alike, and their 10 x 20
        // size differs from the 30 x 30 of the original.
        for (int i = 0; i < 4; ++i)
            frames_.push_back(SpriteFrame::create(nullptr, Rect{float(i) * 10, 0, 10, 20}));
        original_ = SpriteFrame::create(nullptr, Rect{0, 50, 30, 30});
        sprite_ = Sprite::create();
        sprite_->setDisplayFrame(original_);
        root_->addChild(sprite_);
    }
    // Which of the four frames the sprite shows, -1 for the one it started with.
    int shown() const {
        for (std::size_t i = 0; i < frames_.size(); ++i)
            if (sprite_->isFrameDisplayed(frames_[i])) return int(i);
        // Reached when none of the four matches; original_ itself is not compared.
        return -1;
    }
    // The delay is per frame, so 0.1 s over four frames makes a loop of 0.4 s, or 24 steps.
    Animation* animation(float delay, unsigned loops, bool restore) {
        Animation* a =
            Animation::create(std::vector<SpriteFrame*>(frames_.begin(), frames_.end()), delay, loops);
        a->setRestoreOriginalFrame(restore);
        return a;
    }

    RefVector<SpriteFrame> frames_;
    Ref<SpriteFrame> original_;
    // A plain pointer: it relies on root_ keeping its child.
    Sprite* sprite_ = nullptr;
};

TEST_F(AnimationTest, FramesChangeOnTheirFrameAndStayOnTheLast) {
    sprite_->runAction(animate(animation(0.1f, 1, false)));
    std::vector<int> seen;
    // seen[i] is what shows after step i + 1. The animation ends at step 24, so the last six
    // entries check that its last frame stays.
    for (int i = 0; i < 30; ++i) {
        frames(1);
        seen.push_back(shown());
    }
    // Frame k shows from 0.1 k s: frames 1-5 show 0, 6-11 show 1, and so on.
    EXPECT_EQ(seen[4], 0);
    EXPECT_EQ(seen[5], 1);
    EXPECT_EQ(seen[11], 2);
    EXPECT_EQ(seen[17], 3);
    EXPECT_EQ(seen[29], 3);
    // The sprite has taken the size of the frame it shows, not kept the 30 x 30 it started with.
    EXPECT_EQ(sprite_->getContentSize(), (Size{10, 20}));
    EXPECT_EQ(sprite_->numberOfRunningActions(), 0u);
}

TEST_F(AnimationTest, RestoringGoesBackToTheOriginalFrameWhenDoneOrStopped) {
    sprite_->runAction(animate(animation(0.1f, 2, true)));
    // 30 steps are 0.5 s: one loop of 0.4 s and 0.1 s of the next, which is where frame 1 begins.
    frames(30);
    EXPECT_EQ(shown(), 1);  // second loop
    // Step 48 ends the second loop, and the original must be back on that same step.
    frames(18);
    EXPECT_EQ(shown(), -1);

    sprite_->runAction(animate(animation(0.1f, 1, true)));
    frames(10);
    EXPECT_EQ(shown(), 1);
    // Stopped after 10 of 24 steps. No step runs before the check, so stopping must restore the
    // frame itself.
    sprite_->stopAllActions();
    EXPECT_EQ(shown(), -1);
}

TEST_F(AnimationTest, RepeatedAndReversedAnimationsAndTheCache) {
    AnimationCache::get()->addAnimation(animation(0.1f, 1, false), "walk");
    Animation* walk = AnimationCache::get()->animationByName("walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_FLOAT_EQ(walk->getDuration(), 0.4f);
    sprite_->runAction(repeatForever(animate(walk)));
    // One whole round of 24 steps and 6 of the next, so the animation has started again and
    // reached frame 1.
    frames(24 + 6);
    EXPECT_EQ(shown(), 1);
    sprite_->stopAllActions();
    sprite_->runAction(animate(walk)->reverse());
    // Played backwards, it opens on the last frame and, after its 24 steps, rests on the first.
    frames(1);
    EXPECT_EQ(shown(), 3);
    frames(30);
    EXPECT_EQ(shown(), 0);
    // The cache is reached through a static get(), so the entry is taken out again rather than
    // left for later tests.
    AnimationCache::get()->removeAnimationByName("walk");
    EXPECT_EQ(AnimationCache::get()->animationByName("walk"), nullptr);

    sprite_->runAction(flipX(true));
    frames(1);
    EXPECT_TRUE(sprite_->isFlipX());
}

TEST(ProgressTimerBar, VisiblePartFollowsMidpointAndRate) {
    // All rects are fractions of the picture with y upwards. Along an axis with rate 1 the visible
    // size is percent / 100 and its low edge is midpoint * (1 - size): from the right at 25 that
    // is 1 * 0.75 = 0.75, from the middle at 50 it is 0.5 * 0.5 = 0.25. An axis with rate 0 stays
    // whole.
    struct Case {
        Vec2 midpoint, rate;
        float percent;
        Rect visible;
    };
    const Case cases[] = {
        {{0, 0.5f}, {1, 0}, 25, {0, 0, 0.25f, 1}},        // fills from the left
        {{1, 0.5f}, {1, 0}, 25, {0.75f, 0, 0.25f, 1}},    // from the right
        {{0.5f, 1}, {0, 1}, 40, {0, 0.6f, 1, 0.4f}},      // from the top
        {{0.5f, 0.5f}, {1, 0}, 50, {0.25f, 0, 0.5f, 1}},  // from the middle out
        {{0, 0}, {1, 1}, 50, {0, 0, 0.5f, 0.5f}},         // from a corner
        {{0, 0.5f}, {1, 0}, 100, {0, 0, 1, 1}},          {{0, 0.5f}, {1, 0}, 0, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        // No picture is needed here, as the fraction depends on midpoint, rate and percentage.
        auto* bar = ProgressTimer::create(nullptr);
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percent);
        const Rect f = bar->visibleFraction();
        EXPECT_NEAR(f.minX(), c.visible.minX(), 1e-6);
        EXPECT_NEAR(f.minY(), c.visible.minY(), 1e-6);
        EXPECT_NEAR(f.maxX(), c.visible.maxX(), 1e-6);
        EXPECT_NEAR(f.maxY(), c.visible.maxY(), 1e-6);
    }
    // This test has no fixture, so it empties the pool itself.
    AutoreleasePool::drain();
}

TEST_F(ActionsTest, ProgressBarCutsTheSpritesQuadAndItsPicture) {
    Sprite* picture = Sprite::create();
    picture->setTextureRect(Rect{0, 0, 40, 10});
    const Quad whole = picture->localQuad();
    auto* bar = ProgressTimer::create(picture);
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(25);
    EXPECT_EQ(bar->getContentSize(), (Size{40, 10}));
    const Quad q = bar->visibleQuad();
    EXPECT_EQ(q.bl.pos, whole.bl.pos);
    EXPECT_EQ(q.tl.pos, whole.tl.pos);
    // Position and u must both stop a quarter of the way along. Moving the position alone would
    // squeeze the picture into the narrower quad.
    EXPECT_NEAR(q.br.pos.x, whole.bl.pos.x + (whole.br.pos.x - whole.bl.pos.x) / 4, 1e-4);
    EXPECT_NEAR(q.br.u, whole.bl.u + (whole.br.u - whole.bl.u) / 4, 1e-6);
    EXPECT_NEAR(q.tr.v, whole.tr.v, 1e-6);
    EXPECT_EQ(q.br.color, whole.br.color);
}

// A camera that, like a game's, replaces the per-frame step.
class LowCamera : public Follow {
public:
    // The call is qualified because inside the class a plain create would find this function
    // first.
    static LowCamera* create(Node* followed, Rect r) { return engine::create<LowCamera>(followed, r); }
    bool initWithTarget(Node* followed, Rect r) override {
        if (!Follow::initWithTarget(followed, r)) return false;
        // Set after the base init, which must have filled fullScreenSize_ by then. The height of
        // 0.4 makes the camera hold the hero below the middle of the screen.
        halfScreenSize_ = {fullScreenSize_.x * 0.5f, fullScreenSize_.y * 0.4f};
        return true;
    }
    // Follow::step is not called, so x is pinned to 0 and only y follows. std::clamp needs
    // bottomBoundary_ to be no greater than topBoundary_.
    void step(float) override {
        ++steps;
        target_->setPosition(
            0, std::clamp(halfScreenSize_.y - followed_->getPositionY(), bottomBoundary_, topBoundary_));
    }
    int steps = 0;
};

TEST_F(ActionsTest, FollowHoldsTheFollowedNodeOnScreenWithinItsBoundary) {
    const Size win = Director::get()->getWinSize();
    Node* layer = node();
    Node* hero = Node::create();
    layer->addChild(hero);
    // The hero is 30 right of and 100 above the centre, so the layer must move by the opposite
    // amount to centre it.
    hero->setPosition(win.width / 2 + 30, win.height / 2 + 100);
    layer->runAction(follow(hero));
    frames(1);
    EXPECT_EQ(layer->getPosition(), (Vec2{-30, -100}));

    // Within a world three windows wide and one high: it never goes below the
    // world's floor nor past its left edge.
    layer->stopAllActions();
    // With this world the layer's x may run from -2 widths to 0, and its y has no room at all.
    layer->runAction(follow(hero, Rect{0, 0, win.width * 3, win.height}));
    // Centring would need a positive x, which would show what lies left of the world, so x is held
    // at 0.
    hero->setPosition(10, 10);
    frames(1);
    EXPECT_EQ(layer->getPosition(), (Vec2{0, 0}));
    hero->setPosition(win.width * 2, 10);
    frames(1);
    EXPECT_EQ(layer->getPosition(), (Vec2{win.width / 2 - win.width * 2, 0}));
    // Centring would need -4.5 widths; the right edge of the world stops the layer at -2.
    hero->setPosition(win.width * 5, 10);
    frames(1);
    EXPECT_EQ(layer->getPosition(), (Vec2{-win.width * 2, 0}));

    // A world no larger than the window: nothing moves.
    layer->stopAllActions();
    // A start other than the origin tells a layer left alone from one that was set to 0, 0.
    layer->setPosition(3, 4);
    layer->runAction(follow(hero, Rect{0, 0, win.width, win.height}));
    frames(1);
    EXPECT_EQ(layer->getPosition(), (Vec2{3, 4}));

    layer->stopAllActions();
    // The world is high enough that the boundary does not bite: y is 0.4 - 1 = -0.6 window
    // heights, where the inherited middle would give -0.5.
    LowCamera* camera = LowCamera::create(hero, Rect{0, 0, win.width, win.height * 100});
    layer->runAction(camera);
    hero->setPosition(0, win.height);
    frames(2);
    EXPECT_EQ(camera->steps, 2);
    EXPECT_FLOAT_EQ(layer->getPositionY(), win.height * 0.4f - win.height);

    // It ends when the followed node leaves the stage.
    hero->removeFromParent();
    frames(1);
    EXPECT_EQ(layer->numberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine::test
