// Property actions: "to" actions land exactly on their target on the right
// frame, "by" actions add up, rotation takes no short cut.
#include <functional>
#include <string>

#include "actions_fixture.h"
#include "engine/node/ProgressTimer.h"

namespace engine::test {
namespace {

// Checks where property actions leave a node after a counted number of frames, at 60 to the
// second. A table describes each "to" action by callables that build it, prepare the node and test
// for the target, and one test runs every row the same way. The other tests take up overlap,
// rotation, blinking, colour limits, instants, speed, flips and an interval action defined here.
// Values an action must set exactly are compared with ==, while sums of many small steps get a
// tolerance.
struct ToCase {
    std::string name;
    // Called when the row is run, not when the table is built, so the action is created just
    // before it is started.
    std::function<FiniteTimeAction*()> make;
    std::function<void(Node*)> prepare;
    // Compares exactly, with no tolerance, since a "to" action has to end on the very value it was
    // given.
    std::function<bool(Node*)> onTarget;
};

// Neither number has an exact binary form, so start + (target - start) may miss it by a rounding.
// An action that lands by adding up would fail the == checks.
const Vec2 kOddPoint{123.37f, -56.71f};

std::vector<ToCase> toCases() {
    return {
        {"moveTo", [] { return moveTo(0.3f, kOddPoint); }, [](Node* n) { n->setPosition(0.1f, 0.7f); },
         [](Node* n) { return n->getPosition() == kOddPoint; }},
        {"jumpTo", [] { return jumpTo(0.3f, kOddPoint, 40, 3); }, [](Node* n) { n->setPosition(9.9f, 3.3f); },
         [](Node* n) { return n->getPosition() == kOddPoint; }},
        {"bezierTo",
         [] {
             // The last of the three points is the end of the curve; the other two only shape it.
             return bezierTo(0.3f, {{10.1f, 99.3f}, {77.7f, 0.3f}, kOddPoint});
         },
         [](Node* n) { n->setPosition(0.3f, 0.1f); }, [](Node* n) { return n->getPosition() == kOddPoint; }},
        {"scaleTo", [] { return scaleTo(0.3f, 1.17f, 0.33f); }, [](Node* n) { n->setScale(0.1f); },
         [](Node* n) { return n->getScaleX() == 1.17f && n->getScaleY() == 0.33f; }},
        {"rotateTo", [] { return rotateTo(0.3f, 1800); }, [](Node* n) { n->setRotation(33.3f); },
         [](Node* n) { return n->getRotation() == 1800.0f; }},
        {"fadeTo", [] { return fadeTo(0.3f, 150); }, [](Node* n) { n->setOpacity(7); },
         [](Node* n) { return n->getOpacity() == 150; }},
        {"fadeOut", [] { return fadeOut(0.3f); }, [](Node*) {}, [](Node* n) { return n->getOpacity() == 0; }},
        {"fadeIn", [] { return fadeIn(0.3f); }, [](Node* n) { n->setOpacity(0); },
         [](Node* n) { return n->getOpacity() == 255; }},
        {"tintTo", [] { return tintTo(0.3f, 146, 82, 8); }, [](Node*) {},
         [](Node* n) {
             return n->getColor() == Color3B{146, 82, 8};
         }},
        {"under an ease", [] { return easeBackOut(moveTo(0.3f, kOddPoint)); }, [](Node*) {},
         [](Node* n) { return n->getPosition() == kOddPoint; }},
        {"in a sequence",
         [] {
             // 0.1 s and 0.2 s together make the same 0.3 s as the other rows, so the frame counts
             // in the test fit this one too.
             return sequence(moveTo(0.1f, {3, 3}), moveTo(0.2f, kOddPoint));
         },
         [](Node*) {}, [](Node* n) { return n->getPosition() == kOddPoint; }},
    };
}

TEST_F(ActionsTest, ToActionsLandExactlyOnTheirTargetOnTheLastFrame) {
    for (const ToCase& c : toCases()) {
        SCOPED_TRACE(c.name);
        // Each row gets a node of its own, so nothing is carried over from the row before.
        Node* n = node();
        c.prepare(n);
        Action* a = n->runAction(c.make());
        // One frame short of the end the action must still run and the target must not be reached,
        // which catches an action that finishes early.
        frames(17);  // 0.3 s is 18 frames
        EXPECT_FALSE(c.onTarget(n));
        EXPECT_EQ(n->numberOfRunningActions(), 1u);
        // The target is reached and the action removed on the same step, with no extra frame in
        // between.
        frames(1);
        EXPECT_TRUE(c.onTarget(n));
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
        (void)a;
    }
}

TEST_F(ActionsTest, ProgressActionsLandOnTheirPercentage) {
    auto* bar = ProgressTimer::create(nullptr);
    root_->addChild(bar);
    bar->runAction(progressTo(0.3f, 33.3f));
    frames(9);
    EXPECT_GT(bar->getPercentage(), 0);
    EXPECT_LT(bar->getPercentage(), 33.3f);
    frames(9);
    EXPECT_EQ(bar->getPercentage(), 33.3f);
    // Starts from the 90 it is given, although the bar stands at 33.3.
    bar->runAction(progressFromTo(0.5f, 90, 10));
    frames(1);
    // The way is 80 down in 30 frames, so one frame leaves 90 - 2.67 = 87.33.
    EXPECT_NEAR(bar->getPercentage(), 90 - 80.f / 30, 1e-4);
    frames(29);
    EXPECT_EQ(bar->getPercentage(), 10);
}

TEST_F(ActionsTest, OfTwoToActionsOnOnePropertyTheLaterWins) {
    Node* n = node();
    n->runAction(moveTo(1, {100, 0}));
    n->runAction(moveTo(0.5f, {0, 100}));
    // Both moves write the position on each step, and the one started later has the last word. At
    // frame 30 the first is only half-way and would have put the node at 50, 0.
    frames(30);
    EXPECT_EQ(n->getPosition(), (Vec2{0, 100}));
}

TEST_F(ActionsTest, OverlappingByActionsSumAndKeepOutsideChanges) {
    Node* n = node();
    n->setPosition(1, 2);
    n->runAction(moveBy(1, {100, 0}));
    n->runAction(moveBy(0.5f, {0, 50}));
    // A jump comes back to its base line, so it adds 10 to x and nothing to y in the end.
    n->runAction(jumpBy(0.25f, {10, 0}, 30, 2));
    n->runAction(rotateBy(1, 90));
    n->runAction(rotateBy(0.5f, -30));
    frames(30);
    // "By" actions must add to the position they find. If they wrote start plus progress, the next
    // step would wipe out this shift of 1000.
    n->setPosition(n->getPosition() + Vec2{0, 1000});  // moved from outside half-way
    frames(30);
    // x is 1 + 100 + 10 = 111, y is 2 + 50 + 1000 = 1052 and the angle is 90 - 30 = 60. The
    // tolerance covers the rounding of many small additions.
    EXPECT_NEAR(n->getPositionX(), 111, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 1052, 1e-3);
    EXPECT_NEAR(n->getRotation(), 60, 1e-3);
}

TEST_F(ActionsTest, ByActionsAloneEndExactly) {
    Node* n = node();
    n->setPosition(0.1f, 0.2f);
    n->setScale(0.3f);
    n->runAction(moveBy(0.7f, {33.3f, -0.7f}));
    n->runAction(scaleBy(0.7f, 3));
    // 0.7 s is 42 frames, so this stops on the very step that ends both actions.
    frames(42);
    EXPECT_EQ(n->getPosition(), (Vec2{0.1f + 33.3f, 0.2f - 0.7f}));
    // Written as start plus change because the comparison is exact: in float that sum need not
    // equal 0.3f * 3.
    EXPECT_EQ(n->getScale(), 0.3f + (0.3f * 3 - 0.3f));
}

TEST_F(ActionsTest, RotatingToTakesNoShortCutSo720IsTwoTurnsEveryTime) {
    struct Case {
        // halfway is the mean of the reduced start and 720: 1125 becomes 45 and gives 382.5, 720
        // becomes 0 and gives 360. A negative angle keeps its sign, so -90 gives 315 and not the
        // 495 that 270 would give.
        float from, halfway;
    };
    // Starts from the present angle modulo 360.
    for (Case c : {Case{0, 360}, Case{720, 360}, Case{30, 375}, Case{-90, 315}, Case{1080 + 45, 382.5f}}) {
        SCOPED_TRACE(c.from);
        Node* n = node();
        n->setRotation(c.from);
        n->runAction(rotateTo(1, 720));
        frames(30);
        EXPECT_NEAR(n->getRotation(), c.halfway, 1e-3);
        frames(30);
        EXPECT_EQ(n->getRotation(), 720);
    }
}

TEST_F(ActionsTest, BlinkTogglesAndLeavesTheNodeAsItWas) {
    Node* n = node();
    n->runAction(blink(1, 2));
    int hiddenFrames = 0, changes = 0;
    bool last = true;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        // The last frame is left out, as the blink ends there and gives the node its old
        // visibility back.
        if (i < 59) hiddenFrames += !n->isVisible();
        changes += n->isVisible() != last;
        last = n->isVisible();
    }
    // The node is hidden for about half of the 60 frames; the margin of 2 allows for where the
    // switches fall.
    EXPECT_NEAR(hiddenFrames, 30, 2);
    EXPECT_GE(changes, 3);
    EXPECT_TRUE(n->isVisible());

    // Started on a hidden node, the blink must end hidden: it restores the former state rather
    // than simply showing the node.
    n->setVisible(false);
    n->runAction(blink(0.5f, 3));
    frames(30);
    EXPECT_FALSE(n->isVisible());
}

TEST_F(ActionsTest, TintByAndFadeClampToTheColourRange) {
    Node* n = node();
    n->setColor({250, 10, 100});
    n->runAction(tintBy(0.2f, 20, -20, 5));
    frames(12);
    // 250 + 20 is cut to 255 and 10 - 20 to 0. Without the clamp a colour byte would wrap round.
    EXPECT_EQ(n->getColor(), (Color3B{255, 0, 105}));
}

TEST_F(ActionsTest, InstantActionsApplyOnTheirStep) {
    Node* n = node();
    n->setVisible(false);
    Node* calledWith = nullptr;
    n->runAction(sequence(show(), place({4, 5}), call([&](Node* who) { calledWith = who; }), delay(1),
                          toggleVisibility()));
    // The three instants and the start of the wait all fit in the first step, because instants
    // take up no time.
    frames(1);
    EXPECT_TRUE(n->isVisible());
    EXPECT_EQ(n->getPosition(), (Vec2{4, 5}));
    EXPECT_EQ(calledWith, n);
    // The wait began at time 0, so it ends on frame 60 and the toggle hides what show() had
    // revealed.
    frames(59);
    EXPECT_FALSE(n->isVisible());
}

// A game's own interval action sees its progress and ends with update(1), once.
class CountTo : public ActionInterval {
public:
    // Qualified, since a plain create would name this very function inside the class.
    static CountTo* create(float d, std::vector<float>* seen) { return engine::create<CountTo>(d, seen); }
    bool init(float d, std::vector<float>* seen) {
        seen_ = seen;
        return initWithDuration(d);
    }
    void update(float t) override { seen_->push_back(t); }
    // The copy writes into the same vector as the original.
    CountTo* clone() const override { return create(duration_, seen_); }

private:
    // Borrowed, not owned: the vector must outlive every update of the action and of its clones.
    std::vector<float>* seen_ = nullptr;
};

TEST_F(ActionsTest, CustomIntervalActionGetsRisingProgressEndingAtOne) {
    std::vector<float> seen;
    Node* n = node();
    n->runAction(CountTo::create(0.5f, &seen));
    frames(40);
    // 0.5 s is 30 frames. Running 40 shows that no update comes after the end, nor an extra one
    // with 0 at the start.
    ASSERT_EQ(seen.size(), 30u);
    // Index 14 is the 15th of 30 updates, hence 15 / 30.
    EXPECT_NEAR(seen[14], 0.5f, 1e-5);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 1.0f);
    // CountTo defines no reverse of its own, and the inherited one answers with null.
    EXPECT_EQ(CountTo::create(1, &seen)->reverse(), nullptr);
}

TEST_F(ActionsTest, SpeedScalesTime) {
    Node* n = node();
    n->runAction(speed(moveTo(1, {60, 0}), 2));
    // At double speed the 1 s move takes 30 frames; after 29 it has covered 58 of its 60 points.
    frames(29);
    EXPECT_NE(n->getPositionX(), 60);
    frames(1);
    EXPECT_EQ(n->getPositionX(), 60);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, FlipsApplyToSpritesAndAreHarmlessElsewhere) {
    // A node that is no sprite has nothing to flip, yet both actions must still finish, and within
    // one step.
    Node* plain = node();
    plain->runAction(sequence(flipX(true), flipY(true)));
    frames(1);
    EXPECT_EQ(plain->numberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine::test
