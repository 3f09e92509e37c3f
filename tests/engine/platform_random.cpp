// The seams for random numbers and wall-clock time.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"

namespace sys = engine::sys;

namespace {

// Interleaves every kind of draw, as a run of the game does.
std::vector<double> run(long seed) {
    // One seed must restart all four kinds of draw; if one kept its own state, the replay would
    // differ.
    sys::srand48(seed);
    std::vector<double> out;
    for (int i = 0; i < 200; ++i) {
        // A double holds whole numbers of 31 or 32 bits exactly, so comparing two runs loses
        // nothing.
        out.push_back(double(sys::lrand48()));
        out.push_back(sys::drand48());
        out.push_back(double(sys::arc4random()));
        out.push_back(sys::randomSigned());
    }
    return out;
}

TEST(RandomTest, SeedReplaysTheRunAndDrawsStayInRange) {
    std::vector<double> first = run(1767000000);
    // A run with another seed in between shows that the replay depends on the seed alone and not
    // on what was drawn before.
    run(42);
    EXPECT_EQ(run(1767000000), first);
    EXPECT_NE(run(1767000001), first);

    sys::srand48(7);
    bool highBit = false;
    for (int i = 0; i < 1000; ++i) {
        long l = sys::lrand48();
        EXPECT_GE(l, 0);
        EXPECT_LT(l, 1L << 31);
        double d = sys::drand48();
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
        float u = sys::randomUnit();
        EXPECT_GE(u, 0.0f);
        EXPECT_LT(u, 1.0f);
        // Gathers the top bit over all draws. A source of only 31 bits, such as lrand48, would
        // never set it.
        highBit |= (sys::arc4random() >> 31) != 0;
    }
    EXPECT_TRUE(highBit) << "arc4random must give all 32 bits";
}

TEST(ClockTest, FixedStartMovesOnlyByOffsetAndElapsedTime) {
    double elapsed = 0;
    sys::setTimeOffset(0);
    sys::setStartTime(1767000000.0);
    EXPECT_EQ(sys::time(), 1767000000);
    sys::addTimeOffset(86400.5);
    // The exact time is 1767086400.5; time() drops the half second.
    EXPECT_EQ(sys::time(), 1767086400);
    sys::addTimeOffset(-2 * 86400.5);  // the driver may move the clock back
    // The offsets add up: 86400.5 - 172801 = -86400.5, which gives 1766913599.5 before the
    // fraction is dropped.
    EXPECT_EQ(sys::time(), 1766913599);

    sys::setTimeOffset(0);
    sys::setStartTime(1767000000.0, [&] { return elapsed; });
    elapsed = 10.75;
    EXPECT_DOUBLE_EQ(sys::now(), 1767000010.75);

    // Also lets go of the callback, which refers to the local elapsed.
    sys::useSystemClock();
    EXPECT_GT(sys::time(), 1700000000);
}

}  // namespace
