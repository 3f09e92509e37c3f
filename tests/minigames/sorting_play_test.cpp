// Sorting played by touch: a player who swipes each front thing towards the box
// that shows it, from the count-down to the result and the best score, with the
// third and fourth boxes opening on the way; swipes that do not count; a wrong side.
#include <set>

#include "app/SceneTable.h"
#include "minigames/games/sorting/MiniGameSortingScene.h"
#include "minigames_fixture.h"

namespace mgtest {
namespace {

using Sorting = MiniGameSortingScene;

class SortingTest : public MiniGameTest {
protected:
    Sorting* open(int best = 0) { return openWithBest<Sorting>("sorting", keys::kBestThree, best); }
    void countDown(Sorting* game) { countDownToPlay(game); }
    // The box on screen that shows the front thing's picture, or null.
    Node* boxFor(Sorting* game) {
        const std::string front = game->queue().at(0)->picture->pictureName();
        for (Node* n : h().findAll(front))
            if (n->getParent() && n->getParent()->getTag() >= 100) return n->getParent();
        return nullptr;
    }
    // A swipe from the front thing towards a side, in the window's points.
    void swipe(Sorting* game, float towardsX) {
        const Vec2 from = h().centerOf(game->queue().at(0)->picture);
        h().drag(from, {towardsX, from.y}, 6);
        h().step(1);
    }
};

TEST_F(SortingTest, APlayerSortsEveryThingIntoItsBoxAndTheBoxesOpenUp) {
    Sorting* game = open(3);
    ASSERT_NE(game, nullptr);
    countDown(game);
    EXPECT_EQ(h().findAll("MiniGames/Sorting/xiangzi.png").size(), 2u);
    int sorted = 0;
    while (game->state() == Sorting::RunState::Playing) {
        Node* box = boxFor(game);
        ASSERT_NE(box, nullptr) << "the front thing always has a box on screen";
        h().takeEvents();
        swipe(game, h().centerOf(box).x);
        if (game->state() != Sorting::RunState::Playing) break;
        h().step(15);
        if (game->state() != Sorting::RunState::Playing) break;  // the last step stops where it stands
        ++sorted;
        EXPECT_EQ(game->score(), sorted);
        EXPECT_EQ(game->queue().size(), 4u);
        EXPECT_EQ(game->boxesInPlay(), sorted >= 12 ? 4 : sorted >= 6 ? 3 : 2);
        EXPECT_EQ(h().findAll("MiniGames/Sorting/xiangzi.png").size(), std::size_t(game->boxesInPlay()));
    }
    EXPECT_GT(sorted, 40);
    ASSERT_TRUE(tapUI("ok1.png"));
    MiniGameResult* result = findClass<MiniGameResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getScore(), game->score());
    EXPECT_EQ(Store::get()->getInt(keys::kBestThree, 0), game->score());
    EXPECT_TRUE(h().missingAssets().empty());
}

TEST_F(SortingTest, ShortHighAndWrongSwipesSortNothing) {
    Sorting* game = open();
    countDown(game);
    Node* box = boxFor(game);
    const Vec2 front = h().centerOf(game->queue().at(0)->picture);
    const float toBox = h().centerOf(box).x, away = 2 * front.x - toBox;
    const float tenth = h().windowSize().width / 10;
    SortActor* first = game->queue().at(0);

    h().drag(front, {front.x + (toBox > front.x ? 1 : -1) * tenth * 0.5f, front.y}, 4);
    EXPECT_FALSE(game->busy()) << "shorter than a tenth of the width";
    const Vec2 high = h().centerOf(game->queue().at(3)->picture);
    h().drag(high, {toBox, high.y}, 6);
    EXPECT_FALSE(game->busy()) << "started above the lower part";

    h().takeEvents();
    swipe(game, away);
    EXPECT_TRUE(game->busy());
    EXPECT_EQ(effects("slWrong.mp3"), 1);
    h().step(15);
    EXPECT_FALSE(game->busy());
    EXPECT_EQ(game->queue().at(0), first) << "the thing blinks and stays";
    EXPECT_EQ(game->score(), 0);

    // A matching swipe plays out over its first frame and 15 more. One finger
    // swipes once; lifting it opens the next swipe.
    h().down(1, front);
    h().move(1, {toBox, front.y});
    ASSERT_TRUE(game->busy());
    h().step(15);
    EXPECT_TRUE(game->busy());
    EXPECT_EQ(game->score(), 0);
    h().step(1);
    EXPECT_FALSE(game->busy());
    EXPECT_EQ(game->score(), 1);
    h().step(1);
    h().move(1, {front.x, front.y});
    h().move(1, {toBox, front.y});
    h().step(1);
    EXPECT_FALSE(game->busy());
    h().up(1, {toBox, front.y});
    h().step(1);
    EXPECT_EQ(game->score(), 1);
}

// A finger that is down when the clock runs out and swipes afterwards sorts
// nothing: the result and the best score keep what the bar showed last.
TEST_F(SortingTest, ASwipeAfterTheClockHasRunOutSortsNothing) {
    Sorting* game = open();
    countDown(game);
    const float toBox = h().centerOf(boxFor(game)).x;
    SortActor* first = game->queue().at(0);
    Vec2 front;
    while (game->state() == Sorting::RunState::Playing) {
        front = h().centerOf(first->picture);
        h().down(1, front);
        h().step(1);
        if (game->state() == Sorting::RunState::Playing) h().up(1, front);
    }
    h().move(1, {toBox, front.y});
    h().step(20);
    h().up(1, {toBox, front.y});
    h().step(1);
    EXPECT_FALSE(game->busy());
    EXPECT_EQ(game->queue().at(0), first);
    EXPECT_EQ(game->score(), 0);
    ASSERT_TRUE(tapUI("ok1.png"));
    MiniGameResult* result = findClass<MiniGameResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getScore(), 0);
    EXPECT_EQ(Store::get()->getInt(keys::kBestThree, 0), 0);
}

TEST_F(SortingTest, NoThingComesMoreThanThreeTimesInARowAndAllBoxesDiffer) {
    Sorting* game = open();
    countDown(game);
    std::set<int> items;
    for (int i = 0; i < 4; ++i) items.insert(game->boxItem(i));
    EXPECT_EQ(items.size(), 4u);
    int last = 0, run = 0;
    for (int i = 0; i < 200; ++i) {
        game->SortInitOneActor(5);
        const int id = game->queue().back()->id;
        run = id == last ? run + 1 : 1;
        last = id;
        ASSERT_LE(run, 3);
        ASSERT_TRUE(id == game->boxItem(0) || id == game->boxItem(1))
            << "with two boxes only their things come";
    }
}

}  // namespace
}  // namespace mgtest
