// The coin catch played by touch: from the count-down through a player who taps
// every coin and clock that is up, to the result and the best score; what each
// kind is worth; a player who only finds bombs; fingers held over the end; a
// wave that finds every pot busy.
#include <algorithm>
#include <map>
#include <set>

#include "app/SceneTable.h"
#include "minigames/games/whack/MiniGameWhackBooLayer.h"
#include "minigames/games/whack/MiniGameWhackItem.h"
#include "minigames_fixture.h"

namespace mgtest {
namespace {

using Whack = MiniGameWhackBooLayer;
using Item = MiniGameWhackItem;

std::string wb(const std::string& name) { return "MiniGames/WhackBoo/" + name; }

class WhackTest : public MiniGameTest {
protected:
    // The stored best is in place as the game opens, and the gems are written straight afterwards,
    // so both hold known amounts before any result is paid out. The defaults of 0 make any
    // positive score a new best.
    Whack* open(int best = 0, int gemsOwned = 0) {
        Whack* game = openWithBest<Whack>("whack", keys::kBestFour, best);
        Store::get()->setInt(keys::kMyGems, gemsOwned);
        return game;
    }
    void countDown(Whack* game) { countDownToPlay(game); }
    // The items that are up and show one of these pictures, as a player sees them.
    std::vector<Item*> upShowing(std::initializer_list<const char*> pictures) {
        // The result follows the order of the picture list, not the order in which the items rose:
        // whatever shows the first picture comes before whatever shows the second. play() takes
        // the front entry, so the order of its list is also the player's order of preference.
        std::vector<Item*> found;
        for (const char* p : pictures)
            for (Node* n : h().findAll(wb(p)))
                if (auto* item = dynamic_cast<Item*>(n->getParent());
                    item && item->state() == Item::State::Up)
                    found.push_back(item);
        return found;
    }
    // Taps whatever shows one of the pictures until the game ends; counts the taps.
    int play(Whack* game, std::initializer_list<const char*> pictures) {
        // Taps are counted, not items. A coin in a bubble takes two taps and so counts twice,
        // while a bomb counts once, which is what lets the bomb test work out its score from this
        // number.
        int taps = 0;
        while (game->state() == Whack::RunState::Playing) {
            std::vector<Item*> up = upShowing(pictures);
            // The game's clock moves by frames, so without stepping here the loop would spin for
            // ever on a screen with nothing to tap.
            if (up.empty()) {
                h().step(3);
                continue;
            }
            // Only the front item is tapped before the list is built again, because a tap itself
            // runs frames and the other items may have changed state by then.
            h().tap(h().centerOf(up.front()));
            ++taps;
        }
        return taps;
    }
};

TEST_F(WhackTest, APlayerTapsCoinsAndClocksFromTheCountDownToTheBestScore) {
    Whack* game = open();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->state(), Whack::RunState::CountDown);
    // These frames must stay within the count-down, since the check below is about the time before
    // play. countDown() then runs out what is left of it.
    h().step(200);
    EXPECT_TRUE(upShowing({"coins1.png", "coins2.png", "coinsx2.png"}).empty())
        << "nothing rises in the count-down";
    countDown(game);
    for (Item* item : game->items())
        EXPECT_EQ(item->getScale(), 1.0f) << "the first rise slides up at full size";

    const int taps = play(game, {"coins1.png", "coins2.png", "coinsx2.png", "time.png"});
    EXPECT_GT(taps, 40);
    // The seconds played are expected to be real time, separate from the frame counter that a
    // clock turns back. Collecting clocks can therefore raise this number above 45 but not lower
    // it.
    EXPECT_GE(game->secondsPlayed(), 45) << "clocks only lengthen the game";
    // The score is static, so it is copied as soon as play ends and the result page is compared
    // with that copy.
    const int score = Whack::score;
    EXPECT_GT(score, 1500);
    ASSERT_NE(h().find(ui("gameOver.png")), nullptr);

    ASSERT_TRUE(tapUI("ok1.png"));
    MiniGameResult* result = findClass<MiniGameResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getScore(), score);
    // The stored best was 0 at the start, so this score must be shown as the best as well as
    // stored under the key.
    EXPECT_EQ(result->getBest(), score);
    EXPECT_EQ(Store::get()->getInt(keys::kBestFour, 0), score);
    EXPECT_TRUE(h().missingAssets().empty());
}

TEST_F(WhackTest, EveryKindChangesScoreAndClockAsItShould) {
    Whack* game = open();
    countDown(game);
    struct Coin {
        const char* picture;
        int kind, points;
        bool seen;
    };
    // A kind is ticked off once it has been tapped and checked. Which kinds rise is up to the
    // game, so the loop below keeps looking until all five have been met or the clock runs out.
    Coin coins[] = {{"coins1.png", whack::kPlain, 40, false}, {"coinsx2.png", whack::kDouble, 200, false}};
    auto coinsSeen = [&] { return coins[0].seen && coins[1].seen; };
    bool shieldSeen = false, clockSeen = false, bombSeen = false;
    while (game->state() == Whack::RunState::Playing &&
           !(shieldSeen && clockSeen && bombSeen && coinsSeen())) {
        // Old events are dropped on every pass, so that the count of bubble sounds further down
        // covers this pass alone and can be exactly 1.
        h().takeEvents();
        for (Coin& coin : coins) {
            if (coin.seen) continue;
            for (Item* item : upShowing({coin.picture})) {
                if (item->kind() != coin.kind) continue;  // a two-tap coin that has lost its bubble
                const int before = Whack::score;
                h().tap(h().centerOf(item));
                EXPECT_EQ(Whack::score, before + coin.points) << coin.picture;
                coin.seen = true;
                // The tap has run frames, so the rest of this list may be out of date. The next
                // search starts from a fresh one.
                break;
            }
        }
        if (!shieldSeen) {
            for (Item* item : upShowing({"coins2.png"})) {
                const int before = Whack::score;
                h().tap(h().centerOf(item));
                EXPECT_EQ(Whack::score, before) << "the first tap only pops the bubble";
                EXPECT_EQ(item->getNormalPictureName(), wb("coins1.png"));
                EXPECT_EQ(item->state(), Item::State::Up);
                EXPECT_EQ(effects("WhackBoo_baohu.mp3"), 1);
                // The item is still Up after losing its bubble, so this second tap lands on the
                // same coin and earns its 100 points, more than the 40 of a plain coin that shows
                // the same picture.
                h().tap(h().centerOf(item));
                EXPECT_EQ(Whack::score, before + 100);
                // A tap on an item being hit does nothing.
                h().tap(h().centerOf(item));
                EXPECT_EQ(Whack::score, before + 100);
                shieldSeen = true;
                break;
            }
        }
        if (!clockSeen) {
            for (Item* item : upShowing({"time.png"})) {
                const int frames = game->frameCounter(), before = Whack::score;
                h().tap(h().centerOf(item));
                // Five seconds are 300 frames at 60 a second, and the tap itself runs two frames.
                // A counter at 1000 therefore reads 702 afterwards.
                EXPECT_EQ(game->frameCounter(), frames - 300 + 2) << "five seconds more";
                EXPECT_EQ(Whack::score, before + 5);
                clockSeen = true;
                break;
            }
        }
        if (!bombSeen) {
            for (Item* item : upShowing({"bomb.png"})) {
                const int frames = game->frameCounter(), before = Whack::score;
                h().tap(h().centerOf(item));
                // The bomb pushes the counter the other way: from 1000 it reads 1302, the same two
                // frames of the tap included.
                EXPECT_EQ(game->frameCounter(), frames + 300 + 2) << "five seconds less";
                EXPECT_EQ(Whack::score, before - 5);
                EXPECT_NE(h().find(wb("boom.png")), nullptr);
                bombSeen = true;
                break;
            }
        }
        h().step(2);
    }
    // The loop also ends when the clock runs out, so this tells a full set of checks from a game
    // in which some kind never came up.
    EXPECT_TRUE(shieldSeen && clockSeen && bombSeen && coinsSeen());
}

// Fingers that are down on items when the clock runs out and lift afterwards
// score nothing and move the clock no more.
TEST_F(WhackTest, ItemsLetGoOfAfterTheClockHasRunOutScoreNothing) {
    Whack* game = open();
    countDown(game);
    std::vector<Item*> held;
    while (game->state() == Whack::RunState::Playing) {
        held = upShowing({"coins1.png", "coins2.png", "coinsx2.png", "time.png", "bomb.png"});
        // Every item that is up gets its own finger, numbered from 1, so that all of them are held
        // at once when the last frame comes.
        for (std::size_t i = 0; i < held.size(); ++i) h().down(int(i) + 1, h().centerOf(held[i]));
        h().step(1);
        // Leaving here skips the cancel, so after the final frame the fingers are still down on
        // exactly the items in held.
        if (game->state() != Whack::RunState::Playing) break;
        // While play goes on the touches are cancelled, not lifted, so they do not end as taps.
        // The next pass presses again on whatever is up by then.
        for (std::size_t i = 0; i < held.size(); ++i) h().cancel(int(i) + 1);
    }
    ASSERT_FALSE(held.empty()) << "items were up as the clock ran out";
    const int score = Whack::score, frames = game->frameCounter();
    for (std::size_t i = 0; i < held.size(); ++i) {
        // The items must still be up when the fingers lift. Otherwise the unchanged score could
        // simply mean that there was nothing left to hit.
        ASSERT_EQ(held[i]->state(), Item::State::Up);
        h().up(int(i) + 1, h().centerOf(held[i]));
    }
    h().step(60);
    EXPECT_EQ(Whack::score, score);
    EXPECT_EQ(game->frameCounter(), frames);
}

TEST_F(WhackTest, APlayerWhoOnlyFindsBombsEndsEarlyBelowZeroAndIsShownZero) {
    Whack* game = open(30, 4);
    countDown(game);
    const int taps = play(game, {"bomb.png"});
    EXPECT_GT(taps, 0);
    EXPECT_LT(game->secondsPlayed(), 44) << "every bomb takes five seconds";
    // Every tap went to a bomb and each costs 5 points, so 6 taps must give exactly -30. The raw
    // score stays negative, and the result page is what shows it as 0.
    EXPECT_EQ(Whack::score, -5 * taps);
    ASSERT_TRUE(tapUI("ok1.png"));
    MiniGameResult* result = findClass<MiniGameResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getScore(), 0);
    EXPECT_EQ(result->getGems(), 0);
    // The best of 30 that was stored at the start must outlast a worse game.
    EXPECT_EQ(Store::get()->getInt(keys::kBestFour, 0), 30);
    h().step(31);
    ASSERT_TRUE(tapUI("quit1.png"));
    h().step(2);
    EXPECT_EQ(gems(), 4);
}

TEST_F(WhackTest, CoinsStayUpTwoSecondsUntilTwentySecondsAndClocksAndBombsOneAndAHalf) {
    Whack* game = open();
    countDown(game);
    // One record per item, carried from frame to frame. Comparing the last state with the present
    // one finds the moments when a rise and a descent begin. Nobody taps here, so the items go
    // down by themselves.
    struct Watch {
        Item::State last = Item::State::Down;
        int risenAt = 0, upFrames = 0, kind = whack::kNone;
    };
    std::map<Item*, Watch> watch;
    using Key = std::pair<bool, bool>;   // risen after 20 seconds, a clock or a bomb
    std::map<Key, std::set<int>> stays;  // frames up, by key
    for (int frame = 0; game->state() == Whack::RunState::Playing; ++frame) {
        for (Item* item : game->items()) {
            Watch& w = watch[item];
            // The second and the kind are noted as the rise begins, because the stay is sorted by
            // when the item set out, not by when it goes down again. A rise in second 20 itself
            // still counts as early.
            if (w.last == Item::State::Down && item->state() == Item::State::Moving) {
                w.risenAt = game->secondsPlayed();
                w.kind = item->kind();
                w.upFrames = 0;
            }
            if (item->state() == Item::State::Up) ++w.upFrames;
            // A stay is recorded once the descent begins, so items still up at the end of the game
            // add no cut-off lengths. The sets keep distinct lengths, so a single stay of 119
            // frames would make the comparison with {120} fail.
            if (w.last == Item::State::Up && item->state() == Item::State::Moving)
                stays[Key(w.risenAt > 20, w.kind == whack::kClock || w.kind == whack::kBomb)].insert(
                    w.upFrames);
            w.last = item->state();
        }
        h().step(1);
    }
    EXPECT_EQ(stays[Key(false, false)], std::set<int>{120}) << "coins of the first 20 seconds";
    EXPECT_EQ(stays[Key(true, false)], std::set<int>{90}) << "coins later on";
    EXPECT_EQ(stays[Key(true, true)], std::set<int>{90}) << "clocks and bombs";
}

TEST_F(WhackTest, AWaveThatFindsEveryPotBusyBringsNoMoreOut) {
    Whack* game = open();
    countDown(game);
    // All pots are marked busy right after the count-down, before a wave has given any item a
    // kind. The check for kNone below depends on that order.
    for (Item* item : game->items()) item->setInUse(true);
    game->initWhackType(whack::kDouble);
    for (Item* item : game->items()) EXPECT_EQ(item->kind(), whack::kNone);
    // An unchanged kind does not yet show that nothing came out, so the game runs on and the
    // screen is searched as well.
    h().step(80);
    EXPECT_TRUE(upShowing({"coins1.png", "coins2.png", "coinsx2.png", "time.png", "bomb.png"}).empty());
}

}  // namespace
}  // namespace mgtest
