// The coin catch's wave rules against tables of draws: every band of every
// stage, the order in which the draws are taken, the stage bookkeeping and the
// recording of a wave into the hole slots.
#include <gtest/gtest.h>

#include <vector>

#include "minigames/games/whack/WhackWaves.h"

namespace {

using whack::Stage;
using whack::Wave;

// Hands out the listed draws in order and notes how many were taken.
struct Draws {
    std::vector<long> values;
    std::size_t taken = 0;
    whack::Draw fn() {
        // The returned function keeps a pointer to this object, so the Draws must outlive it and
        // must not be moved while a rule is still drawing.
        return [this]() -> long {
            EXPECT_LT(taken, values.size()) << "a draw more than the rule should take";
            // The check above does not stop the test, so a rule that draws too often gets 0
            // instead of reading past the end of the list. taken then stays at the list's size.
            return taken < values.size() ? values[taken++] : 0;
        };
    }
};

// The quotas come in the order doubles, two-taps, clocks, bombs, and the counts of what has
// already come out keep the Stage defaults. A quota of -1 is the value a stage has for a kind it
// draws no quota for. It does not always bar the kind: the stage 4 cases have -1 for doubles and
// still expect some.
Stage quotas(int d, int t, int c, int b, int waves = 1) {
    Stage s;
    s.doubleQuota = d;
    s.twoTapQuota = t;
    s.clockQuota = c;
    s.bombQuota = b;
    s.waves = waves;
    return s;
}

// The stage, the second and the draws fix the outcome completely. A wave of nullopt means that the
// rule must leave the wave empty, which is not the same as a wave full of zeros.
struct Case {
    const char* what;
    int seconds;
    Stage stage;
    std::vector<long> draws;  // raw draws: r is draw % 1000, p and q draw % 100
    std::optional<Wave> wave;
};

// The order is plain, doubles, two-taps, clocks, bombs. It has a plain count in front that
// quotas() lacks, so the two argument lists do not line up.
Wave W(int c, int d, int t, int k, int b) { return {c, d, t, k, b}; }

TEST(WhackWaves, EveryBandTakesItsDrawsInOrderAndGivesItsWave) {
    // dbl1 has a single double left, so a two-item wave must not draw q for a second one. none1
    // has no doubles at all and must not even draw p.
    Stage dbl1 = quotas(1, -1, -1, -1), none1 = quotas(-1, -1, -1, -1);
    Stage onlyD = quotas(3, 0, -1, -1), onlyT = quotas(0, 2, -1, -1);
    Stage usedD = onlyD, usedT = onlyT;
    // One double out of three is already out. Two are left, but the next is no longer the stage's
    // first: with p at 90 onlyD still gives a double, while usedD falls back to a plain coin.
    // usedT does the same for two-taps.
    usedD.doubles = 1;
    usedT.twoTaps = 1;
    // Many cases come in pairs on either side of a limit. In stage 1, r at 649 gives one item and
    // 650 gives two, while p at 49 gives a double and 50 does not. The draw 1650 checks the
    // remainder, since 1650 % 1000 is 650. When a limit moves, both neighbours have to move with
    // it, and so does the list of draws if the rule then takes more or fewer of them.
    const std::vector<Case> cases = {
        // stage 1
        {"1: one item, a double", 3, quotas(4, -1, -1, -1), {649, 49}, W(0, 1, 0, 0, 0)},
        {"1: one item, p too high", 3, quotas(4, -1, -1, -1), {649, 50}, W(1, 0, 0, 0, 0)},
        {"1: one item, no doubles left: no p", 3, none1, {0}, W(1, 0, 0, 0, 0)},
        {"1: two items, no doubles left: no p", 3, none1, {650}, W(2, 0, 0, 0, 0)},
        {"1: two items, one double", 3, quotas(4, -1, -1, -1), {650, 49}, W(1, 1, 0, 0, 0)},
        {"1: two items, a single double left: no q", 3, dbl1, {1650, 50}, W(2, 0, 0, 0, 0)},
        {"1: two items, two doubles", 3, quotas(4, -1, -1, -1), {999, 50, 29}, W(0, 2, 0, 0, 0)},
        {"1: two items, q too high", 3, quotas(4, -1, -1, -1), {999, 50, 30}, W(2, 0, 0, 0, 0)},
        // stage 2, three items
        {"2: a + e = 3 leaves the wave empty", 8, quotas(5, 3, -1, -1, 1), {350}, std::nullopt},
        {"2: from the 6th wave a and e are 0", 8, quotas(5, 3, -1, -1, 6), {0, 0}, W(1, 1, 1, 0, 0)},
        {"2: a past the 6th wave is negative", 8, quotas(5, 3, -1, -1, 9), {0, 0}, W(1, 1, 1, 0, 0)},
        {"2: doubles by a", 8, quotas(2, 0, -1, -1, 1), {0, 39}, W(2, 1, 0, 0, 0)},
        {"2: a without p falls through to plain", 8, quotas(2, 0, -1, -1, 1), {0, 40}, W(3, 0, 0, 0, 0)},
        {"2: two-taps by e", 8, quotas(0, 2, -1, -1, 1), {0, 79}, W(2, 0, 1, 0, 0)},
        {"2: nothing left: no p", 8, quotas(0, 0, -1, -1, 1), {0}, W(3, 0, 0, 0, 0)},
        // stage 2, two items
        {"2: two, both kinds, a double", 8, quotas(5, 3, -1, -1), {351, 49}, W(1, 1, 0, 0, 0)},
        {"2: two, both kinds, a two-tap", 8, quotas(5, 3, -1, -1), {683, 50}, W(1, 0, 1, 0, 0)},
        {"2: two, only doubles: no p", 8, onlyD, {500}, W(1, 1, 0, 0, 0)},
        {"2: two, only two-taps: no p", 8, onlyT, {500}, W(1, 0, 1, 0, 0)},
        {"2: two, neither", 8, quotas(0, 0, -1, -1), {500}, W(2, 0, 0, 0, 0)},
        // stage 2, one item
        {"2: one, both kinds, p 32", 8, quotas(5, 3, -1, -1), {684, 32}, W(0, 1, 0, 0, 0)},
        {"2: one, both kinds, p 33", 8, quotas(5, 3, -1, -1), {684, 33}, W(0, 0, 1, 0, 0)},
        {"2: one, both kinds, p 66", 8, quotas(5, 3, -1, -1), {684, 66}, W(1, 0, 0, 0, 0)},
        {"2: one, the stage's first double", 8, onlyD, {700, 90}, W(0, 1, 0, 0, 0)},
        {"2: one, a later double needs p", 8, usedD, {700, 90}, W(1, 0, 0, 0, 0)},
        {"2: one, the stage's first two-tap", 8, onlyT, {700, 90}, W(0, 0, 1, 0, 0)},
        {"2: one, a later two-tap needs p", 8, usedT, {700, 90}, W(1, 0, 0, 0, 0)},
        // stage 3
        {"3: four with the clock", 20, quotas(5, 3, 1, -1), {52, 49}, W(3, 0, 0, 1, 0)},
        {"3: four, clock missed, then empty", 20, quotas(5, 3, 1, -1), {52, 50}, std::nullopt},
        {"3: four, no clock: hD doubles", 20, quotas(4, 0, 0, -1), {0, 39}, W(2, 2, 0, 0, 0)},
        {"3: four, both kinds, p 80", 20, quotas(3, 1, 0, -1), {0, 80}, W(2, 1, 1, 0, 0)},
        {"3: three, hT one two-tap", 20, quotas(0, 2, 0, -1), {53, 79}, W(2, 0, 1, 0, 0)},
        {"3: three with the clock", 20, quotas(0, 0, 1, -1), {262, 0}, W(2, 0, 0, 1, 0)},
        {"3: three, nothing left", 20, quotas(0, 0, 0, -1), {262}, W(3, 0, 0, 0, 0)},
        {"3: two with the clock", 20, quotas(5, 3, 1, -1), {263, 49}, W(1, 0, 0, 1, 0)},
        {"3: two, clock missed: stage 2's draw", 20, quotas(5, 3, 1, -1), {630, 50, 50}, W(1, 0, 1, 0, 0)},
        {"3: one, the clock", 20, quotas(5, 3, 1, -1), {631, 49}, W(0, 0, 0, 1, 0)},
        {"3: one, stage 2's rule with the same p", 20, quotas(5, 3, 1, -1), {999, 50}, W(0, 0, 1, 0, 0)},
        // stage 4
        {"4: four with a bomb", 30, quotas(-1, -1, -1, 2), {52, 29}, W(3, 0, 0, 0, 1)},
        {"4: four, bomb band 60 to 79", 30, quotas(-1, -1, -1, 2), {52, 79}, W(1, 1, 1, 0, 1)},
        {"4: four, p 80 has no bomb", 30, quotas(-1, -1, -1, 2), {52, 80}, W(0, 3, 1, 0, 0)},
        {"4: four, no bombs left", 30, quotas(-1, -1, -1, 0), {0, 0}, W(2, 1, 1, 0, 0)},
        {"4: three, q picks the bomb", 30, quotas(-1, -1, -1, 2), {53, 99, 49}, W(2, 0, 0, 0, 1)},
        {"4: three, q missed, p 59", 30, quotas(-1, -1, -1, 2), {157, 59, 50}, W(1, 1, 0, 0, 1)},
        {"4: three, q missed, p 80: no bomb", 30, quotas(-1, -1, -1, 2), {157, 80, 50}, W(0, 2, 1, 0, 0)},
        {"4: three, no bombs: no q", 30, quotas(-1, -1, -1, 0), {100, 30}, W(2, 0, 1, 0, 0)},
        {"4: two, q missed, p 79", 30, quotas(-1, -1, -1, 2), {631, 79, 99}, W(0, 0, 1, 0, 1)},
        {"4: two, no bombs", 30, quotas(-1, -1, -1, 0), {158, 33}, W(1, 0, 1, 0, 0)},
        {"4: one, a bomb", 30, quotas(-1, -1, -1, 2), {632, 49}, W(0, 0, 0, 0, 1)},
        {"4: one, no bombs, p 66", 30, quotas(-1, -1, -1, 0), {632, 66}, W(0, 1, 0, 0, 0)},
        // stage 5
        {"5: four, bomb and clock", 40, quotas(-1, 2, 1, 3), {435, 49}, W(2, 0, 0, 1, 1)},
        {"5: three, only the bomb", 40, quotas(-1, 2, 0, 3), {819, 0}, W(2, 0, 0, 0, 1)},
        {"5: one, only the clock", 40, quotas(-1, 2, 1, 0), {974, 0}, W(0, 0, 0, 1, 0)},
        {"5: four, T two-taps", 40, quotas(-1, 2, 1, 3), {0, 79}, W(2, 0, 2, 0, 0)},
        {"5: three, T two-taps", 40, quotas(-1, 3, 0, 0), {436, 60}, W(0, 0, 3, 0, 0)},
        {"5: two, no two-taps left", 40, quotas(-1, 0, 0, 0), {973, 40}, W(0, 2, 0, 0, 0)},
        {"5: one, no two-taps, p 79", 40, quotas(-1, 0, 0, 0), {999, 79}, W(1, 0, 0, 0, 0)},
        {"5: one, two-taps, p 69", 40, quotas(-1, 1, 0, 0), {999, 69}, W(0, 0, 1, 0, 0)},
        // stage 6, and the seconds outside every stage
        {"6: four with a bomb", 50, quotas(-1, -1, -1, 3), {567, 49}, W(3, 0, 0, 0, 1)},
        {"6: three, no bombs, p 39", 50, quotas(-1, -1, -1, 0), {568, 39}, W(0, 2, 1, 0, 0)},
        {"6: two with a bomb, p 69", 50, quotas(-1, -1, -1, 3), {930, 69}, W(0, 1, 0, 0, 1)},
        {"6: one, the odd wave", 50, quotas(-1, -1, -1, 3), {931, 50}, W(-1, 1, 0, 0, 1)},
        {"6: one, no bombs, p 43", 50, quotas(-1, -1, -1, 0), {999, 43}, W(0, 1, 0, 0, 0)},
        {"0 seconds play stage 6 without bombs", 0, Stage{}, {0, 49}, W(1, 2, 1, 0, 0)},
        {"56 seconds on play stage 6", 60, quotas(-1, -1, -1, 3), {0, 49}, W(3, 0, 0, 0, 1)},
    };
    for (const Case& c : cases) {
        // Each case gets its own copy of the draws with taken at 0, so one case cannot shift the
        // draws of the next.
        Draws d{c.draws};
        const std::optional<Wave> got = whack::ruleFor(c.stage, c.seconds, d.fn());
        EXPECT_EQ(got.has_value(), c.wave.has_value()) << c.what;
        // When just one side has a wave, the check above has already failed, and reading the empty
        // optional here would be undefined.
        if (got && c.wave) {
            const Wave& g = *got;
            const Wave& e = *c.wave;
            EXPECT_TRUE(g == e) << c.what << ": got " << g.plain << g.doubles << g.twoTaps << g.clocks
                                << g.bombs;
        }
        // This catches a rule that takes too few draws, and Draws itself reports one that takes
        // too many. In the game a spare or missing draw would shift every later one, even where
        // the wave came out right.
        EXPECT_EQ(d.taken, c.draws.size()) << c.what << ": draws taken";
    }
}

TEST(WhackWaves, StagesAreSetUpByTheirFirstWaveAndArmedByTheSecond) {
    Stage s;
    // A single draw serves all three calls that use d. If the wave at 0 seconds or the second wave
    // took one too, the list would run out and the test would fail.
    Draws d{{2}};
    whack::updateCurrentStep(s, 0, d.fn());
    EXPECT_EQ(s.waves, 0) << "a wave at 0 seconds changes nothing";
    EXPECT_EQ(s.prepared, 1);

    // The stage's first wave takes the draw of 2, which gives a quota of 5 doubles, and starts the
    // wave count. It also leaves prepared at 2, one ahead of confirmed, until the second wave
    // brings confirmed up to it.
    whack::updateCurrentStep(s, 1, d.fn());
    EXPECT_EQ(s.doubleQuota, 5);
    EXPECT_EQ(s.waves, 1);
    EXPECT_EQ(s.confirmed, 1);
    EXPECT_EQ(s.prepared, 2);

    // The count is set by hand to tell two things apart: the second wave of a stage must keep it
    // at 2, and the first wave of the next stage must clear it to 0.
    s.doubles = 2;
    whack::updateCurrentStep(s, 2, d.fn());
    EXPECT_EQ(s.confirmed, 2) << "the second wave arms stage 2";
    EXPECT_EQ(s.waves, 2);
    EXPECT_EQ(s.doubles, 2);

    // Stage 2 draws its doubles then its two-taps, and clears the counts.
    Draws d2{{4, 5}};
    // Second 6 belongs to stage 2, which can be set up now because the second wave above has
    // confirmed it. The draw of 4 becomes the doubles quota and the 5 the two-tap quota of 3. The
    // wave count was 2 and starts again at 1.
    whack::updateCurrentStep(s, 6, d2.fn());
    EXPECT_EQ(d2.taken, 2u);
    EXPECT_EQ(s.doubleQuota, 4);
    EXPECT_EQ(s.twoTapQuota, 3);
    EXPECT_EQ(s.doubles, 0);
    EXPECT_EQ(s.waves, 1);
    EXPECT_EQ(s.bombQuota, -1);

    // Stage 5 draws bombs, then two-taps (mod 4), and always allows one clock.
    Stage five;
    // Both markers are put at 5 by hand, so that a wave at 40 seconds sets up stage 5 without the
    // earlier stages being played first.
    five.confirmed = five.prepared = 5;
    Draws d5{{4, 7}};
    whack::updateCurrentStep(five, 40, d5.fn());
    EXPECT_EQ(five.bombQuota, 3);
    EXPECT_EQ(five.clockQuota, 1);
    // The second draw is 7, and 7 % 4 is 3. Had the draws been taken in the other order, the 4
    // would give 0 two-taps.
    EXPECT_EQ(five.twoTapQuota, 3);
    EXPECT_EQ(five.doubleQuota, -1);

    // From 56 seconds on nothing moves.
    const Stage before = five;
    // The list is empty, so a single draw at 56 seconds would fail the test by itself. The wave
    // count is compared with the copy taken before.
    Draws none{{}};
    whack::updateCurrentStep(five, 56, none.fn());
    EXPECT_EQ(five.waves, before.waves);
}

TEST(WhackWaves, RecordingCountsTheKindsAndFillsSlotsOnlyForAWholeWave) {
    Stage s = quotas(-1, -1, -1, 3);
    whack::record(s, W(2, 1, 1, 0, 0));
    // The counts are spread out into one kind number per slot: two plain coins give 0 and 0, the
    // double 1, the two-tap 2 and the bomb 4. The extra brackets keep the macro from splitting the
    // braced list at its commas.
    EXPECT_EQ((whack::slotKinds(W(2, 1, 1, 0, 1))), (std::vector<int>{0, 0, 1, 2, 4}));

    // The odd wave has -1 plain coins, so its counts add up to 1 although it names a double and a
    // bomb. Recording still adds both: doubles go from 1 to 2 and bombs from 0 to 1, and they use
    // up quota although nothing rises.
    whack::record(s, W(-1, 1, 0, 0, 1));
    EXPECT_EQ(s.doubles, 2);
    EXPECT_EQ(s.twoTaps, 1);
    EXPECT_EQ(s.bombs, 1);
    EXPECT_TRUE(whack::slotKinds(W(-1, 1, 0, 0, 1)).empty()) << "the odd wave brings nothing out";

    // Once the bombs counted reach the quota no wave of stages 4 to 6 holds one.
    s.bombs = 3;
    for (long r = 0; r < 1000; r += 37)
        for (long p = 0; p < 100; p += 7) {
            for (int seconds : {30, 40, 50}) {
                // p is repeated so that a rule which goes on to draw q, or one more after that,
                // still finds a value. How many draws are taken does not matter here.
                Draws d{{r, p, p, p}};
                const auto w = whack::ruleFor(s, seconds, d.fn());
                d.taken = d.values.size();
                // The waves of these stages must not be empty for any of the sampled draws, and
                // the next line reads the wave, so the test has to stop here if there is none.
                ASSERT_TRUE(w);
                EXPECT_EQ(w->bombs, 0) << seconds << "s r " << r << " p " << p;
            }
        }
}

}  // namespace
