// Fishing played by touch: a player who casts when the swinging hook points at
// a fish, from the count-down to the result and the best score; the length the
// line keeps after a cast; a closed shell that the hook passes over.
#include <cmath>

#include "app/SceneTable.h"
#include "minigames/games/fishing/FishingPieces.h"
#include "minigames/games/fishing/MiniGameFishingScene.h"
#include "minigames_fixture.h"

namespace mgtest {
namespace {

using Fishing = MiniGameFishingScene;
using Hook = Fishing::Hook;

// The tests drive the game frame by frame through the harness. They read the hook's state and
// angle from the scene and act on it by touch, and some place or remove fish and shells directly
// to set up a case.
class FishingTest : public MiniGameTest {
protected:
    Fishing* open(int best = 0) { return openWithBest<Fishing>("fishing", keys::kBestFishing, best); }
    void countDown(Fishing* game) { countDownToPlay(game); }
    // Swinging either way means the hook is ready for a cast. The tests also wait on this to know
    // that a cast has ended and the hook is back.
    bool swinging(Fishing* game) {
        return game->hookState() == Hook::SwingLeft || game->hookState() == Hook::SwingRight;
    }
    // Whether the hook, cast now, would meet this fish on its way out.
    bool aimedAt(Fishing* game, const FishTag* fish) {
        // The fish is led: its distance gives the frames the hook needs, and its speed moves the
        // target by that many frames. A fish 300 points away at speed 1 is aimed at 100 points
        // ahead of where it is now. The distance to the present spot is used, so the lead is an
        // estimate.
        const Vec2 pivot = game->pivot();
        const Vec2 p = fish->getPosition();
        const float dist = std::hypot(p.x - pivot.x, p.y - pivot.y);
        const float frames = dist / 3;  // the hook runs three points a frame
        const float x = p.x + fish->speed * frames;
        // The angle is in degrees from straight down, positive to the left of the pivot. A target
        // 100 points left and 100 below gives 45.
        const float want = std::atan2(pivot.x - x, pivot.y - p.y) * 57.29578f;
        // At 300 points, 1.5 degrees is a miss of about 8 points.
        return std::fabs(want - game->angle()) < 1.5f;
    }
};

TEST_F(FishingTest, APlayerCastsAtFishAndFillsTheBoatUntilTheClockEnds) {
    Fishing* game = open(4);
    ASSERT_NE(game, nullptr);
    countDown(game);
    int casts = 0, caught = 0;
    while (game->state() == Fishing::RunState::Playing) {
        // A tap while the hook is out does nothing, so casts are tried and counted only while it
        // swings.
        if (swinging(game)) {
            for (Node* n : h().nodes()) {
                auto* fish = dynamic_cast<FishTag*>(n);
                if (fish && fish->state == FishTag::State::Swimming && aimedAt(game, fish)) {
                    h().tap({100, 100});
                    ++casts;
                    break;
                }
            }
        }
        // Read just before the step, so a rise counts as one catch however many points it brought.
        const int before = game->score();
        h().step(1);
        if (game->score() > before) ++caught;
    }
    EXPECT_GT(casts, 10);
    EXPECT_GT(caught, 5);
    EXPECT_GT(game->score(), 20);
    h().step(1);
    EXPECT_FALSE(game->reelPlaying()) << "the reel is quiet once play ends";
    ASSERT_TRUE(tapUI("ok1.png"));
    MiniGameResult* result = findClass<MiniGameResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getScore(), game->score());
    EXPECT_EQ(Store::get()->getInt(keys::kBestFishing, 0), game->score());
    EXPECT_TRUE(h().missingAssets().empty());
}

TEST_F(FishingTest, AnEmptyCastReelsBackAndTheLineKeepsItsSlantedLength) {
    Fishing* game = open();
    countDown(game);
    for (Node* n : h().nodes())  // an empty sea, so nothing is caught
        if (auto* fish = dynamic_cast<FishTag*>(n)) fish->removeFromParentAndCleanup(true);
    h().step(1);
    while (game->angle() < 59) h().step(1);
    // The angle must be read before the cast, because the expected length is worked out from it
    // afterwards.
    const float a = game->angle();
    h().tap({100, 100});
    EXPECT_EQ(game->hookState(), Hook::Out);
    h().tap({100, 100});
    EXPECT_EQ(game->hookState(), Hook::Out) << "a tap while the hook is out does nothing";
    // The frame limit keeps a hook that never returns from hanging the test; the assertion after
    // the loop then fails instead.
    for (int i = 0; i < 600 && !swinging(game); ++i) h().step(1);
    ASSERT_TRUE(swinging(game));
    // 25 is the line's scale at rest and the cosine stretches it by the slant: at 60 degrees, 25 /
    // 0.5 = 50.
    const float expected = 25 / std::cos(a * 0.017453292f);
    EXPECT_NEAR(game->lineScale(), expected, 2.0f)
        << "about twice the rest length after a cast at 60 degrees";
    EXPECT_GT(game->lineScale(), 1.5f * 25);
}

TEST_F(FishingTest, AShellIsCaughtOnlyOnceItHasOpened) {
    Fishing* game = open();
    countDown(game);
    for (Node* n : h().nodes())
        if (auto* fish = dynamic_cast<FishTag*>(n)) fish->removeFromParentAndCleanup(true);
    int frames = 0;
    ShellTag* shell = nullptr;
    while (!shell && frames++ < 900) {
        h().step(1);
        for (Node* n : h().nodes())
            if (auto* s = dynamic_cast<ShellTag*>(n)) shell = s;
    }
    ASSERT_NE(shell, nullptr);
    // Lay the shell in the hook's path while it is still closed.
    shell->setPosition(game->hook()->getPosition() - Vec2{0, 30});
    // Taken before the first cast, so the final check for exactly 10 more also shows that passing
    // over the closed shell earned nothing.
    const int before = game->score();
    h().tap({100, 100});
    h().step(3);
    EXPECT_EQ(shell->state, ShellTag::State::OnFloor) << "a closed shell lets the hook pass";
    // The second cast needs a swinging hook, so the first has to come back before the shell is
    // laid out again.
    for (int i = 0; i < 400 && !swinging(game); ++i) h().step(1);
    // Waiting the full opening count is enough wherever the shell's counter stood before.
    h().step(ShellTag::kOpensAt);
    ASSERT_GE(shell->counter, ShellTag::kOpensAt);
    ASSERT_EQ(shell->state, ShellTag::State::OnFloor);
    shell->setPosition(game->hook()->getPosition() - Vec2{0, 30});
    h().tap({100, 100});
    h().step(3);
    EXPECT_EQ(shell->state, ShellTag::State::Hooked);
    for (int i = 0; i < 400 && game->score() == before; ++i) h().step(1);
    EXPECT_EQ(game->score(), before + 10);
}

// A special fish, once one swims in, gives back five seconds when it is hooked.
TEST_F(FishingTest, AHookedSpecialFishGivesBackFiveSeconds) {
    Fishing* game = open();
    countDown(game);
    FishTag* special = nullptr;
    // Special fish come by chance, so the wait is long but bounded: 2400 frames are 40 seconds of
    // play.
    for (int i = 0; i < 2400 && !special; ++i) {
        h().step(1);
        for (Node* n : h().nodes())
            if (auto* fish = dynamic_cast<FishTag*>(n); fish && fish->special) special = fish;
    }
    ASSERT_NE(special, nullptr);
    // It stays in the water, alone, so nothing else is caught.
    special->speed = 0;
    for (Node* n : h().nodes())
        if (auto* fish = dynamic_cast<FishTag*>(n); fish && fish != special)
            fish->removeFromParentAndCleanup(true);
    while (!swinging(game)) h().step(1);
    // With the fish lying on the hook, the cast meets it within a few frames.
    special->setPosition(game->hook()->getPosition());
    const int before = game->frameCounter();
    // Press and release are kept apart so that the loop can count the frames from the press to the
    // catch.
    h().down(1, {100, 100});
    int frames = 0;
    while (special->state == FishTag::State::Swimming && frames < 10) {
        h().step(1);
        ++frames;
    }
    h().up(1, {100, 100});
    ASSERT_EQ(special->state, FishTag::State::Hooked);
    // The counter runs up as play goes on, so giving time back lowers it: 300 frames are five
    // seconds at 60 a second. From 1000, a catch after 2 frames leaves 702.
    EXPECT_EQ(game->frameCounter(), before + frames - 300);
    EXPECT_NE(h().find("MiniGames/Fishing/j5s.png"), nullptr);
}

TEST_F(FishingTest, AfterAPauseTheReelWindsOnWhereItWas) {
    Fishing* game = open();
    countDown(game);
    for (int i = 0; i < 2400 && !game->hookBusy(); ++i) {
        if (swinging(game))
            for (Node* n : h().nodes())
                if (auto* fish = dynamic_cast<FishTag*>(n);
                    fish && fish->state == FishTag::State::Swimming && aimedAt(game, fish)) {
                    h().tap({100, 100});
                    break;
                }
        h().step(1);
    }
    ASSERT_TRUE(game->hookBusy());
    ASSERT_TRUE(game->reelPlaying());
    ASSERT_TRUE(tapUI("pause1.png"));
    h().step(2);
    // Clears what was recorded before the pause ends, so the reel sound counted below can only
    // come from resuming.
    h().takeEvents();
    ASSERT_TRUE(tapUI("x1.png"));
    // Half a second is 30 frames; the other four are a margin.
    h().step(34);  // the pause closes half a second after the press
    ASSERT_NE(findClass<Fishing>(), nullptr);
    EXPECT_EQ(effects("lagan.mp3"), 1) << "the reel sound starts again";
    auto* bar = findClass<MiniGameCommomBgLayer>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isPaused()) << "the game has caught up with the pause";
}

}  // namespace
}  // namespace mgtest
