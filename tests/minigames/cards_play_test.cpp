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
    Cards* open(int best = 0) {
        launch();
        Store::get()->setInt(keys::kBestTwo, best);
        EXPECT_EQ(app::openSceneByName("cards"), "");
        h().step(2);
        return findClass<Cards>();
    }
    void countDown(Cards* game) {
        for (int i = 0; i < 300 && game->state() != Cards::RunState::Playing; ++i) h().step(1);
        ASSERT_EQ(game->state(), Cards::RunState::Playing);
    }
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

    std::map<std::string, Card*> seen;  // a front seen once, and where
    int misses = 0;
    while (game->state() == Cards::RunState::Playing) {
        std::vector<Card*> down = faceDown();
        ASSERT_FALSE(down.empty());
        Card* a = nullptr;
        Card* b = nullptr;
        for (auto& [front, card] : seen)  // a pair already known
            for (Card* c : down)
                if (c != card && c->getNormalPictureName() == kBack && known_.count(c) &&
                    known_[c] == front && card->state() == Card::State::FaceDown)
                    a = card, b = c;
        std::string fa;
        if (!a) {
            for (Card* c : down)
                if (!known_.count(c)) {
                    a = c;
                    break;
                }
            fa = turn(a);
            known_[a] = fa;
            for (Card* c : down)
                if (c != a && known_.count(c) && known_[c] == fa) b = c;
            if (!b)
                for (Card* c : down)
                    if (c != a && !known_.count(c)) {
                        b = c;
                        break;
                    }
        } else {
            fa = turn(a);
        }
        ASSERT_NE(b, nullptr);
        const std::string fb = turn(b);
        known_[b] = fb;
        if (fa != fb) ++misses;
        seen[fa] = a;
        seen[fb] = b;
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
