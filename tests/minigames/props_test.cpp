// The prop dialogs by touch: the spend-gems dialog short of gems and with
// enough, the pick-a-box reward won, lost and won with no prop held, and the
// prop pop-up's two buttons.
#include <set>

#include "app/SceneTable.h"
#include "engine/ui/MenuItemSprite.h"
#include "minigames/framework/MiniGameSharedService.h"
#include "minigames/games/cards/MiniGameCardMemoryLayer.h"
#include "minigames/hub/MiniGameMainPage.h"
#include "minigames/props/MiniGameBoxScene.h"
#include "minigames/props/MiniGameCommomPopLayer.h"
#include "minigames/props/MiniGamePurchasePopLayer.h"
#include "minigames_fixture.h"

namespace mgtest {
namespace {

// Stands in for the caller that the dialog reports to, so a test can check both how often it was
// told and what it was handed.
struct Probe : MiniGamePurchaseFinishedDelegate {
    int calls = 0;
    // The made-up non-null address is only compared, never followed. It lets a test tell a call
    // that passed null from no call at all, which a null start value would hide.
    Node* node = reinterpret_cast<Node*>(1);
    void purchaseFinished(Node* n) override {
        ++calls;
        node = n;
    }
};

class PropsTest : public MiniGameTest {
protected:
    // The card game, whose spend-gems step opens the dialog over it.
    void openDialogOverCards(int gemsOwned, MiniGamePurchaseFinishedDelegate* delegate) {
        launch();
        // The balance is stored before the dialog is built, so the numbers and the unlock picture
        // it shows can be checked against this amount.
        Store::get()->setInt(keys::kMyGems, gemsOwned);
        ASSERT_EQ(app::openSceneByName("cards"), "");
        h().step(300);
        // The dialog asks for 300 gems and is added as a child of the running scene, not pushed,
        // so it adds nothing to the scene stack depth.
        running()->addChild(MiniGamePurchasePopLayer::scene(300, delegate), 50);
        h().step(40);
    }
    // Equal texts fall together in the set, so count() answers only whether a number is on screen
    // somewhere, not how many labels show it.
    std::set<std::string> labelTexts() {
        std::set<std::string> texts;
        for (Node* n : h().nodes())
            if (auto* l = dynamic_cast<MiniGameImageLabelSprite*>(n)) texts.insert(l->getText());
        return texts;
    }
    // The key name is also the Store flag that a win sets, so each test picks its own key and
    // reads it back with getBool.
    MiniGamePropInfo* holdProp(const std::string& key) {
        MiniGamePropInfo* prop = MiniGamePropInfo::create();
        prop->setKeyName(key);
        prop->setPicName("MiniGames/UICommon/gem2.png");
        MiniGameSharedService::getGameInstance()->currentProp = prop;
        return prop;
    }
    // The reward over the hub over the title, as a game that pays in props would leave it.
    MiniGameBoxScene* openBoxes(int n) {
        launch();
        // The hub goes under the boxes because leaving is judged by depth: done after a win drops
        // two scenes, after a loss only one.
        Director::get()->pushScene(MiniGameMainPage::scene(4, true));
        Director::get()->pushScene(MiniGameBoxScene::scene(n));
        h().step(30);
        return findClass<MiniGameBoxScene>();
    }
    // The limit of 400 steps keeps a reward that does not end from hanging the run. Reaching it
    // fails nothing here, so callers must check the outcome themselves.
    void playOut(MiniGameBoxScene* box) {
        for (int i = 0; i < 400 && box->phase() != MiniGameBoxScene::Phase::Done; ++i) h().step(1);
    }
};

TEST_F(PropsTest, ShortOfGemsTheDialogShowsBothNumbersAndOnlyPlayAnswers) {
    Probe probe;
    openDialogOverCards(250, &probe);
    auto* dialog = findClass<MiniGamePurchasePopLayer>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(labelTexts().count("250"));
    EXPECT_TRUE(labelTexts().count("300"));
    EXPECT_NE(h().find(ui("unlock3.png")), nullptr) << "unlock is drawn disabled";
    // The button is tapped by its position, and the balance, the dialog and the probe must all
    // stay as they were: 250 gems do not cover 300.
    h().tap(h().centerOf(dialog->unlockButton()));
    h().step(2);
    EXPECT_NE(findClass<MiniGamePurchasePopLayer>(), nullptr);
    EXPECT_EQ(gems(), 250);
    EXPECT_EQ(probe.calls, 0);

    const std::size_t stack = depth();
    // Drops the sounds so far, so the count of button.wav below belongs to this tap alone.
    // effects() empties the list too, so it can be asked only once per tap.
    h().takeEvents();
    ASSERT_TRUE(tapUI("play1.png"));
    EXPECT_EQ(effects("button.wav"), 1);
    h().step(2);
    EXPECT_EQ(depth(), stack + 1);
    EXPECT_NE(findClass<MiniGameMainPage>(), nullptr);
    // Takes the hub off again so that the dialog is looked for with the card scene, which held it,
    // back in play.
    Director::get()->popScene();
    h().step(2);
    EXPECT_EQ(findClass<MiniGamePurchasePopLayer>(), nullptr) << "play also removes the dialog";
}

TEST_F(PropsTest, WithEnoughGemsUnlockPaysOnceAndTellsTheDelegate) {
    Probe probe;
    openDialogOverCards(320, &probe);
    auto* dialog = findClass<MiniGamePurchasePopLayer>();
    ASSERT_NE(dialog, nullptr);
    // Kept as a point because the second tap comes after the unlock, when the button may no longer
    // be there to ask.
    const Vec2 at = h().centerOf(dialog->unlockButton());
    h().takeEvents();
    h().tap(at);
    EXPECT_EQ(effects("button.wav"), 1);
    // 320 owned less the price of 300 leaves 20.
    EXPECT_EQ(gems(), 20);
    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(probe.node, nullptr);
    // No step of the test lies between the two taps, so this checks that a quick double tap
    // neither pays nor reports twice.
    h().tap(at);
    h().step(2);
    EXPECT_EQ(findClass<MiniGamePurchasePopLayer>(), nullptr);
    EXPECT_EQ(gems(), 20) << "paid once";
    EXPECT_EQ(probe.calls, 1);
    // The card game's own step opens the same dialog, with itself to tell.
    findClass<MiniGameCardMemoryLayer>()->restMenu();
    h().step(40);
    EXPECT_NE(findClass<MiniGamePurchasePopLayer>(), nullptr);
    EXPECT_NE(h().find(ui("unlock3.png")), nullptr) << "20 gems do not pay 300";
}

TEST_F(PropsTest, AWonBoxStoresThePropAndDoneLeavesTwoScreens) {
    MiniGameBoxScene* box = openBoxes(1);
    holdProp("test_prop_won");
    ASSERT_NE(box, nullptr);
    // Box tags start at 10, so with a single box the winner must be tag 10 and the tap below is
    // sure to win.
    EXPECT_EQ(box->winningTag(), 10);
    const std::size_t stack = depth();
    ASSERT_TRUE(tapUI("xz1.png"));
    h().step(40);
    // The result of this tap is left unchecked on purpose: what counts is that the depth stays the
    // same while the reward is still playing.
    tapUI("done1.png");
    EXPECT_EQ(depth(), stack) << "done waits for the end";
    playOut(box);
    EXPECT_TRUE(box->won());
    EXPECT_NE(h().find(ui("congrat.png")), nullptr);
    EXPECT_NE(h().find("MiniGames/UICommon/gem2.png"), nullptr) << "the prize shows";
    EXPECT_TRUE(Store::get()->getBool("test_prop_won", false));
    ASSERT_TRUE(tapUI("done1.png"));
    h().step(2);
    EXPECT_EQ(depth(), stack - 2);
    EXPECT_EQ(h().javaCalls("endFlurryTimedEvent").size(), 1u);
    EXPECT_EQ(h().javaCalls("logFlurryEvent").size(), 1u);
}

TEST_F(PropsTest, ALostBoxSaysNeverMindStoresNothingAndDoneLeavesOneScreen) {
    // The winner depends on the seed, so each pass starts afresh with the next one until the
    // winner is not the first box. With tag 11 or 12 winning, tapping the first box is a sure
    // loss.
    for (long seed = 1; seed < 40; ++seed) {
        offscreen::Options o = offscreen::sized(480, 800);
        o.seed = seed;
        start(o);
        Director::get()->pushScene(MiniGameMainPage::scene(4, true));
        Director::get()->pushScene(MiniGameBoxScene::scene(3));
        h().step(30);
        MiniGameBoxScene* box = findClass<MiniGameBoxScene>();
        ASSERT_GE(box->winningTag(), 10);
        ASSERT_LE(box->winningTag(), 12) << "the winner is one of the boxes shown";
        if (box->winningTag() == 10) continue;  // tap the first box: a loss needs another winner
        holdProp("test_prop_lost");
        std::set<Node*> boxes;
        // Other nodes may show the same picture, so only menu items are counted, and the set keeps
        // one found twice from counting double.
        for (Node* n : h().findAll(ui("xz1.png")))
            if (dynamic_cast<MenuItemSprite*>(n)) boxes.insert(n);
        EXPECT_EQ(boxes.size(), 3u);
        const std::size_t stack = depth();
        ASSERT_TRUE(tapUI("xz1.png"));
        playOut(box);
        EXPECT_FALSE(box->won());
        EXPECT_NE(h().find(ui("sorry.png")), nullptr);
        EXPECT_FALSE(Store::get()->getBool("test_prop_lost", false));
        ASSERT_TRUE(tapUI("done1.png"));
        h().step(2);
        EXPECT_EQ(depth(), stack - 1);
        // One loss played to its end is enough; the failure below is reached only if all 39 seeds
        // put the winner at tag 10.
        return;
    }
    FAIL() << "no seed put the winner away from the first box";
}

TEST_F(PropsTest, AWinWithNoPropHeldShowsHoorayAndStoresNothing) {
    // Asking for 0 boxes gives a row of one, which also makes the win certain.
    MiniGameBoxScene* box = openBoxes(0);
    // Cleared after the scene is open and before the tap, so the win plays out with no prop to
    // show or store.
    MiniGameSharedService::getGameInstance()->currentProp = nullptr;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->boxCount(), 1) << "a row has at least one box";
    ASSERT_TRUE(tapUI("xz1.png"));
    playOut(box);
    EXPECT_TRUE(box->won());
    EXPECT_NE(h().find(ui("congrat.png")), nullptr);
    ASSERT_TRUE(tapUI("done1.png"));
    h().step(2);
}

TEST_F(PropsTest, ThePropPopUpHoldsThePropAndItsUseButtonKeepsItInTheHub) {
    launch();
    MiniGamePropInfo* prop = MiniGamePropInfo::create();
    prop->setKeyName("test_prop_use");
    Director::get()->pushScene(MiniGameCommomPopLayer::scene(prop));
    h().step(30);
    // Compares the pointers, not the keys: building the pop-up must make this very object the
    // current prop.
    EXPECT_EQ(MiniGameSharedService::getGameInstance()->currentProp.get(), prop);
    ASSERT_TRUE(tapUI("win1.png"));
    h().step(2);
    EXPECT_NE(findClass<MiniGameMainPage>(), nullptr);
    EXPECT_EQ(findClass<MiniGameCommomPopLayer>(), nullptr);
    EXPECT_EQ(MiniGameSharedService::getGameInstance()->currentProp.get(), prop) << "the hub keeps the prop";

    // The use button has already led away from the first pop-up, so the hub is popped and a second
    // one opened with the same prop to try the close button.
    Director::get()->popScene();
    Director::get()->pushScene(MiniGameCommomPopLayer::scene(prop));
    h().step(30);
    h().takeEvents();
    ASSERT_TRUE(tapUI("x1.png"));
    EXPECT_EQ(effects("button.wav"), 1);
    h().step(2);
    EXPECT_EQ(findClass<MiniGameCommomPopLayer>(), nullptr);
}

}  // namespace
}  // namespace mgtest
