// A whole mini-game played by touch on the tests' own tap game: the hub, the
// instruction screen, the tap-to-start overlay, pause, game over, the result and
// back to a hub that counts the gems in.
#include "minigames/framework/MiniGamePause.h"
#include "minigames/hub/MiniGameMainPage.h"
#include "minigames_fixture.h"

namespace mgtest {
namespace {

class PlayTest : public MiniGameTest {
protected:
    // Plays to the end and presses OK on the game-over panel.
    void playToResult(int taps) {
        scoreTaps(taps);
        h().step((TapGame::kSeconds + 1) * 60 + 30);
        ASSERT_NE(h().find(ui("gameOver.png")), nullptr);
        ASSERT_TRUE(tapUI("ok1.png"));
        ASSERT_NE(findClass<MiniGameResult>(), nullptr);
    }
};

TEST_F(PlayTest, AGameRunsFromTheHubThroughTheResultBackToAHubThatCountsTheGemsIn) {
    launch();
    Store::get()->setInt(keys::kMyGems, 40);
    openHubFromTitle();
    const std::size_t hubDepth = depth();
    startTapGameFromHub();
    EXPECT_EQ(depth(), hubDepth + 1) << "the game stands where the instruction screen was";
    EXPECT_EQ(globle_GameId, 4);
    EXPECT_EQ(targetScore, 5500);

    playToResult(6);
    // Breakout pays the full 30 gems above 100 points: 6 points are 6 * 30 / 100 = 1.8, so 1.
    MiniGameResult* result = findClass<MiniGameResult>();
    EXPECT_EQ(result->getScore(), 6);
    EXPECT_EQ(result->getGems(), 1);
    EXPECT_EQ(result->getBest(), 6);
    EXPECT_EQ(Store::get()->getInt(keys::kBestHitBrick, 0), 6) << "stored before the panel shows";

    // Quit answers from the panel's 32nd frame; the ok tap ran one already.
    h().takeEvents();
    ASSERT_TRUE(tapUI("quit1.png"));
    EXPECT_EQ(effects("button.wav"), 0);
    EXPECT_EQ(gems(), 40);
    h().step(28);
    ASSERT_TRUE(tapUI("quit1.png"));
    EXPECT_EQ(effects("button.wav"), 1);
    EXPECT_EQ(gems(), 41);
    EXPECT_EQ(getCoin, 1);
    EXPECT_EQ(depth(), hubDepth);

    // The fresh hub shows the old total, flies the gem from the card it came
    // from and counts up; it takes no touch until it is done.
    MiniGameMainPage* hub = findClass<MiniGameMainPage>();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->shownGems(), 40);
    EXPECT_FALSE(hub->isInputEnabled());
    h().step(1);
    ASSERT_NE(h().find(ui("jinbi1.png")), nullptr);
    ASSERT_TRUE(tapUI("guanbi1.png"));
    h().step(60);
    EXPECT_EQ(depth(), hubDepth) << "close is deaf while counting";
    h().step(30);
    EXPECT_EQ(hub->shownGems(), 41);
    EXPECT_TRUE(hub->isInputEnabled());
    EXPECT_EQ(getCoin, 0);
}

TEST_F(PlayTest, PauseResumesRestartsAndQuits) {
    launch();
    openHubFromTitle();
    const std::size_t hubDepth = depth();
    startTapGameFromHub();
    scoreTaps(2);
    TapGame* game = findClass<TapGame>();

    // Resume: the game waits, frozen, and comes back half a second after the press.
    ASSERT_TRUE(tapUI("pause1.png"));
    h().step(1);
    ASSERT_NE(findClass<MiniGamePause>(), nullptr);
    h().takeEvents();
    ASSERT_TRUE(tapUI("x1.png"));
    EXPECT_EQ(effects("button.wav"), 1);
    h().step(25);
    EXPECT_NE(findClass<MiniGamePause>(), nullptr);
    h().step(10);
    EXPECT_EQ(findClass<TapGame>(), game);
    EXPECT_EQ(h().javaCalls("showAD").back(), "true");
    scoreTaps(1);
    EXPECT_EQ(game->score, 3);

    // Restart: a new game in the old one's place.
    ASSERT_TRUE(tapUI("pause1.png"));
    h().step(1);
    ASSERT_TRUE(tapUI("re1.png"));
    h().step(1);
    TapGame* again = findClass<TapGame>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->score, 0);
    EXPECT_EQ(TapGame::built, 2);
    EXPECT_EQ(depth(), hubDepth + 1);
    EXPECT_EQ(again->state, TapGame::State::Waiting);

    // Quit: straight back to the hub, which takes touches at once. The tap
    // overlay covers the pause button until the game has started.
    h().tap({160, 200});
    h().step(1);
    ASSERT_TRUE(tapUI("pause1.png"));
    h().step(1);
    ASSERT_TRUE(tapUI("quit1.png"));
    h().step(1);
    EXPECT_EQ(depth(), hubDepth);
    ASSERT_NE(findClass<MiniGameMainPage>(), nullptr);
    EXPECT_TRUE(findClass<MiniGameMainPage>()->isInputEnabled());
}

// The result panel lays its pieces out at shares of its own size, at their own
// size, with Quit below it in a menu at 0.7.
TEST_F(PlayTest, TheResultPanelPlacesEachPieceAtItsShareOfThePanel) {
    launch();
    Store::get()->setInt(keys::kBestHitBrick, 9);
    openHubFromTitle();
    startTapGameFromHub();
    playToResult(6);
    Node* panel = h().find(ui("gfbar.png"));
    ASSERT_NE(panel, nullptr);
    const Size p = panel->getContentSize();
    // What stands on the panel: a picture's name or a label's text.
    auto on = [&](const std::string& shown) -> Node* {
        for (Node* n : panel->getChildren()) {
            if (auto* s = dynamic_cast<Sprite*>(n); s && s->pictureName() == ui(shown)) return n;
            if (auto* l = dynamic_cast<MiniGameImageLabelSprite*>(n); l && l->getText() == shown) return n;
        }
        return nullptr;
    };
    struct Piece {
        const char* shown;
        float x, y;
    };
    const Piece pieces[] = {{"sc.png", 0.5f, 0.82f}, {"6", 0.5f, 0.72f},        {"hs.png", 0.5f, 0.65f},
                            {"9", 0.5f, 0.55f},      {"gem2.png", 0.4f, 0.44f}, {"1", 0.48f, 0.39f}};
    for (const Piece& piece : pieces) {
        SCOPED_TRACE(piece.shown);
        Node* n = on(piece.shown);
        ASSERT_NE(n, nullptr);
        EXPECT_FLOAT_EQ(n->getPositionX(), p.width * piece.x);
        EXPECT_FLOAT_EQ(n->getPositionY(), p.height * piece.y);
        EXPECT_EQ(n->getScale(), 1.0f);
    }
    Node* quit = h().find(ui("quit1.png"));
    ASSERT_NE(quit, nullptr);
    Node* menu = quit->getParent();
    while (menu && menu->getParent() != panel) menu = menu->getParent();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getScale(), 0.7f);
    const Vec2 at = quit->getParent() == menu ? quit->getPosition() : quit->getParent()->getPosition();
    EXPECT_FLOAT_EQ(at.x, p.width * 0.5f);
    EXPECT_FLOAT_EQ(at.y, -p.height * 0.1f);
}

TEST_F(PlayTest, RestartWithoutAGameForTheIdGoesBackToTheGame) {
    launch();
    openHubFromTitle();
    startTapGameFromHub();
    TapGame* game = findClass<TapGame>();
    MiniGameCatalog::setFactory(4, nullptr);
    ASSERT_TRUE(tapUI("pause1.png"));
    h().step(1);
    ASSERT_TRUE(tapUI("re1.png"));
    h().step(2);
    EXPECT_EQ(findClass<TapGame>(), game);
    EXPECT_EQ(findClass<MiniGamePause>(), nullptr);
}

TEST_F(PlayTest, QuitBanksOnceHoweverItIsPressed) {
    launch();
    Store::get()->setInt(keys::kMyGems, 10);
    openHubFromTitle();
    startTapGameFromHub();
    playToResult(50);  // 15 gems
    h().step(40);
    MiniGameResult* result = findClass<MiniGameResult>();
    ASSERT_EQ(result->getGems(), 15);
    // Two fingers in one frame, and the unused restart entry as well.
    result->Quit(nullptr);
    result->Quit(nullptr);
    result->Restart(nullptr);
    result->upLoadData();
    h().step(1);
    EXPECT_EQ(gems(), 25);
    EXPECT_EQ(TapGame::built, 1);
}

TEST_F(PlayTest, BestScoresPersistAndALowerScoreKeepsThem) {
    launch();
    openHubFromTitle();
    startTapGameFromHub();
    playToResult(4);
    h().step(40);
    ASSERT_TRUE(tapUI("quit1.png"));
    h().step(90);
    startTapGameFromHub();
    playToResult(2);
    EXPECT_EQ(findClass<MiniGameResult>()->getBest(), 4);
    EXPECT_EQ(TapGame::results, 2);
    Store::reopen(h().dataFolder());
    EXPECT_EQ(Store::get()->getInt(keys::kBestHitBrick, 0), 4);
}

// On a window squarer than the design the pinned layers are narrower than the
// window: the bars must still reach both side edges, and the game-over veil,
// the window's size in the units of its pin at the window's corner, dims the
// window as far as 0.8889 of its width, 683 of 768 pixels.
TEST_F(PlayTest, OnASquarerWindowTheBarsReachTheEdgesAndTheVeilDimsAsFarAsItsPin) {
    launch(768, 1024);
    const float W = h().windowSize().width;
    auto spans = [&](const std::string& picture) {
        float lo = W, hi = 0;
        for (Node* n : h().findAll(picture)) {
            const Rect b = offscreen::Harness::boxOf(n);
            lo = std::min(lo, b.minX());
            hi = std::max(hi, b.maxX());
        }
        return lo <= 0.5f && hi >= W - 0.5f;
    };
    openHubFromTitle();
    EXPECT_TRUE(spans(ui("bar1.png"))) << "the hub's top bar";
    startTapGameFromHub();
    for (const char* strip : {"ui_ad.png", "ui_add.png", "gamebar1.png"})
        EXPECT_TRUE(spans(ui(strip))) << strip;

    // The brightness of two pixels on the window's middle row, before and under the veil.
    auto brightness = [&](std::size_t x) {
        const std::vector<std::uint8_t> px = h().pixels();
        const std::size_t at = (std::size_t(512) * 768 + x) * 4;
        return px[at] + px[at + 1] + px[at + 2];
    };
    const int inside = brightness(30), beyond = brightness(740);
    h().step((TapGame::kSeconds + 1) * 60 + 30);
    ASSERT_NE(h().find(ui("newpannel.png")), nullptr);
    EXPECT_LT(brightness(30), inside * 3 / 4) << "the veil dims its own part of the window";
    EXPECT_EQ(brightness(740), beyond) << "right of the veil the game shows as it was";
}

}  // namespace
}  // namespace mgtest
