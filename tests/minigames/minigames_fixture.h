// What the mini-game tests share: a fixture that resets the game in play between
// tests, a few ways to look at the screen, and a tiny game of the tests' own
// that is started by a tap, scores one point per tap and ends when its clock
// runs out, so the whole framework can be played without a real game.
#pragma once

#include <algorithm>
#include <string>

#include "GameTest.h"
#include "app/SceneTable.h"
#include "engine/app/Director.h"
#include "engine/node/Layer.h"
#include "engine/platform/Store.h"
#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGameBgLayer.h"
#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameGlobals.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGamePause.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameSharedService.h"
#include "minigames/framework/MiniGameStartOverlays.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/hub/MiniGameCatalog.h"
#include "minigames/hub/MiniGameMainPage.h"
#include "shell/StoredKeys.h"

namespace mgtest {

using namespace engine;

inline std::string ui(const std::string& name) { return "MiniGames/UICommon/" + name; }

// Plays as hub game 4 under the breakout's best-score key.
class TapGame : public MiniGameBaseLayer,
                public MiniGameTapLayerFinishedDelegate,
                public MiniGameGameOverDelegate {
public:
    enum class State { Waiting, Playing, Over };
    static constexpr int kSeconds = 3;

    static Scene* scene() {
        Scene* s = Scene::create();
        s->addChild(MiniGameBgLayer::layerWithFile(MiniGameUtil::getUICommonPath("gamebg.png")), -2);
        TapGame* game = engine::create<TapGame>();
        game->bar_ = MiniGameCommomBgLayer::creatUILayer(true, kSeconds);
        s->addChild(game->bar_, 3);
        s->addChild(game, 0);
        s->addChild(MiniGameTapLayer::scene(game), 10);
        ++built;
        return s;
    }

    bool init() override {
        if (!MiniGameBaseLayer::init()) return false;
        best_ = Store::get()->getInt(keys::kBestHitBrick, 0);
        setTouchEnabled(true);
        scheduleUpdate();
        return true;
    }
    void goStart() override { state = State::Playing; }
    void ccTouchesBegan(const std::vector<Touch*>&) override {
        if (state == State::Playing) ++score;
    }
    void update(float) override {
        if (state != State::Playing) return;
        ++frames_;
        const int seconds = kSeconds - frames_ / 60;
        bar_->getScoreAndTimer(seconds, score);
        if (seconds < 0) {
            state = State::Over;
            getParent()->addChild(MiniGameGameOver::scene(this), 10);
        }
    }
    void ToResult() override {
        ++results;
        MiniGameResult::ToResult(score, best_, keys::kBestHitBrick);
    }
    const char* className() const override { return "TapGame"; }

    State state = State::Waiting;
    int score = 0;
    static inline int built = 0;
    static inline int results = 0;

private:
    MiniGameCommomBgLayer* bar_ = nullptr;
    int best_ = 0;
    int frames_ = 0;
};

class MiniGameTest : public offscreen::GameTest {
protected:
    void SetUp() override {
        globle_GameId = -1;
        targetScore = 0;
        getCoin = 0;
        TapGame::built = 0;
        TapGame::results = 0;
        MiniGameSharedService::getGameInstance()->currentProp = nullptr;
        for (int id = 1; id <= MiniGameCatalog::kGameCount; ++id)
            saved_[id - 1] = MiniGameCatalog::factory(id);
    }
    void TearDown() override {
        for (int id = 1; id <= MiniGameCatalog::kGameCount; ++id)
            MiniGameCatalog::setFactory(id, saved_[id - 1]);
        offscreen::GameTest::TearDown();
    }

    offscreen::Harness& launch(int width = 480, int height = 800) {
        offscreen::Options o;
        o.width = width;
        o.height = height;
        return start(o);
    }
    Scene* running() const { return Director::get()->getRunningScene(); }
    std::size_t depth() const { return Director::get()->sceneStackDepth(); }
    template <class T>
    T* findClass() {
        for (Node* n : h().nodes())
            if (auto* t = dynamic_cast<T*>(n)) return t;
        return nullptr;
    }
    bool tapUI(const std::string& name) { return h().tapPicture(ui(name)); }
    int effects(const std::string& file) {
        int n = 0;
        for (auto& e : h().takeEvents())
            if (e.kind == offscreen::Event::Kind::Effect && e.name == file) ++n;
        return n;
    }
    int gems() const { return Store::get()->getInt(keys::kMyGems, 0); }
    // The text of the digit label nearest to a picture's right, or of the first label.
    static std::string textOf(const MiniGameImageLabelSprite* label) {
        return label ? label->getText() : "?";
    }

    // Opens the hub over the title screen by its button, as a child would.
    void openHubFromTitle() {
        h().step(30);
        ASSERT_TRUE(h().tapPicture("pt_play4.png"));
        h().step(2);
        ASSERT_NE(h().find(ui("gbar1.png")), nullptr);
    }
    // From the hub: the cell, the instruction screen's start, the tap overlay.
    void startTapGameFromHub() {
        MiniGameCatalog::setFactory(4, &TapGame::scene);
        ASSERT_TRUE(tapUI("game4.png"));
        h().step(2);
        ASSERT_TRUE(tapUI("start.png"));
        h().step(32);
        ASSERT_NE(findClass<TapGame>(), nullptr);
        h().tap({160, 200});  // the first touch only starts the game
        h().step(1);
        ASSERT_EQ(findClass<TapGame>()->state, TapGame::State::Playing);
    }
    // A game by its scene name over the hub, as the hub and its instruction
    // screen leave it, on a window of the given size and a seeded random source.
    template <class Game>
    Game* openSeeded(const std::string& name, long seed, int width, int height) {
        offscreen::Options o = offscreen::sized(width, height);
        o.seed = seed;
        start(o);
        EXPECT_EQ(app::openSceneByName(name), "");
        h().step(1);
        return findClass<Game>();
    }
    // A game opened by its scene name over a stored best score, as a screen that
    // replaces the running scene would open it.
    template <class Game>
    Game* openWithBest(const std::string& name, const char* bestKey, int best) {
        launch();
        Store::get()->setInt(bestKey, best);
        EXPECT_EQ(app::openSceneByName(name), "");
        h().step(2);
        return findClass<Game>();
    }
    // Steps through a game's count-down to its first playing frame.
    template <class Game>
    void countDownToPlay(Game* game) {
        for (int i = 0; i < 300 && game->state() != Game::RunState::Playing; ++i) h().step(1);
        ASSERT_EQ(game->state(), Game::RunState::Playing);
    }
    // From the hub page: the game's cell, then the instruction screen's start
    // button; the game stands one scene over the hub with its id in play.
    void enterFromHub(int id) {
        const std::size_t hubDepth = depth();
        ASSERT_TRUE(tapUI("game" + std::to_string(id) + ".png"));
        h().step(2);
        ASSERT_TRUE(tapUI("start.png"));
        h().step(31);
        EXPECT_EQ(globle_GameId, id);
        EXPECT_EQ(depth(), hubDepth + 1);
    }
    // From the game-over panel of a game entered from the hub: OK shows the
    // result, which pays by the rule for `fullPay` points (some gems for this
    // score) after storing the new best; Quit banks the gems once and the fresh
    // hub counts them in; the best score was flushed.
    void bankTheResult(int score, float fullPay, const char* bestKey, int gemsBefore, std::size_t hubDepth) {
        h().step(20);
        ASSERT_TRUE(tapUI("ok1.png"));
        MiniGameResult* result = findClass<MiniGameResult>();
        ASSERT_NE(result, nullptr);
        const int expected = float(score) > fullPay ? 30 : int(float(score) * (30.0f / fullPay));
        EXPECT_EQ(result->getGems(), expected);
        EXPECT_GT(expected, 0) << "a child who plays on wins gems";
        EXPECT_EQ(Store::get()->getInt(bestKey, 0), score);

        h().step(32);
        ASSERT_TRUE(tapUI("quit1.png"));
        EXPECT_EQ(gems(), gemsBefore + expected);
        EXPECT_EQ(depth(), hubDepth);
        h().step(60 * 4);
        EXPECT_EQ(findClass<MiniGameMainPage>()->shownGems(), gemsBefore + expected);
        Store::reopen(h().dataFolder());
        EXPECT_EQ(Store::get()->getInt(bestKey, 0), score) << "the best score was flushed";
    }
    // Pauses the game in play with the heads-up bar's button.
    void pause() {
        ASSERT_TRUE(tapUI("pause1.png"));
        h().step(2);
        ASSERT_NE(findClass<MiniGamePause>(), nullptr);
    }
    // Pauses and presses a button of the pause scene ("re1.png", "quit1.png").
    void fromPause(const std::string& button) {
        pause();
        ASSERT_TRUE(tapUI(button));
        h().step(2);
    }
    // The pause scene's quit takes the game away and shows the hub under it.
    template <class Game>
    void quitToHub() {
        fromPause("quit1.png");
        EXPECT_EQ(findClass<Game>(), nullptr);
        EXPECT_NE(findClass<MiniGameMainPage>(), nullptr);
    }
    void scoreTaps(int n) {
        for (int i = 0; i < n; ++i) h().tap({160, 200});
    }

private:
    MiniGameCatalog::SceneFactory saved_[MiniGameCatalog::kGameCount] = {};
};

}  // namespace mgtest
