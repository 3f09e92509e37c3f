// Time through composites: chains of waits land on the right frame, left-over
// time goes on into the next part, instants run on the first step.
#include <functional>
#include <string>

#include "actions_fixture.h"

namespace engine::test {
namespace {

// Steps until the action is done (at most limit frames) and gives the frames on
// which the marker fired.
std::vector<int> firingFrames(Node* n, const std::function<FiniteTimeAction*(std::function<void()>)>& make,
                              int limit, int* doneOn = nullptr) {
    // The marker refers to this vector and to frame below, so it must not fire after the function
    // returns. The longest case in this test file's table lasts 102 frames, well inside the limit
    // of 150 it is run with.
    std::vector<int> fired;
    // Still 0 while runAction is called, so a marker fired there instead of on the first step
    // would be recorded as 0.
    int frame = 0;
    n->runAction(make([&] { fired.push_back(frame); }));
    for (frame = 1; frame <= limit; ++frame) {
        // Steps the action manager alone, by exactly one frame, and empties the pool each time as
        // a frame's end would.
        Director::get()->getActionManager()->update(kFrame);
        AutoreleasePool::drain();
        if (doneOn && *doneOn == 0 && n->numberOfRunningActions() == 0) *doneOn = frame;
    }
    return fired;
}

// Calls make once per place, so each part of a chain is an object of its own. An n of 0 gives an
// empty list.
std::vector<FiniteTimeAction*> times(int n, const std::function<FiniteTimeAction*()>& make) {
    std::vector<FiniteTimeAction*> v;
    for (int i = 0; i < n; ++i) v.push_back(make());
    return v;
}

TEST_F(ActionsTest, ChainsOfWaitsFireOnTheExactFrame) {
    using Marker = std::function<void()>;
    struct Case {
        std::string name;
        // Receives the marker so that each case can place it where it likes, even twice.
        std::function<FiniteTimeAction*(Marker)> make;
        // One entry per firing, in order, so a missing, doubled or late call makes the comparison
        // fail.
        std::vector<int> frames;
    };
    // A marker due at t seconds fires on the first frame that reaches t, and one due at 0 on frame
    // 1. Twenty waits of 0.035 s make 0.7 s, which is frame 42; if each wait were rounded up to 3
    // whole frames, it would be 60.
    const std::vector<Case> cases = {
        {"ten waits of 0.1 s",
         [](Marker m) {
             // 0.1f is not exactly a tenth, so adding it up carelessly could pass 1 s by a hair
             // and fire on frame 61.
             auto v = times(10, [] { return delay(0.1f); });
             v.push_back(call(m));
             return sequence(v);
         },
         {60}},
        {"thirty waits of one frame",
         [](Marker m) {
             auto v = times(30, [] { return delay(kFrame); });
             v.push_back(call(m));
             return sequence(v);
         },
         {30}},
        {"waits shorter than a frame carry the rest on",
         [](Marker m) {
             // Each wait is one and a half frames, so four take 6. Dropping the left-over half
             // each time would make it 8.
             auto v = times(4, [] { return delay(0.025f); });
             v.push_back(call(m));
             // Keeps the sequence running after the marker, so the call is not also its last part.
             v.push_back(delay(1));
             return sequence(v);
         },
         {6}},
        {"0.3 s then 0.7 s", [](Marker m) { return sequence(delay(0.3f), delay(0.7f), call(m)); }, {60}},
        {"a call at the start runs on the first frame",
         [](Marker m) { return sequence(call(m), delay(1)); },
         {1}},
        {"calls in a row run together",
         [](Marker m) { return sequence(delay(0.5f), call(m), call(m)); },
         {30, 30}},
        {"repeat carries time",
         [](Marker m) { return repeat(sequence(delay(0.1f), call(m)), 10); },
         {6, 12, 18, 24, 30, 36, 42, 48, 54, 60}},
        {"repeat of waits that end between frames",
         [](Marker m) { return sequence(repeat(delay(0.035f), 20), call(m), delay(1)); },
         {42}},
        {"repeat of a sequence starting with a call",
         [](Marker m) { return repeat(sequence(call(m), delay(0.25f)), 3); },
         {1, 15, 30}},
        {"waits of 0.05 s nested in repeats",
         [](Marker m) { return sequence(repeat(repeat(delay(0.05f), 4), 5), call(m)); },
         {60}},
        {"a spawn ends with its longest part",
         [](Marker m) {
             // The move is the longest part at 1 s, so the call waits for frame 60 although the
             // other two are done by frame 30.
             return sequence(spawn(delay(0.5f), moveBy(1, {1, 0}), delay(0.2f)), call(m));
         },
         {60}},
        {"an instant in a spawn runs at its start", [](Marker m) { return spawn(delay(1), call(m)); }, {1}},
        {"under an ease a call still runs once",
         [](Marker m) { return easeIn(sequence(delay(0.5f), call(m), delay(0.5f)), 2); },
         {43}},  // t^2 reaches 0.5 at t = 0.707
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = node();
        // The run goes on past the end of each case, which would also show a marker firing again.
        // For the eased row, the square root of 0.5 is 0.707, and 0.707 * 60 = 42.4 makes frame 43
        // the first to reach it.
        EXPECT_EQ(firingFrames(n, c.make, 150), c.frames);
    }
}

TEST_F(ActionsTest, RepeatForeverKeepsTimeOverManyRounds) {
    Node* n = node();
    std::vector<int> fired;
    int frame = 0;
    n->runAction(repeatForever(sequence(delay(0.1f), call([&] { fired.push_back(frame); }))));
    for (frame = 1; frame <= 600; ++frame) frames(1);
    ASSERT_EQ(fired.size(), 100u);
    // Round i must end on frame 6 (i + 1) even after 10 s. An error of a fraction of a frame per
    // round would have grown into a visible shift by then.
    for (std::size_t i = 0; i < fired.size(); ++i) EXPECT_EQ(fired[i], int(i + 1) * 6);

    // A zero-length action repeated for ever runs once a frame.
    int calls = 0;
    // Ends the first action, whose callback would otherwise go on adding to fired.
    n->stopAllActions();
    n->runAction(repeatForever(call([&] { ++calls; })));
    // A round of no length uses up no time, so without a limit of one per step the first step
    // would never return.
    frames(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(ActionsTest, RepeatedToAndByActionsStartAfreshEachRound) {
    Node* n = node();
    // Each round must start from where the last one ended: four times 10 gives 40, while a
    // remembered first start would give 10.
    n->runAction(repeat(moveBy(0.25f, {10, 0}), 4));
    // Three rounds of 0.2 s end at frame 36. The second scaleTo of a round begins at 1.2 and must
    // come back to exactly 1.
    n->runAction(repeat(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1.0f)), 3));
    frames(60);
    EXPECT_EQ(n->getPositionX(), 40);
    EXPECT_EQ(n->getScale(), 1.0f);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, EasesStartAtZeroEndAtOneAndMirrorEachOther) {
    const EaseCurve all[] = {
        EaseCurve::In,
        EaseCurve::Out,
        EaseCurve::InOut,
        EaseCurve::SineIn,
        EaseCurve::SineOut,
        EaseCurve::SineInOut,
        EaseCurve::ExponentialIn,
        EaseCurve::ExponentialOut,
        EaseCurve::ExponentialInOut,
        EaseCurve::BackIn,
        EaseCurve::BackOut,
        EaseCurve::BackInOut,
        EaseCurve::ElasticIn,
        EaseCurve::ElasticOut,
        EaseCurve::ElasticInOut,
        EaseCurve::BounceIn,
        EaseCurve::BounceOut,
        EaseCurve::BounceInOut,
    };
    for (EaseCurve c : all) {
        SCOPED_TRACE(int(c));
        // The ends are exact, since an eased "to" action could not land on its target if the curve
        // stopped just short of 1.
        EXPECT_EQ(easeValue(c, 0, 2), 0.0f);
        EXPECT_EQ(easeValue(c, 1, 2), 1.0f);
    }
    // Out is in turned half round: out(t) = 1 - in(1 - t).
    const std::pair<EaseCurve, EaseCurve> pairs[] = {
        {EaseCurve::SineIn, EaseCurve::SineOut},     {EaseCurve::ExponentialIn, EaseCurve::ExponentialOut},
        {EaseCurve::BackIn, EaseCurve::BackOut},     {EaseCurve::ElasticIn, EaseCurve::ElasticOut},
        {EaseCurve::BounceIn, EaseCurve::BounceOut},
    };
    // In-out curves pass the middle and are symmetric about it.
    const EaseCurve inOuts[] = {EaseCurve::InOut,     EaseCurve::SineInOut,    EaseCurve::ExponentialInOut,
                                EaseCurve::BackInOut, EaseCurve::ElasticInOut, EaseCurve::BounceInOut};
    for (float t : {0.1f, 0.25f, 0.4f, 0.7f, 0.9f}) {
        SCOPED_TRACE(t);
        for (auto [in, out] : pairs)
            EXPECT_NEAR(easeValue(out, t, 0.3f), 1 - easeValue(in, 1 - t, 0.3f), 1e-5);
        // Symmetry about the middle means that the values at t and 1 - t add up to 1, as with 0.1
        // and 0.9.
        for (EaseCurve c : inOuts) EXPECT_NEAR(easeValue(c, t, 3) + easeValue(c, 1 - t, 3), 1, 1e-5);
    }
    // With 2 as its parameter, In is the square: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(easeValue(EaseCurve::In, 0.5f, 2), 0.25f, 1e-6);
    // Out is the square root here: 0.25 gives 0.5. Turning In half round would give 1 - 0.75 *
    // 0.75 = 0.4375, which is why In and Out are not among the mirrored pairs.
    EXPECT_NEAR(easeValue(EaseCurve::Out, 0.25f, 2), 0.5f, 1e-6);
    EXPECT_LT(easeValue(EaseCurve::BackIn, 0.2f, 0), 0);         // pulls back first
    EXPECT_GT(easeValue(EaseCurve::ElasticOut, 0.1f, 0.3f), 1);  // overshoots
}

TEST_F(ActionsTest, ReverseUndoesByActionsAndCompositesAndToActionsHaveNone) {
    Node* n = node();
    n->setPosition(5, 5);
    n->setScale(2);
    n->setRotation(10);
    // Lasts 0.2 + 0.3 + 0.2 + 0.2 = 0.9 s, the spawn counting with its longer part. The two
    // scalings take the node from 2 to 8.
    ActionInterval* there =
        sequence(moveBy(0.2f, {30, 0}), spawn(jumpBy(0.3f, {0, 20}, 10, 2), rotateBy(0.1f, 45)),
                 repeat(scaleBy(0.1f, 2), 2), easeInOut(bezierBy(0.2f, {{5, 40}, {20, 40}, {25, -3}}), 2));
    n->runAction(sequence(there, there->reverse()));
    // There and back take 1.8 s, or 108 frames, so 120 are enough for both to be over.
    frames(120);
    EXPECT_NEAR(n->getPositionX(), 5, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 5, 1e-3);
    EXPECT_NEAR(n->getScale(), 2, 1e-4);
    EXPECT_NEAR(n->getRotation(), 10, 1e-3);

    EXPECT_EQ(moveTo(1, {})->reverse(), nullptr);
    // A wait could be reversed, but one part without a reverse leaves the whole sequence without
    // one.
    EXPECT_EQ(sequence(delay(1), rotateTo(1, 5))->reverse(), nullptr);
    EXPECT_NE(dynamic_cast<FadeOut*>(fadeIn(1)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<Hide*>(show()->reverse()), nullptr);
    int calls = 0;
    // The reverse of a call is again a call of the same function, so the count goes up by one.
    n->runAction(call([&] { ++calls; })->reverse());
    frames(1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine::test
