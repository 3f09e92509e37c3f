// The currency dialogs, played by touch over a stand-in level.
#include <functional>

#include "dialog_stage.h"
#include "engine/node/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/dialogs/YL_NoticeDialogs.h"
#include "frame/dialogs/YL_PurchaseLayers.h"
#include "kit/PopLayer.h"
#include "shell/DesignGlobals.h"

using namespace engine;
using economytest::onScene;
using economytest::setPurse;
using economytest::shown;
using economytest::Stage;

namespace {

// Plays the dialogs through real touches. open() starts a game, writes the purse and puts a Stage
// up; a test then adds a dialog to the running scene, taps its pictures, and compares the store,
// the bar's labels and what the Stage wrote down. A step is one frame at 60 a second, so the step
// counts below are times measured against the dialogs' animations.
class DialogTest : public offscreen::GameTest {
protected:
    Stage* stage = nullptr;

    // The purse is written and flushed before the Stage exists. setPurse posts no news, so a bar
    // built earlier would not hear of these balances.
    void open(int coins = 0, int gems = 0, int level = 1) {
        start();
        setPurse(coins, gems, level);
        stage = Stage::open(h());
    }
    // Dialogs go on the scene, beside the stage and its bar, not under the stage. onScene() and
    // Stage::heard() look through the scene's direct children and would miss a dialog placed
    // deeper.
    void add(Node* dialog, int z) { Director::get()->getRunningScene()->addChild(dialog, z); }
    // The pack buttons themselves, not the pictures inside them.
    std::vector<Node*> packButtons() {
        // findAll meets the same picture twice for a pack, once for the button and once for the
        // image in it, so three packs give six nodes and the cast keeps three. They stay in
        // findAll's order, which the trading tests rely on: index 0 is the 20 gem pack. The
        // pointers are good only while the packs layer lives.
        std::vector<Node*> out;
        for (Node* n : h().findAll("bc_jb1.png"))
            if (dynamic_cast<MenuItem*>(n)) out.push_back(n);
        return out;
    }
    // Reads the store, which has the new balance at once. The bar's label counts towards it over
    // some frames, so tests step before they read shown().
    int coins() { return Store::get()->getInt(keys::kMyCoins); }
    int gems() { return Store::get()->getInt(keys::kMyGems); }
};

// Looks exactly two levels down: a KXPopLayer directly under the dialog, then a child whose class
// name is LayerColor. The name check is what justifies the static_cast. Returns null when there is
// no such pair, so callers must check.
LayerColor* dimOf(Node* dialog) {
    for (Node* n : dialog->getChildren())
        if (auto* modal = dynamic_cast<KXUI::KXPopLayer*>(n))
            for (Node* c : modal->getChildren())
                if (std::string(c->className()) == "LayerColor") return static_cast<LayerColor*>(c);
    return nullptr;
}

TEST_F(DialogTest, EveryDialogDimsPopsAndKeepsTheScreenBelowDead) {
    // closeWith is the picture that dismisses the dialog; the tip has no x1.png, so its ok button
    // stands there. pops is false for a panel that appears at full size straight away.
    struct Case {
        const char* name;
        std::function<Node*()> make;
        const char* panel;
        const char* closeWith;
        bool pops;
    };
    const Case cases[] = {
        {"coin packs", [] { return YL_PurchaseCoinsLayer::create(nullptr); }, "bc_jinbibar2.png", "x1.png",
         true},
        {"free gems", [] { return YL_PurchaseGemsLayer::create(nullptr); }, "bc_jinbibar1.png", "x1.png",
         false},
        {"coins short", [] { return YL_CoinsNotEnoughDialog::create(); }, "jbbz_jinbibuzubar.png", "x1.png",
         true},
        {"gems short", [] { return YL_GemsNotEnoughDialog::create(); }, "jbbz_jinbibuzubar.png", "x1.png",
         true},
        {"tip", [] { return YL_tipDialog::create(); }, "jbbz_jinbibuzubar.png", "jbbz_ok1.png", true},
        {"tool unlock", [] { return YL_UnlockToolDialog::create(20, "jinbi.png", 0, ""); },
         "js_jiesuobar.png", "x1.png", true},
        {"congratulations", [] { return YL_Congratulations::create(true); }, "cong_tbar.png", "x1.png", true},
    };
    // Every case gets a game of its own: open() starts it and the TearDown() at the foot ends it.
    // A failed ASSERT leaves the whole test, so the cases after it do not run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        Ref<Node> dialog(c.make());  // held, to see it gone from the scene once closed
        add(dialog, 140);
        Node* panel = h().find(c.panel);
        ASSERT_NE(panel, nullptr);
        LayerColor* dim = dimOf(dialog);
        ASSERT_NE(dim, nullptr);
        // Measured before any frame has run, to catch the starting state: a popping panel at 0.3
        // and a dim that is still clear.
        EXPECT_EQ(panel->getScale(), c.pops ? 0.3f : 1.0f);
        EXPECT_EQ(dim->getOpacity(), 0);
        // After 11 frames the pop must still be under way; after 19 in total it must have settled
        // at exactly 1, with the dim at 150. Changing the pop's length moves both checks, and the
        // 20 frame waits in the other tests lean on it too.
        h().step(11);
        if (c.pops) { EXPECT_LT(panel->getScale(), 1.0f); }
        h().step(8);
        EXPECT_EQ(panel->getScale(), 1.0f);
        EXPECT_EQ(dim->getOpacity(), 150);
        // The dim reaches every edge of the window.
        Rect box = h().boxOf(dim);
        Size win = h().windowSize();
        EXPECT_LE(box.minX(), 0.5f);
        EXPECT_LE(box.minY(), 0.5f);
        EXPECT_GE(box.maxX(), win.width - 0.5f);
        EXPECT_GE(box.maxY(), win.height - 0.5f);

        // Taps beside the panel and on the bar below reach nothing.
        h().tap({4, 4});
        // The skip button would write "skip" into stage->calls, and a touch on open ground would
        // raise touchesReached, so the two checks below cover both ways a touch could leak
        // through.
        h().tap(h().centerOf(stage->bar->skipButton));
        EXPECT_EQ(stage->touchesReached, 0);
        EXPECT_TRUE(stage->calls.empty());
        EXPECT_EQ(dialog->getParent(), Director::get()->getRunningScene());  // a touch does not close it

        // Throws away the sounds gathered so far, so a sub_button.wav found below can come only
        // from the closing tap.
        h().takeEvents();
        ASSERT_TRUE(h().tapPicture(c.closeWith));
        bool pressed = false;
        for (auto& e : h().takeEvents())
            pressed |= e.kind == offscreen::Event::Kind::Effect && e.name == "sub_button.wav";
        EXPECT_TRUE(pressed);
        h().step();
        EXPECT_EQ(dialog->getParent(), nullptr);
        // The same corner that was dead under the dialog now reaches the stage. The count is
        // exactly 1 because the earlier taps left it at 0.
        h().tap({4, 4});
        EXPECT_EQ(stage->touchesReached, 1);
        TearDown();
    }
}

// Where each picture stands on its panel, measured from the panel's lower left
// corner on a window at fit scale 1; every one is on the panel's middle line.
TEST_F(DialogTest, ThePanelsCarryTheirPicturesAtTheirHeights) {
    // The heights are in art units and get multiplied by sizeScale when compared. For the coin
    // packs nth runs 0, 2, 4 because button and inner image come as neighbours in findAll, so a
    // step of two moves on to the next pack.
    struct Spot {
        const char* picture;
        int nth;  // which of the visible nodes with that picture
        float y;  // times the art scale
    };
    struct Case {
        const char* name;
        std::function<Node*()> make;
        const char* panel;
        std::vector<Spot> spots;
    };
    const Case cases[] = {
        {"coins short",
         [] { return YL_CoinsNotEnoughDialog::create(); },
         "jbbz_jinbibuzubar.png",
         {{"jbbz_tips.png", 0, 464}, {"jbbz_zi1.png", 0, 330}, {"jbbz_ok1.png", 0, 190}}},
        {"gems short",
         [] { return YL_GemsNotEnoughDialog::create(); },
         "jbbz_jinbibuzubar.png",
         {{"jbbz_zi2.png", 0, 330}, {"jbbz_freecoins1.png", 0, 190}}},
        {"tip",
         [] { return YL_tipDialog::create(); },
         "jbbz_jinbibuzubar.png",
         {{"tip_zi1.png", 0, 330}, {"jbbz_ok1.png", 0, 190}}},
        // A pack button and the picture it shows are two nodes of one picture.
        {"coin packs",
         [] { return YL_PurchaseCoinsLayer::create(nullptr); },
         "bc_jinbibar2.png",
         {{"bc_jb1.png", 0, 500}, {"bc_jb1.png", 2, 360}, {"bc_jb1.png", 4, 220}}},
        {"free gems",
         [] { return YL_PurchaseGemsLayer::create(nullptr); },
         "bc_jinbibar1.png",
         {{"bc_fc.png", 0, 464}, {"bc_zi0.png", 0, 348}, {"bc_get1.png", 0, 192}}},
        {"tool unlock",
         [] { return YL_UnlockToolDialog::create(20, "zgyf_dianfshan1.png", 0, ""); },
         "js_jiesuobar.png",
         {{"js_jiesuo7.png", 0, 504}, {"zgyf_dianfshan1.png", 0, 370}, {"js_unlock1.png", 0, 146}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        add(c.make(), 140);
        // Lets the pop finish first. A panel still below full scale would give a smaller box and
        // shift every measured distance.
        h().step(20);
        Node* panel = h().find(c.panel);
        ASSERT_NE(panel, nullptr);
        const Rect p = h().boxOf(panel);
        for (const Spot& spot : c.spots) {
            SCOPED_TRACE(spot.picture);
            auto all = h().findAll(spot.picture);
            ASSERT_GT(all.size(), std::size_t(spot.nth));
            const Vec2 at = h().centerOf(all[std::size_t(spot.nth)]);
            // Both distances are taken from the panel's lower left corner, so the panel's own
            // place in the window drops out. With a sizeScale of 0.5, for example, a spot at 464
            // would have to stand 232 above the panel's foot.
            EXPECT_NEAR(at.x - p.minX(), p.size.width / 2, 0.01f);
            EXPECT_NEAR(at.y - p.minY(), spot.y * sizeScale, 0.01f);
        }
        TearDown();
    }
    // The tool's own picture, at seven tenths.
    open();
    add(YL_UnlockToolDialog::create(20, "zgyf_dianfshan1.png", 0, ""), 130);
    h().step(20);
    Node* tool = h().find("zgyf_dianfshan1.png");
    ASSERT_NE(tool, nullptr);
    EXPECT_FLOAT_EQ(tool->getScale(), 0.7f);
}

TEST_F(DialogTest, LevelPaymentPaysOrSaysWhatIsShort) {
    // The prices show in the paying rows: level 1 takes 100 coins and no gems, level 5 takes 6000
    // coins and 200 gems, both down to zero. In the other rows neither balance nor level may move,
    // even where one of the two currencies would have been enough.
    struct Case {
        int level, coins, gems;
        const char* opens;  // the notice, or null when it pays
        int coinsAfter, gemsAfter, levelAfter;
    };
    const Case cases[] = {
        {1, 100, 0, nullptr, 0, 0, 2},
        {2, 5000, 10, "YL_GemsNotEnoughDialog", 5000, 10, 2},
        {3, 1000, 100, "YL_CoinsNotEnoughDialog", 1000, 100, 3},
        {4, 0, 0, "YL_GemsNotEnoughDialog", 0, 0, 4},
        {5, 6000, 200, nullptr, 0, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        open(c.coins, c.gems, c.level);
        auto* dialog = YL_LevelUpDialog::create();
        dialog->setLevelUpDialogDelegate(stage);
        add(dialog, economy::kLevelUpDialogZ);
        // No frame has run since add(), so the payment or the refusal must be settled by the time
        // add() returns, not at the end of the animation.
        EXPECT_EQ(coins(), c.coinsAfter);
        EXPECT_EQ(gems(), c.gemsAfter);
        EXPECT_EQ(Store::get()->getInt(keys::kMyLevel), c.levelAfter);
        // The key belongs to the next level: paying at level 1 sets kLevelUnlocked[2], and a
        // refusal leaves it unset.
        EXPECT_EQ(Store::get()->getBool(keys::kLevelUnlocked[c.level + 1]), c.opens == nullptr);
        if (c.opens) {
            Node* notice = onScene(c.opens);
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->getZOrder(), 140);
            // The letter at index 3 tells the two class names apart, G for gems and C for coins,
            // so this looks for the other notice. It matters for level 4, where the purse is empty
            // and still just one notice may open.
            EXPECT_EQ(onScene(c.opens[3] == 'G' ? "YL_CoinsNotEnoughDialog" : "YL_GemsNotEnoughDialog"),
                      nullptr);
            // Well past the 139 frames in which a paid level reports, so a late "level up" after a
            // refusal would be caught.
            h().step(200);
            EXPECT_TRUE(stage->calls.empty());
        } else {
            // The bars count down to what is left; the map hears of it once the show is over.
            h().step(30);
            EXPECT_EQ(shown(stage->bar->getCoinsLabel()), "0");
            // 30 + 107 = 137 frames without a word, then the call must come within the next two.
            // That pins the show at about 2.3 seconds.
            h().step(107);
            EXPECT_TRUE(stage->calls.empty());
            h().step(2);
            // heard() adds a remark when a dialog is still on the scene, so this exact text also
            // proves that the dialog left before it called its delegate.
            EXPECT_EQ(stage->calls, std::vector<std::string>{"level up"});
            EXPECT_EQ(onScene("YL_LevelUpDialog"), nullptr);
        }
        TearDown();
    }
}

// Stops 10 frames into a show of nearly 140 and reads the data folder afresh. The 100 coins, the
// new level and its unlock key must have been flushed together when the level was paid for, not
// when the animation ends.
TEST_F(DialogTest, APaidLevelIsOpenOnDiskBeforeTheShowEnds) {
    open(100, 0, 1);
    add(YL_LevelUpDialog::create(), economy::kLevelUpDialogZ);
    h().step(10);
    // What a game closed now would find on the next start.
    Store* reopened = Store::reopen(h().dataFolder());
    EXPECT_EQ(reopened->getInt(keys::kMyCoins), 0);
    EXPECT_EQ(reopened->getInt(keys::kMyLevel), 2);
    EXPECT_TRUE(reopened->getBool(keys::kLevelUnlocked[2]));
}

// At level 6 a purse that would cover any price in the table above stays untouched, and neither
// shortage notice may appear in its place.
TEST_F(DialogTest, WithEveryLevelOpenNothingIsSold) {
    open(9000, 900, 6);
    add(YL_LevelUpDialog::create(), economy::kLevelUpDialogZ);
    h().step(200);
    EXPECT_EQ(coins(), 9000);
    EXPECT_EQ(gems(), 900);
    EXPECT_EQ(Store::get()->getInt(keys::kMyLevel), 6);
    EXPECT_TRUE(stage->calls.empty());
    EXPECT_EQ(onScene("YL_CoinsNotEnoughDialog"), nullptr);
    EXPECT_EQ(onScene("YL_GemsNotEnoughDialog"), nullptr);
}

TEST_F(DialogTest, EachCoinPackTradesItsGemsAndTheLayerStaysOpen) {
    // 320 gems are exactly 20 + 100 + 200. The balances after the taps run 200 coins and 300 gems,
    // 1300 and 200, then 3700 and 0.
    open(0, 320);
    h().tap(h().centerOf(stage->bar->addCoinsButton));
    h().step(20);
    auto packs = packButtons();
    ASSERT_EQ(packs.size(), 3u);
    struct Pack {
        int coins, gems;
    };
    const Pack tradedFor[3] = {{200, 20}, {1100, 100}, {2400, 200}};
    int coinsWanted = 0, gemsLeft = 320;
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The button pointers are used again after a trade, here and below, which works because a
        // trade leaves the packs layer on the scene.
        h().tap(h().centerOf(packs[i]));
        coinsWanted += tradedFor[i].coins;
        gemsLeft -= tradedFor[i].gems;
        EXPECT_EQ(coins(), coinsWanted);
        EXPECT_EQ(gems(), gemsLeft);
    }
    h().step(30);
    EXPECT_EQ(shown(stage->bar->getCoinsLabel()), "3700");
    EXPECT_EQ(shown(stage->bar->getGemsLabel()), "0");
    EXPECT_NE(onScene("YL_PurchaseCoinsLayer"), nullptr);

    // With no gems left the first pack opens the free gems over the packs.
    h().tap(h().centerOf(packs[0]));
    EXPECT_EQ(coins(), 3700);
    Node* free = onScene("YL_PurchaseGemsLayer");
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->getZOrder(), 110);
    EXPECT_NE(onScene("YL_PurchaseCoinsLayer"), nullptr);
    h().step(2);
    // The button opens the mini-game hub over the screen.
    ASSERT_TRUE(h().tapPicture("bc_get1.png"));
    // The hub is pushed over the stage's scene, not put in its place, so the stack holds two.
    EXPECT_EQ(Director::get()->sceneStackDepth(), 2u);
    EXPECT_EQ(h().javaCalls("logFlurryEvent"), std::vector<std::string>{"MiniGamesFromPurchase"});
}

// A save can hold a balance the game never makes: below 0 it shows and trades as
// 0, and a pack onto a purse near the top of the int range stops there.
TEST_F(DialogTest, ABalanceAtTheEdgeOfTheRangeNeitherWrapsNorShowsBelowZero) {
    open(-5, 20);
    h().step(30);
    EXPECT_EQ(shown(stage->bar->getCoinsLabel()), "0");
    h().tap(h().centerOf(stage->bar->addCoinsButton));
    h().step(20);
    auto packs = packButtons();
    ASSERT_EQ(packs.size(), 3u);
    // -5 counts as 0 here: the pack's 200 coins leave 200, where plain addition would give 195.
    h().tap(h().centerOf(packs[0]));
    EXPECT_EQ(coins(), 200);
    EXPECT_EQ(gems(), 0);

    // 100 below the top of int, so the pack's 200 would overflow. The sum stops at 2147483647, and
    // the pack still costs its full 20 gems.
    setPurse(2147483647 - 100, 20);
    h().tap(h().centerOf(packs[0]));
    EXPECT_EQ(coins(), 2147483647);
    EXPECT_EQ(gems(), 0);
    h().step(60);
    EXPECT_EQ(shown(stage->bar->getCoinsLabel()), "2147483647");
}

TEST_F(DialogTest, ShortageNoticesLeadToTheCoinPacksAndTheGames) {
    open(5, 19);
    add(YL_CoinsNotEnoughDialog::create(), economy::kShortageDialogZ);
    h().step(20);
    ASSERT_TRUE(h().tapPicture("jbbz_ok1.png"));
    EXPECT_EQ(onScene("YL_CoinsNotEnoughDialog"), nullptr);
    ASSERT_NE(onScene("YL_PurchaseCoinsLayer"), nullptr);
    EXPECT_EQ(onScene("YL_PurchaseCoinsLayer")->getZOrder(), 110);
    h().step(20);
    // Opened without a delegate: a trade still reaches the bars through the news.
    auto packs = packButtons();
    ASSERT_EQ(packs.size(), 3u);
    h().tap(h().centerOf(packs[0]));
    ASSERT_NE(onScene("YL_PurchaseGemsLayer"), nullptr);  // 19 gems are one short
    EXPECT_EQ(coins(), 5);
    // Raises the gems to the pack's price of 20 behind the bar's back: no news is posted, so what
    // the bar shows later must come from the trade itself.
    Store::get()->setInt(keys::kMyGems, 20);
    h().step(2);
    // The packs layer underneath has an x1.png of its own, so tapPicture would be ambiguous; the
    // last match is the one on top.
    h().tap(h().centerOf(h().findAll("x1.png").back()));  // the free gems' close, on top
    EXPECT_EQ(onScene("YL_PurchaseGemsLayer"), nullptr);
    h().step(2);
    h().tap(h().centerOf(packs[0]));
    h().step(30);
    // 5 + 200 coins, and 20 - 20 gems.
    EXPECT_EQ(shown(stage->bar->getCoinsLabel()), "205");
    EXPECT_EQ(shown(stage->bar->getGemsLabel()), "0");

    ASSERT_TRUE(h().tapPicture("x1.png"));
    add(YL_GemsNotEnoughDialog::create(), economy::kShortageDialogZ);
    h().step(20);
    ASSERT_TRUE(h().tapPicture("jbbz_freecoins1.png"));
    EXPECT_EQ(onScene("YL_GemsNotEnoughDialog"), nullptr);
    EXPECT_EQ(Director::get()->sceneStackDepth(), 2u);  // the mini-game hub
}

TEST_F(DialogTest, TheTipHasOnlyOkAndAsksForAnInterstitial) {
    open();
    add(YL_tipDialog::create(), economy::kTipDialogZ);
    // No request after 47 frames and exactly one after 49, which puts it about 0.8 seconds after
    // the tip appears.
    h().step(47);
    EXPECT_TRUE(h().javaCalls("loadChartBoost").empty());
    h().step(2);
    EXPECT_EQ(h().javaCalls("loadChartBoost").size(), 1u);
    EXPECT_EQ(h().find("x1.png"), nullptr);
    ASSERT_TRUE(h().tapPicture("jbbz_ok1.png"));
    EXPECT_EQ(onScene("YL_tipDialog"), nullptr);
}

TEST_F(DialogTest, BuyingAToolTakesItsGemsAndTellsTheLevel) {
    // The purse holds exactly the price, the smallest one that may buy.
    open(0, 60);
    auto* dialog = YL_UnlockToolDialog::create(60, "jinbi.png", 0, "");
    dialog->setToolPurchaseDelegate(stage);
    add(dialog, economy::kUnlockToolDialogZ);
    h().step(20);
    EXPECT_NE(h().find("js_jiesuo7.png"), nullptr);  // the general caption
    EXPECT_FLOAT_EQ(dialog->priceLabel()->getScale(), 0.8f);
    ASSERT_TRUE(h().tapPicture("js_unlock1.png"));
    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(stage->calls, std::vector<std::string>{"bought 0"});
    // The level posts the news a second time; the bar keeps the count it started.
    WVImageLabelSpriteFormated* label = stage->bar->getGemsLabel();
    EXPECT_NE(label->getActionByTag(WVImageLabelSpriteFormated::kCountActionTag), nullptr);
    // Halfway the label must show a number between 60 and 0. Had the second news stopped the count
    // or jumped it to its end, one of these two checks would fail; had it started over, the count
    // might miss its end at 20 frames.
    h().step(10);
    EXPECT_NE(shown(label), "60");
    EXPECT_NE(shown(label), "0");
    h().step(10);
    EXPECT_EQ(shown(label), "0");
}

TEST_F(DialogTest, AToolOneGemShortOrClosedStaysLocked) {
    for (bool close : {false, true}) {
        // The first pass tries to buy at 60 with 59 gems; the second has plenty and closes the
        // dialog instead. Neither may take gems or report a purchase, and the shortage notice
        // belongs to the first alone.
        open(0, close ? 500 : 59);
        auto* dialog = YL_UnlockToolDialog::create(60, "jinbi.png", 3, "js_jiesuo2.png");
        dialog->setToolPurchaseDelegate(stage);
        add(dialog, economy::kUnlockToolDialogZ);
        h().step(20);
        EXPECT_NE(h().find("js_jiesuo2.png"), nullptr);
        ASSERT_TRUE(h().tapPicture(close ? "x1.png" : "js_unlock1.png"));
        EXPECT_EQ(gems(), close ? 500 : 59);
        EXPECT_TRUE(stage->calls.empty());
        EXPECT_EQ(onScene("YL_GemsNotEnoughDialog") != nullptr, !close);
        EXPECT_EQ(stage->bar->getGemsLabel()->getActionByTag(WVImageLabelSpriteFormated::kCountActionTag),
                  nullptr);
        TearDown();
    }
}

TEST_F(DialogTest, APriceWiderThanTwoGemsIsSqueezedToFit) {
    open();
    auto* dialog = YL_UnlockToolDialog::create(12345, "jinbi.png", 0, "");
    add(dialog, economy::kUnlockToolDialogZ);
    h().step(20);
    Node* gem = h().find("gem2.png");
    ASSERT_NE(gem, nullptr);
    // Both widths are cut to whole numbers before the division, as the expected scale needs. With
    // a gem 50 wide and digits 40 wide, five digits would give 100 / 200 = 0.5.
    const float room = float(int(2 * gem->getContentSize().width));
    const float digitWidth = float(int(Sprite::create("ul_lv-shuzi0.png")->getContentSize().width));
    EXPECT_NEAR(dialog->priceLabel()->getScale(), room / (5 * digitWidth), 1e-5);
}

}  // namespace

// A game killed between taking a tool's price and the level's note of the tool
// must not keep the one without the other: when the level is told, the price is
// not on disk yet, and it goes out with the level's own write.
TEST_F(DialogTest, AToolsPriceReachesTheDiskOnlyWithTheTool) {
    // Takes the Stage's place as delegate because the Stage flushes the store itself, which would
    // hide who writes the price and when.
    struct Level : YL_ToolPurchaseDelegate {
        int gemsOnDiskWhenTold = -1;
        static int onDisk(const char* key) {
            sqlite3* db = nullptr;
            int value = -1;
            // A second, read-only connection sees just what has been committed, not what the Store
            // still holds back. The result stays -1 when the file does not open or the key has no
            // row.
            if (sqlite3_open_v2(Store::get()->path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
                SQLITE_OK) {
                sqlite3_stmt* q = nullptr;
                sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?", -1, &q, nullptr);
                sqlite3_bind_text(q, 1, key, -1, SQLITE_STATIC);
                if (sqlite3_step(q) == SQLITE_ROW) value = sqlite3_column_int(q, 0);
                sqlite3_finalize(q);
            }
            // Also reached when the open failed, since SQLite wants the handle closed in that case
            // too.
            sqlite3_close(db);
            return value;
        }
        void onToolPurchaseSucceeded(int) override {
            // Must read before the setBool below, so that it sees the disk as it was when the call
            // came in.
            gemsOnDiskWhenTold = onDisk(keys::kMyGems);
            Store::get()->setBool(keys::kUnlockFan, true);  // written, not flushed
        }
        void onToolClosePurchaseCoins() override {}
    } level;
    open(0, 80);
    auto* dialog = YL_UnlockToolDialog::create(60, "jinbi.png", 0, "");
    dialog->setToolPurchaseDelegate(&level);
    add(dialog, economy::kUnlockToolDialogZ);
    h().step(20);
    ASSERT_TRUE(h().tapPicture("js_unlock1.png"));
    EXPECT_EQ(level.gemsOnDiskWhenTold, 80);
    // 80 - 60. The delegate did not flush, so the price and the tool's key can have reached the
    // disk only through a write made after it returned.
    EXPECT_EQ(Level::onDisk(keys::kMyGems), 20);
    EXPECT_EQ(Level::onDisk(keys::kUnlockFan), 1);
}
