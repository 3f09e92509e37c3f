// The hub, the instruction screen and the level pop-up, played by touch.
#include "engine/platform/Notifications.h"
#include "engine/platform/Store.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "kit/Screens.h"
#include "minigames/framework/MiniGamePause.h"
#include "minigames/hub/MiniGameLevel.h"
#include "minigames/hub/MiniGameMainPage.h"
#include "minigames/hub/MiniGameReminder.h"
#include "minigames/hub/MiniGameScrollView.h"
#include "minigames_fixture.h"
#include "shell/StoredKeys.h"

namespace mgtest {
namespace {

// A stand-in game scene that only counts how often it was built.
int builtGames = 0;
// Matches what MiniGameCatalog::setFactory takes, so a test can see when and how often the start
// button builds a game without loading a real one.
Scene* countingGame() {
    ++builtGames;
    return Scene::create();
}

class HubTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        // The counter belongs to the whole file and would otherwise carry builds over from one
        // test to the next.
        builtGames = 0;
    }
    MiniGameMainPage* hub() { return findClass<MiniGameMainPage>(); }
    // The cards share one picture and differ by their tag, which is the game's id. Gives nullptr
    // when no such card is on stage, and most callers use the result unchecked, so the hub must
    // have built its cells first.
    MenuItem* cell(int id) {
        for (Node* n : h().findAll(ui("gbar1.png")))
            if (n->getTag() == id) return static_cast<MenuItem*>(n);
        return nullptr;
    }
    // The hub pushed over the title, as the title's button does.
    void openHub() {
        h().step(1);
        Director::get()->pushScene(MiniGameMainPage::scene(4, false));
        // One frame for the scene change and one in which the hub builds its cells.
        h().step(2);
    }
};

TEST_F(HubTest, OpensOverTheTitleAndClosesBackToIt) {
    launch();
    openHubFromTitle();
    EXPECT_EQ(depth(), 2u);
    Node* close = h().find(ui("guanbi1.png"));
    ASSERT_NE(close, nullptr);
    h().takeEvents();
    h().tap(h().centerOf(close));
    EXPECT_EQ(effects("button.wav"), 1);
    EXPECT_FALSE(static_cast<MenuItem*>(close)->isEnabled()) << "disabled at once";
    // Closing is delayed: the hub is still there 30 frames after the tap and gone 10 frames later.
    // The button is disabled meanwhile, so a second press cannot pop another scene.
    h().step(30);
    EXPECT_EQ(depth(), 2u);
    h().step(10);
    EXPECT_EQ(depth(), 1u);
    ASSERT_NE(h().find("stare1.png"), nullptr);
    EXPECT_EQ(h().javaCalls("endFlurryTimedEvent"), std::vector<std::string>{"MiniGames"});
}

// Gems won while the hub is open reach the counters of the screen below when it
// comes back on stage; the hub itself posts nothing.
TEST_F(HubTest, TheScreenBelowShowsFreshCountersWhenTheHubCloses) {
    launch();
    Director::get()->replaceScene(screens::levelMap());
    h().step(2);
    // Used only for the failure message. It gives the text of the first counter found, or an empty
    // string.
    auto gemsShown = [&] {
        for (Node* n : h().nodes()) {
            NodeInfo info;
            n->inspect(info);
            if (info.text && std::string(n->className()) == "WVImageLabelSpriteFormated") return *info.text;
        }
        return std::string();
    };
    int posted = 0;
    // The observer's lambda writes to the local variable posted, so it is removed before the test
    // returns.
    Ref<Node> watcher = Node::create();
    NotificationCenter::get()->addObserver(
        watcher, [&](Object*) { ++posted; }, notes::kCoinsChanged);
    openHub();
    // Writes the total straight to the store, as a win would leave it, without any notification.
    // The screen below can learn of it only by reading the store again.
    Store::get()->setInt(keys::kMyGems, 7);
    Store::get()->flush();
    Director::get()->popScene();
    h().step(120);
    EXPECT_EQ(posted, 0);
    bool sawSeven = false;
    for (Node* n : h().nodes()) {
        NodeInfo info;
        n->inspect(info);
        // Any label that reads 7 will do, since the screen may show more than one counter.
        if (info.text && *info.text == "7") sawSeven = true;
    }
    EXPECT_TRUE(sawSeven) << "first counter shows " << gemsShown();
    NotificationCenter::get()->removeAllObservers(watcher);
}

TEST_F(HubTest, ACellOpensItsInstructionScreenAndStartPutsTheGameInItsPlace) {
    launch();
    MiniGameCatalog::setFactory(2, &countingGame);
    openHub();
    const std::size_t hubDepth = depth();
    getCoin = 0;
    h().takeEvents();
    h().tap(h().centerOf(cell(2)));
    EXPECT_EQ(effects("button.wav"), 1);
    // The id and the target are set by the press itself, before the next frame brings the
    // instruction screen on.
    EXPECT_EQ(globle_GameId, 2);
    EXPECT_EQ(targetScore, 50);
    h().step(1);
    EXPECT_EQ(depth(), hubDepth + 1);
    EXPECT_NE(h().find(ui("name2.png")), nullptr);
    EXPECT_NE(h().find(ui("remind2.png")), nullptr);

    ASSERT_TRUE(tapUI("start.png"));
    EXPECT_EQ(effects("button.wav"), 1);
    ASSERT_TRUE(tapUI("start.png"));  // a second press before the game is built
    // The game is built with a delay: not yet 26 frames after the second press, but 6 frames
    // later. The count of 1 shows that two presses still build one game.
    h().step(26);
    EXPECT_EQ(builtGames, 0);
    h().step(6);
    EXPECT_EQ(builtGames, 1);
    EXPECT_EQ(depth(), hubDepth + 1);
    EXPECT_EQ(findClass<MiniGameReminder>(), nullptr);
    // The depth alone cannot tell a replaced scene from one pushed elsewhere, so the game is
    // popped to see what lies beneath it.
    Director::get()->popScene();
    h().step(1);
    EXPECT_NE(hub(), nullptr) << "the game lies on the hub, not on the instruction screen";
}

TEST_F(HubTest, AnIdWithoutAGameShowsItsScreenButStartsNothing) {
    launch();
    // Clears every entry, so that id 3, which does have a name picture, has no game to start
    // either.
    for (int id = 1; id <= MiniGameCatalog::kGameCount; ++id) MiniGameCatalog::setFactory(id, nullptr);
    openHub();
    for (int id : {3, 7, -1}) {
        globle_GameId = id;
        Director::get()->pushScene(MiniGameReminder::scene(id));
        h().step(1);
        EXPECT_EQ(h().find(ui("name" + std::to_string(id) + ".png")) != nullptr, id == 3);
        ASSERT_TRUE(tapUI("start.png"));
        // Longer than the delayed start in the test above needs, so a game that was going to start
        // would have done so by now.
        h().step(40);
        EXPECT_NE(findClass<MiniGameReminder>(), nullptr) << id;
        Director::get()->popScene();
        h().step(1);
    }
}

TEST_F(HubTest, OnATallScreenTheGridStandsStillAndATapPressesACell) {
    launch(480, 800);
    MiniGameCatalog::setFactory(1, &countingGame);
    openHub();
    auto* view = findClass<MiniGameScrollView>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->passesTouches());
    Ref<MenuItem> third = cell(3);
    const Vec2 before = third->convertToWorldSpace({});
    // The finger moves 40 points, yet the grid does not scroll and the press is not cancelled, so
    // the release still counts as a tap on the card.
    h().drag(h().centerOf(third), h().centerOf(third) + Vec2{0, 40});
    EXPECT_EQ(third->convertToWorldSpace({}), before);
    EXPECT_EQ(globle_GameId, 3) << "the finger lifted over the cell it pressed";
}

TEST_F(HubTest, OnASquarerScreenTheGridScrollsAndADragPressesNoCell) {
    launch(768, 1024);
    openHub();
    auto* view = findClass<MiniGameScrollView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->passesTouches());
    const std::size_t hubDepth = depth();
    const Vec2 from = h().centerOf(cell(3));
    const float offset = view->getContentOffset().y;
    h().down(1, from);
    for (int i = 1; i <= 8; ++i) {
        // Eight moves of 3 points, one a frame, add up to the 24 points at which the finger is
        // lifted below.
        h().move(1, from + Vec2{0, 3.0f * i});
        h().step(1);
    }
    EXPECT_GT(view->getContentOffset().y, offset);
    EXPECT_FALSE(cell(3)->isEnabled()) << "disabled while dragging";
    h().up(1, from + Vec2{0, 24});
    // Leaves the grid time to come to rest, after which the cells are enabled again.
    h().step(60);
    EXPECT_EQ(globle_GameId, -1);
    EXPECT_EQ(depth(), hubDepth);
    EXPECT_TRUE(cell(3)->isEnabled());
    h().tap(h().centerOf(cell(2)));
    EXPECT_EQ(globle_GameId, 2);
}

TEST_F(HubTest, AfterAGameTheGemFliesFromItsCellAndTheCounterCountsUpBeforeTheHubAnswers) {
    launch();
    // The stored total already includes the 17 gems just won, so the hub starts its display at 57
    // - 17 = 40. All three values have to be set before the hub's scene is made.
    Store::get()->setInt(keys::kMyGems, 57);
    getCoin = 17;
    globle_GameId = 2;
    h().step(1);
    Director::get()->pushScene(MiniGameMainPage::scene(6, false));
    h().step(2);  // the scene change, then the first frame builds the cells
    MiniGameMainPage* page = hub();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->shownGems(), 40);
    Node* marker = h().find(ui("jinbi1.png"));
    ASSERT_NE(marker, nullptr);
    // The waiting gem hangs on the card of the game just played, which is found through
    // globle_GameId.
    EXPECT_EQ(marker->getParent()->getTag(), 2);

    h().tap(h().centerOf(cell(1)));
    EXPECT_EQ(globle_GameId, 2) << "cells are deaf while counting";
    // The tap above ran two of the 18 frames. After them the marker on the card gives way to the
    // flying gem.
    h().step(18 - 2);  // 0.3 s after the cells
    EXPECT_EQ(h().find(ui("jinbi1.png")), nullptr);
    ASSERT_NE(h().find(ui("gem1.png")), nullptr);
    h().step(36);  // 0.9 s: the first tick
    EXPECT_EQ(page->shownGems(), 41);
    // One gem every 3 frames: 45 frames add 15 to the 41 shown. The 17th and last follows within
    // the next 6 frames, and only then does the hub take touches.
    h().step(3 * 15);
    EXPECT_EQ(page->shownGems(), 56);
    EXPECT_FALSE(page->isInputEnabled());
    h().step(6);
    EXPECT_EQ(page->shownGems(), 57);
    EXPECT_TRUE(page->isInputEnabled());
    EXPECT_EQ(getCoin, 0);
    EXPECT_EQ(h().find(ui("gem1.png")), nullptr);
    h().tap(h().centerOf(cell(1)));
    EXPECT_EQ(globle_GameId, 1);
}

TEST_F(HubTest, GemsToCountWithoutACellForTheGameShowTheTotalAndAnswer) {
    launch();
    Store::get()->setInt(keys::kMyGems, 30);
    getCoin = 5;
    // With no card to fly from, the hub must skip the count. Otherwise it would stay at 30 - 5 =
    // 25 and never answer a touch.
    globle_GameId = -1;
    openHub();
    ASSERT_NE(hub(), nullptr);
    EXPECT_TRUE(hub()->isInputEnabled());
    EXPECT_EQ(hub()->shownGems(), 30);
    EXPECT_EQ(getCoin, 0);
}

TEST_F(HubTest, KeepingOrDroppingAHeldProp) {
    launch();
    for (bool keep : {true, false}) {
        // The shared service outlives the scene, so every round puts a new prop in. The second
        // argument of scene() decides whether it survives.
        MiniGameSharedService::getGameInstance()->currentProp = MiniGamePropInfo::create();
        Ref<Scene> s = MiniGameMainPage::scene(4, keep);
        EXPECT_EQ(MiniGameSharedService::getGameInstance()->currentProp != nullptr, keep);
    }
}

TEST_F(HubTest, AGridWithNoCellsPerRowIsEmpty) {
    struct Source : MiniGameScrollViewDelegate {
        int numberOfCellInScrollView(MiniGameScrollView*) override { return 4; }
        int numberOfCellInARow(MiniGameScrollView*) override { return perRow; }
        Size sizeOfCellInScrollView(MiniGameScrollView*) override { return {152, 152}; }
        MenuItem* itemInScrollViewAtIndex(MiniGameScrollView*, int) override { return MenuItem::create(); }
        // Set anew for each view. The source stands outside the loop and so outlives the views
        // that point to it.
        int perRow = 0;
    } source;
    launch();
    for (int perRow : {0, -1, 3}) {
        source.perRow = perRow;
        Ref<MiniGameScrollView> view = MiniGameScrollView::createWithSize({320, 400}, nullptr);
        view->setDataSource(&source);
        view->reloadData();
        ASSERT_NE(view->getCellMenu(), nullptr);
        // With 3 in a row the 4 cells need a second row that is only partly filled, and all 4 must
        // be there. With 0 or -1 the menu still exists but stays empty.
        EXPECT_EQ(view->getCellMenu()->getChildrenCount(), perRow == 3 ? 4u : 0u) << perRow;
    }
}

TEST_F(HubTest, LevelPopUpShowsTheLevelOfTheGameInPlay) {
    launch();
    struct Case {
        int gameId;
        const char* shown;
    } cases[] = {{1, "1"}, {3, "5"}, {8, "10"}, {-1, ""}, {9, ""}};
    for (const Case& c : cases) {
        // Set before the scene is made, since scene() takes no id and the pop-up reads this
        // global. The ids -1 and 9 have no level and give an empty label.
        globle_GameId = c.gameId;
        Director::get()->replaceScene(MiniGameLevel::scene());
        h().step(20);
        auto* label = findClass<MiniGameImageLabelSprite>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getText(), c.shown) << c.gameId;
        // Checks the picture of the first digit only, so level 10 looks for the 1. An empty text
        // has no first digit and is skipped.
        if (*c.shown) { EXPECT_NE(h().find(ui(std::string("shuzi2-") + c.shown[0] + ".png")), nullptr); }
        ASSERT_TRUE(tapUI("mok1.png"));
        EXPECT_EQ(findClass<MiniGameLevel>(), nullptr);
    }
}

TEST_F(HubTest, TheBackKeyOnEveryMiniGameScreenAsksForTheExitConfirmation) {
    launch();
    openHub();
    globle_GameId = 1;
    Director::get()->pushScene(MiniGameReminder::scene(1));
    h().step(1);
    h().keyBack();
    Director::get()->pushScene(MiniGamePause::scene());
    h().step(1);
    h().keyBack();
    // Takes the place of the pause screen, so the stack stays at four: title, hub, instruction
    // screen and this one.
    Director::get()->replaceScene(MiniGameLevel::scene());
    h().step(1);
    h().keyBack();
    EXPECT_EQ(h().javaCalls("showExitConfirmDlg").size(), 3u);
    EXPECT_EQ(depth(), 4u) << "the key leaves every screen where it is";
}

}  // namespace
}  // namespace mgtest
