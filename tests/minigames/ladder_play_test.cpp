// The ladder jump played by touch: from the hub's card and the instruction
// screen through the count-down, a player who reads the stair and presses the
// one-step or two-step button, the 45-second clock or a bomb, the result and
// back to the hub; the stair's rules; pause; a long run's node count.
#include "ladder_play.h"

#include <set>

#include "minigames/framework/MiniGamePause.h"
#include "minigames/games/ladder/LadderProp.h"
#include "minigames/games/ladder/MiniGameJumpLadderScene.h"
#include "minigames/hub/MiniGameMainPage.h"
#include "minigames_fixture.h"

namespace mgtest {
namespace {

// Plays the ladder jump from the title onwards by touch and checks the score, the stair, the clock
// and the gems it leads to. The tests open the game through openFromHub() and then run countDown()
// from the base class, because the overlay covers the buttons until play begins. After that hop()
// makes a fixed jump and safeHop() one that reads the stair. The results are read both from the
// game object and from what the screen shows.
class LadderTest : public LadderPlay<MiniGameTest> {
protected:
    // From the title: the hub, the ladder's card, the instruction screen's start.
    Ladder* openFromHub() {
        openHubFromTitle();
        // EXPECT and not ASSERT, because gtest's fatal checks can only be used in functions that
        // return void. A failed step therefore shows as a null game in the caller.
        EXPECT_TRUE(tapUI("game1.png"));
        h().step(2);
        EXPECT_TRUE(tapUI("start.png"));
        // The instruction screen builds the game about half a second after the press, so the scene
        // does not exist before then.
        h().step(32);
        return findClass<Ladder>();
    }
    bool gameOverShown() { return h().find(ui("gameOver.png")) != nullptr; }
    // A set, so it tells whether some label shows a text, not how many do.
    std::set<std::string> labelTexts() {
        std::set<std::string> texts;
        for (Node* n : h().nodes())
            if (auto* l = dynamic_cast<MiniGameImageLabelSprite*>(n)) texts.insert(l->getText());
        return texts;
    }
};

TEST_F(LadderTest, APlayerClimbsForFortyFiveSecondsAndTheHubCountsTheGemsIn) {
    launch();
    Store::get()->setInt(keys::kMyGems, 7);
    Store::get()->setInt(keys::kBestJumpLadder, 50);
    Ladder* game = openFromHub();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(globle_GameId, 1);
    EXPECT_EQ(game->bestScore(), 50);
    EXPECT_TRUE(labelTexts().count("45"));

    // The count-down covers the buttons: a press does not jump.
    h().tapPicture(lj("anniu1.png"));
    h().step(12);
    EXPECT_EQ(game->childIndex(), 0);
    countDown(game);

    std::size_t nodesEarly = 0, nodesMost = 0;
    int jumps = 0;
    while (game->state() == Ladder::RunState::Playing) {
        // The player looks only two clouds ahead. That is enough because at least two safe clouds
        // follow every bomb: when the second cloud ahead is a bomb, the first cannot be one.
        ASSERT_FALSE(game->isBombHit()) << "the player never steps on a bomb";
        const int before = game->score();
        const int n = safeHop(game);
        // The clock may run out in the middle of a hop, and then the score need not have grown.
        if (game->state() != Ladder::RunState::Playing) break;
        EXPECT_EQ(game->score(), before + n);
        // By the 20th jump the stair has long been growing and dropping clouds, so this count
        // serves as the base for the rest of the run.
        if (++jumps == 20) nodesEarly = h().nodes().size();
        if (jumps > 20) nodesMost = std::max(nodesMost, h().nodes().size());
    }
    // A hop takes two frames for the tap and 12 for the landing, so 2700 frames hold about 190 of
    // them.
    EXPECT_GT(jumps, 150);
    EXPECT_GT(game->score(), 121);
    EXPECT_LE(nodesMost, nodesEarly + 8) << "the stair, the decorations and the scenery stay bounded";
    EXPECT_LE(game->clouds().size(), 12u);
    EXPECT_TRUE(labelTexts().count("0")) << "the clock ends on 0";
    ASSERT_TRUE(gameOverShown());

    const int score = game->score();
    ASSERT_TRUE(tapUI("ok1.png"));
    MiniGameResult* result = findClass<MiniGameResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getGems(), 30) << "above 120 steps the game pays in full";
    EXPECT_EQ(result->getBest(), score);
    EXPECT_EQ(Store::get()->getInt(keys::kBestJumpLadder, 0), score);
    // The result panel does not answer Quit from the start. The OK tap ran its first frame, and
    // these 31 bring it to the 32nd, when it does.
    h().step(31);
    ASSERT_TRUE(tapUI("quit1.png"));
    h().step(2);
    EXPECT_EQ(gems(), 37);
    MiniGameMainPage* hub = findClass<MiniGameMainPage>();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->shownGems(), 7) << "the fresh hub counts up from the old total";
    // The hub waits 54 frames before the first gem and then counts one every 3 frames, so 30 gems
    // take about 144 frames.
    h().step(240);
    EXPECT_EQ(hub->shownGems(), 37);
}

TEST_F(LadderTest, HalfTheStepsPayHalfTheGemsAndALowerScoreKeepsTheBest) {
    launch();
    Store::get()->setInt(keys::kBestJumpLadder, 500);
    Ladder* game = openFromHub();
    countDown(game);
    while (game->score() < 60) safeHop(game);
    const int score = game->score();
    // A hop adds at most 2, so the loop stops at 60 or 61. Both pay 15: 61 * 30 / 120 = 15.25, cut
    // to 15.
    ASSERT_LE(score, 61);
    // A full game's worth of frames outlasts whatever is left on the clock.
    h().step(Ladder::kFrameLimit);
    ASSERT_TRUE(tapUI("ok1.png"));
    MiniGameResult* result = findClass<MiniGameResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getGems(), 15) << score << " of 120 steps, truncated";
    EXPECT_EQ(result->getBest(), 500);
    EXPECT_EQ(Store::get()->getInt(keys::kBestJumpLadder, 0), 500);
}

TEST_F(LadderTest, TheClockRunsExactly2700FramesAndAPressHeldOverItsEndJumpsNoMore) {
    launch();
    Ladder* game = openFromHub();
    countDown(game);
    h().step(1);
    EXPECT_TRUE(labelTexts().count("44")) << "44 from the first playing frame";
    // countDown() already ran the first playing frame, so 1 + 1 + 2697 = 2699 and the next step is
    // the last.
    h().step(2697);
    EXPECT_EQ(game->state(), Ladder::RunState::Playing) << "frame 2699";
    EXPECT_FALSE(gameOverShown());
    // A button pressed in the last frame and let go after it jumps no more.
    Node* oneStep = h().find(lj("anniu3.png"));
    ASSERT_NE(oneStep, nullptr);
    h().down(1, h().centerOf(oneStep));
    h().step(1);
    EXPECT_EQ(game->state(), Ladder::RunState::Ended) << "frame 2700";
    h().up(1, h().centerOf(oneStep));
    h().step(60);
    // Exactly one panel, although 60 more frames have run since the end.
    EXPECT_EQ(h().findAll(ui("gameOver.png")).size(), 1u);
    EXPECT_EQ(game->childIndex(), 0);
    EXPECT_EQ(game->score(), 0);
}

TEST_F(LadderTest, TheFirstJumpMovesTheChildAndLaterJumpsMoveTheWorld) {
    launch();
    Ladder* game = openFromHub();
    countDown(game);
    Node* child = game->child();
    const Vec2 start = child->getPosition();
    Ref<LadderProp> second(game->clouds().at(1));  // held: it leaves the stair on the second jump
    const Vec2 secondAt = second->getPosition();

    hop(1);
    // One step of the stair is 62 to the right and 44 up.
    EXPECT_EQ(child->getPosition(), (start + Vec2{62, 44}));
    EXPECT_EQ(second->getPosition(), secondAt) << "the world stands still";
    EXPECT_EQ(game->clouds().size(), 6u) << "no cloud grows on the first jump";
    EXPECT_EQ(game->score(), 1);

    hop(2);
    EXPECT_EQ(child->getPosition(), (start + Vec2{62, 44})) << "the child hops in place";
    // Two steps, with the sign turned round: the world moves back by 124 and 88 while the child
    // keeps its place.
    EXPECT_EQ(second->getPosition(), (secondAt - Vec2{124, 88}));
    EXPECT_EQ(game->score(), 3);
    EXPECT_EQ(game->clouds().size(), 6u) << "two clouds grew, the two off the left edge went";
    // The index counts from the first cloud still on the stair. The child went two further and two
    // clouds were dropped in front of it, so 1 + 2 - 2 = 1.
    EXPECT_EQ(game->childIndex(), 1);

    // A press during a hop does nothing.
    ASSERT_TRUE(h().tapPicture(lj("anniu3.png")));
    // Comes two frames after the first press, while the child is still in the air. If it counted,
    // the score would be 5.
    ASSERT_TRUE(h().tapPicture(lj("anniu3.png")));
    h().step(12);
    EXPECT_EQ(game->score(), 4);
}

TEST_F(LadderTest, ATwoStepJumpOverTheBombIsSafeAndLandingOnItEndsTheGame18FramesLater) {
    launch();
    Ladder* game = openFromHub();
    countDown(game);
    // The first bomb is the sixth cloud; 1, 1, 1, 1 stands in front of it.
    for (int i = 0; i < 4; ++i) hop(1);
    ASSERT_TRUE(bombAhead(game, 1));
    hop(2);
    EXPECT_FALSE(game->isBombHit());
    // The step over the bomb counts as well: 4 single steps and a double one make 6.
    EXPECT_EQ(game->score(), 6);

    // Onto the next bomb on purpose.
    int k = 1;
    // Only the clouds one and two ahead can be reached in a single jump. When neither is a bomb
    // the player hops on and looks again from 1, so the loop ends with a bomb within reach.
    while (!bombAhead(game, k)) {
        ++k;
        if (k > 2) {
            hop(bombAhead(game, 2) ? 1 : 2);
            k = 1;
        }
    }
    const int score = game->score();
    h().takeEvents();
    ASSERT_TRUE(h().tapPicture(lj(k == 1 ? "anniu3.png" : "anniu1.png")));
    int frames = 0;
    // Single frames, so that the wait for the end is counted from the very frame of the hit. The
    // limit of 30 keeps a missed bomb from looping for ever.
    while (!game->isBombHit() && frames < 30) {
        h().step(1);
        ++frames;
    }
    ASSERT_TRUE(game->isBombHit());
    EXPECT_EQ(game->score(), score) << "a bomb scores nothing";
    EXPECT_NE(h().find(lj("baozha_1.png")), nullptr);
    EXPECT_EQ(effects("WhackBoo_boom.mp3"), 1);

    const int at = game->childIndex();
    ASSERT_TRUE(h().tapPicture(lj("anniu3.png")));  // two frames of the 18
    EXPECT_EQ(game->childIndex(), at) << "presses after a bomb do nothing";
    h().step(14);
    EXPECT_EQ(game->state(), Ladder::RunState::Playing);
    // The tap's 2 frames, the 14 and this one make 17, which together with the frame of the hit
    // are the 18.
    h().step(1);
    EXPECT_EQ(game->state(), Ladder::RunState::Ended);
    EXPECT_TRUE(gameOverShown());
}

TEST_F(LadderTest, TheSixthCloudIsReachedAtTheEarliestWithTheThirdJump) {
    launch();
    Ladder* game = openFromHub();
    countDown(game);
    // Two jumps reach at most the cloud at index 4. The bomb is at index 5, so it takes a third.
    hop(2);
    hop(2);
    EXPECT_FALSE(game->isBombHit());
    hop(1);
    EXPECT_TRUE(game->isBombHit());
}

TEST_F(LadderTest, AfterEveryBombTheNextTwoCloudsAreSafe) {
    launch();
    Ladder* game = openFromHub();
    countDown(game);
    std::vector<bool> stair;     // bomb or not, every cloud in the order it grew
    RefVector<LadderProp> seen;  // held, so that no new cloud reuses an old one's address
    for (int j = 0; j < 120 && game->state() == Ladder::RunState::Playing; ++j) {
        for (LadderProp* p : game->clouds()) {
            // A cloud stays on the stair over several hops and must enter the list only once, or
            // the distances between bombs would be wrong.
            if (seen.contains(p)) continue;
            seen.push_back(p);
            stair.push_back(p->isBomb());
        }
        safeHop(game);
    }
    ASSERT_GT(stair.size(), 100u);
    // Starts far enough back for the first bomb to pass the distance check: 5 - (-10) = 15.
    int bombs = 0, last = -10;
    for (int i = 0; i < int(stair.size()); ++i) {
        if (!stair[i]) continue;
        ++bombs;
        // A distance of 3 leaves two clouds in between, so bombs at 5 and 8 are allowed and at 5
        // and 7 are not.
        EXPECT_GE(i - last, 3) << "bomb at cloud " << i << " follows one at " << last;
        last = i;
    }
    EXPECT_FALSE(stair[0]);
    EXPECT_TRUE(stair[5]);
    EXPECT_GT(bombs, 10);
}

TEST_F(LadderTest, PauseResumesRestartsAndQuitsToTheHub) {
    launch();
    Ladder* game = openFromHub();
    countDown(game);
    hop(2);
    pause();
    ASSERT_TRUE(tapUI("x1.png"));
    // Resuming takes half a second from the press, about 30 frames.
    h().step(32);
    ASSERT_EQ(findClass<MiniGamePause>(), nullptr);
    EXPECT_EQ(findClass<Ladder>(), game) << "the same game goes on";
    // The second double step ends on index 4, just short of the first bomb at index 5.
    hop(2);
    EXPECT_EQ(game->score(), 4);

    fromPause("re1.png");
    // Restart puts a new scene in the old one's place, so the game has to be looked up again and
    // the old pointer no longer used.
    Ladder* fresh = findClass<Ladder>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->state(), Ladder::RunState::NotStarted) << "a new count-down";
    EXPECT_EQ(fresh->score(), 0);

    countDown(fresh);
    quitToHub<Ladder>();
}

}  // namespace
}  // namespace mgtest
