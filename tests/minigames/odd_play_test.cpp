// Odd one out played by touch: a player who taps the picture that differs from
// the rest, from the count-down to the result and the best score, with the grid
// growing on its way; a miss and a tap beside the grid; the end during an answer.
#include <map>

#include "app/SceneTable.h"
#include "engine/render/Texture2D.h"
#include "minigames/games/odd/MiniGameFindDiffScene.h"
#include "minigames_fixture.h"

namespace mgtest {
namespace {

using Odd = MiniGameFindDiffScene;

class OddTest : public MiniGameTest {
protected:
    Odd* open(int best = 0) { return openWithBest<Odd>("odd", keys::kBestOne, best); }
    void countDown(Odd* game) {
        countDownToPlay(game);
        h().step(30);  // the first grid fades in
    }
    // The pictures of the grid as a player sees them, and the one that differs.
    std::vector<Sprite*> grid(Odd* game) {
        std::vector<Sprite*> v;
        for (Picture* p : game->pictures()) v.push_back(p->picture);
        return v;
    }
    Sprite* theOddOne(Odd* game) {
        std::map<std::string, int> count;
        for (Sprite* s : grid(game)) ++count[s->pictureName()];
        for (Sprite* s : grid(game))
            if (count[s->pictureName()] == 1) return s;
        return nullptr;
    }
    // The mark laid on a tapped picture, by the picture it shows.
    bool markerShows(const std::string& name) {
        auto* marker = dynamic_cast<Sprite*>(h().find("MiniGames/FindDifferences/select1.png"));
        return marker &&
               marker->getTexture() == TextureCache::get()->addImage("MiniGames/FindDifferences/" + name);
    }
    Sprite* aPlainOne(Odd* game) {
        Sprite* odd = theOddOne(game);
        for (Sprite* s : grid(game))
            if (s != odd) return s;
        return nullptr;
    }
};

TEST_F(OddTest, APlayerFindsTheOddPictureAgainAndAgainAndTheGridGrows) {
    Odd* game = open(6);
    ASSERT_NE(game, nullptr);
    countDown(game);
    const std::map<int, std::pair<int, int>> sizes = {{3, {2, 3}}, {6, {3, 3}}, {9, {3, 4}}, {12, {4, 4}}};
    int finds = 0;
    while (game->state() == Odd::RunState::Playing) {
        Sprite* odd = theOddOne(game);
        ASSERT_NE(odd, nullptr) << "one picture always differs";
        EXPECT_EQ(game->pictures().size(), std::size_t(game->rows() * game->columns()));
        h().takeEvents();
        h().tap(h().centerOf(odd));
        if (game->state() != Odd::RunState::Playing) break;
        ++finds;
        EXPECT_EQ(game->score(), 2 * finds);
        EXPECT_EQ(effects("touchWrong.mp3"), 1) << "the find keeps its old sound name";
        EXPECT_TRUE(markerShows("select2.png"));
        if (auto it = sizes.find(finds); it != sizes.end()) {
            EXPECT_EQ(game->rows(), it->second.first) << finds;
            EXPECT_EQ(game->columns(), it->second.second) << finds;
        }
        h().step(Odd::kAnswerFrames);
        h().step(30);
    }
    EXPECT_GT(finds, 20);
    EXPECT_EQ(game->rows(), 4);
    ASSERT_TRUE(tapUI("ok1.png"));
    MiniGameResult* result = findClass<MiniGameResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getScore(), game->score());
    EXPECT_EQ(Store::get()->getInt(keys::kBestOne, 0), game->score());
    EXPECT_TRUE(h().missingAssets().empty());
}

TEST_F(OddTest, AMissEndsTheGridWithoutPointsAndATapBesideItDoesNothing) {
    Odd* game = open();
    countDown(game);
    const Picture* before = game->pictures().at(0);
    h().tap({2, 2});
    EXPECT_FALSE(game->answering());
    EXPECT_EQ(game->pictures().at(0), before);

    h().takeEvents();
    h().tap(h().centerOf(aPlainOne(game)));
    EXPECT_TRUE(game->answering());
    EXPECT_EQ(effects("touchCorrect.mp3"), 1);
    EXPECT_TRUE(markerShows("select1.png"));
    EXPECT_EQ(game->score(), 0);
    h().tap(h().centerOf(theOddOne(game)));
    EXPECT_EQ(game->score(), 0) << "taps are closed while the answer shows";
    h().step(Odd::kAnswerFrames);
    EXPECT_FALSE(game->answering());
    EXPECT_NE(game->pictures().at(0), before);
    EXPECT_EQ(game->pictures().size(), 4u) << "a miss keeps the size";
}

TEST_F(OddTest, TheFirstGridsFavourTheBottomRow) {
    Odd* game = open();
    countDown(game);
    int bottom = 0;
    for (int i = 0; i < 20; ++i) {
        // Misses keep the finds at 0, so every grid is a first grid.
        if (game->oddIndex() % 2 == 0) ++bottom;
        h().tap(h().centerOf(aPlainOne(game)));
        h().step(Odd::kAnswerFrames);
    }
    EXPECT_GE(bottom, 16);
}

TEST_F(OddTest, TimeRunningOutDuringAnAnswerBringsNoFurtherGrid) {
    Odd* game = open();
    countDown(game);
    h().step(Odd::kFrameLimit - 30 - 2 - 20);
    h().tap(h().centerOf(theOddOne(game)));
    ASSERT_TRUE(game->answering());
    const Picture* last = game->pictures().at(0);
    h().step(Odd::kAnswerFrames);
    EXPECT_EQ(game->state(), Odd::RunState::Over);
    EXPECT_EQ(game->pictures().at(0), last);
    EXPECT_NE(h().find(ui("gameOver.png")), nullptr);
}

}  // namespace
}  // namespace mgtest
