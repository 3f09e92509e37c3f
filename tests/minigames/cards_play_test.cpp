// Card pairs played by touch: a player with a perfect memory clears the table
// from the count-down to the result and the best score; taps that must do
// nothing; the deal; a player who only misses runs the score down to 0.
#include <map>
#include <set>

#include "app/SceneTable.h"
#include "minigames/games/cards/MiniGameCardItem.h"
#include "minigames/games/cards/MiniGameCardMemoryLayer.h"
#include "minigames_fixture.h"

namespace mgtest {
namespace {

using Cards = MiniGameCardMemoryLayer;
using Card = MiniGameCardItem;

const std::string kBack = "MiniGames/CardMemory/p19.png";

class CardsTest : public MiniGameTest {
protected:
    Cards* open(int best = 0) { return openWithBest<Cards>("cards", keys::kBestTwo, best); }
    void countDown(Cards* game) { countDownToPlay(game); }
    // The cards a player sees face down, in the order of the table.
    std::vector<Card*> faceDown() {
        std::vector<Card*> v;
        for (Node* n : h().findAll(kBack))
            if (auto* c = dynamic_cast<Card*>(n->getParent())) v.push_back(c);
        return v;
    }
    // Taps a card and waits until it has settled face up (or turned back).
    std::string turn(Card* c) {
        h().tap(h().centerOf(c));
        h().step(36);  // half way through, the front is showing
        return c->getNormalPictureName();
    }
    void settle() { h().step(80); }

    std::map<Card*, std::string> known_;  // every front the player has seen
};

TEST_F(CardsTest, APlayerWithAGoodMemoryClearsTheTableAndKeepsTheBestScore) {
    Cards* game = open(40);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(faceDown().size(), 16u);
    h().tap(h().centerOf(faceDown().front()));
    h().step(40);
    EXPECT_EQ(faceDown().size(), 16u) << "the count-down covers the table";
    countDown(game);

    int misses = 0;
    while (game->state() == Cards::RunState::Playing) {
        const std::vector<Card*> down = faceDown();
        ASSERT_FALSE(down.empty());
        auto seen = [&](Card* c) { return known_.count(c) > 0; };
        // Both cards of a pair already seen, or else a new card and, if its
        // partner has been seen, that one, else another new card.
        Card* a = nullptr;
        Card* b = nullptr;
        for (Card* x : down)
            for (Card* y : down)
                if (x != y && seen(x) && seen(y) && known_[x] == known_[y]) a = x, b = y;
        std::string fa;
        if (a) {
            fa = turn(a);
        } else {
            for (Card* c : down)
                if (!a && !seen(c)) a = c;
            fa = known_[a] = turn(a);
            for (Card* c : down)
                if (c != a && seen(c) && known_[c] == fa) b = c;
            for (Card* c : down)
                if (!b && c != a && !seen(c)) b = c;
        }
        ASSERT_NE(b, nullptr);
        const std::string fb = known_[b] = turn(b);
        if (fa != fb) ++misses;
        settle();
    }
    EXPECT_LE(misses, 8) << "a good memory misses only while it is still looking";
    EXPECT_EQ(Cards::score, 60 - misses);
    EXPECT_TRUE(faceDown().empty());
    ASSERT_NE(h().find(ui("gameOver.png")), nullptr);
    ASSERT_TRUE(tapUI("ok1.png"));
    MiniGameResult* result = findClass<MiniGameResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getScore(), 60 - misses);
    EXPECT_EQ(Store::get()->getInt(keys::kBestTwo, 0), 60 - misses);
    EXPECT_TRUE(h().missingAssets().empty());
}

TEST_F(CardsTest, TheDealHoldsEightDifferentThingsInPairs) {
    for (long seed : {1L, 2L, 3L, 4L}) {
        offscreen::Options o = offscreen::sized(480, 800);
        o.seed = seed;
        start(o);
        ASSERT_EQ(app::openSceneByName("cards"), "");
        h().step(2);
        Cards* game = findClass<Cards>();
        std::map<int, int> ids;
        for (Card* c : game->cards()) ++ids[c->pictureId()];
        ASSERT_EQ(ids.size(), 8u) << "seed " << seed;
        std::set<int> types;
        for (auto& [id, n] : ids) {
            EXPECT_EQ(n, 2) << "picture " << id;
            EXPECT_TRUE(id >= 0 && id < 18);
            types.insert(id / 2);
        }
        EXPECT_EQ(types.size(), 8u) << "two pairs never share a thing";
    }
}

TEST_F(CardsTest, TapsOnTurningCardsAndAThirdCardDoNothingAndAMissTurnsBoth) {
    Cards* game = open();
    countDown(game);
    // Two cards that differ, by the deal.
    Card* a = game->cards().at(0);
    Card* b = nullptr;
    Card* c = nullptr;
    for (Card* x : game->cards()) {
        if (x == a || x->pictureId() == a->pictureId()) continue;
        if (!b)
            b = x;
        else if (!c && x->pictureId() != b->pictureId())
            c = x;
    }
    ASSERT_TRUE(b && c);
    h().tap(h().centerOf(a));
    h().tap(h().centerOf(a));
    EXPECT_EQ(a->state(), Card::State::Turning);
    h().tap(h().centerOf(b));
    h().tap(h().centerOf(c));
    EXPECT_EQ(c->state(), Card::State::FaceDown) << "a third card waits for the attempt";
    h().step(70);
    EXPECT_EQ(Cards::score, 59);
    EXPECT_EQ(a->state(), Card::State::Turning) << "a miss turns both back";
    h().tap(h().centerOf(c));
    EXPECT_EQ(c->state(), Card::State::FaceDown);
    h().step(40);
    EXPECT_EQ(a->state(), Card::State::FaceDown);
    EXPECT_EQ(a->getNormalPictureName(), kBack);
    h().tap(h().centerOf(a));
    EXPECT_EQ(a->state(), Card::State::Turning) << "one of the two just turned back starts a new attempt";
}

TEST_F(CardsTest, APlayerWhoOnlyMissesRunsTheScoreDownToZero) {
    Cards* game = open(5);
    countDown(game);
    Card* a = game->cards().at(0);
    Card* b = nullptr;
    for (Card* x : game->cards())
        if (x->pictureId() != a->pictureId()) b = x;
    for (int i = 0; i < 60; ++i) {
        ASSERT_EQ(game->state(), Cards::RunState::Playing) << "miss " << i;
        h().tap(h().centerOf(a));
        h().tap(h().centerOf(b));
        h().step(110);
    }
    EXPECT_EQ(Cards::score, 0);
    EXPECT_EQ(game->state(), Cards::RunState::Over);
    ASSERT_TRUE(tapUI("ok1.png"));
    EXPECT_EQ(Store::get()->getInt(keys::kBestTwo, 0), 5);
}

}  // namespace
}  // namespace mgtest
