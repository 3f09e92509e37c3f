// The tool book of a level: counting the coins won, ticking the tools, and
// banking the winnings at the end.
#include <set>

#include "dialog_stage.h"
#include "engine/node/ProgressTimer.h"
#include "engine/text/Label.h"
#include "engine/ui/MenuItemSprite.h"
#include "shell/DesignGlobals.h"

using namespace engine;
using economytest::setPurse;
using economytest::shown;
using economytest::Stage;

namespace {

// Plays the tool book on a stage whose tools are given only by their coin values. Marking a tool
// adds its coins to the stored winnings at once, while the bar, label, ticks and flying coins
// catch up frame by frame when the book is open. Showing the book as final moves the winnings into
// the purse, once. The frame counts in the tests follow that motion, so a change to its timing
// shows up here.
class BookTest : public offscreen::GameTest {
protected:
    Stage* openWith(std::vector<int> toolCoins) {
        start();
        // The leftover has to be there before the stage opens, or the check for 0 winnings would
        // prove nothing.
        Store::get()->setInt(keys::kWinCoins, 77);  // a previous level's winnings
        economytest::Setup setup;
        setup.toolCoins = std::move(toolCoins);
        return Stage::open(h(), setup);
    }
    static constexpr int kOpening = 25;  // frames of the opening motion, and one more
    std::string label(Stage* s) { return s->book->getTotalLabel()->getString(); }
    float bar(Stage* s) { return s->book->getProgressBar()->getPercentage(); }
    int won() { return Store::get()->getInt(keys::kWinCoins); }
};

TEST_F(BookTest, TheBarRunsAPointAFrameAndTheLabelLandsOnTheCoinsWon) {
    struct Case {
        std::vector<int> tools;
        int used;                 // the entry marked while the book is open
        int points;               // where the bar stops
        std::string lastCounted;  // the label one frame before the bar stops
        std::string landed;
    };
    // The bar stops at the whole percentage: 100 of 300 coins is 33 points. While it runs the
    // label shows the bar's points and not coins, so it reads 32/300 one frame before it jumps to
    // 100/300.
    const Case cases[] = {
        {{5, 95}, 0, 5, "4/100", "5/100"},
        {{100, 100, 100}, 0, 33, "32/300", "100/300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.landed);
        Stage* s = openWith(c.tools);
        EXPECT_EQ(won(), 0);  // a new book starts from nothing
        ASSERT_TRUE(h().tapPicture("td_book1.png"));
        h().step(kOpening);
        ASSERT_NE(h().find("td_close_1.png"), nullptr);
        EXPECT_EQ(label(s), "0/" + std::to_string(s->book->getTotalCoins()));

        s->book->setHavedUsedToolItemIndex(c.used);
        // The winnings are stored as soon as the tool is marked, before the bar has moved.
        EXPECT_EQ(won(), c.tools[std::size_t(c.used)]);
        h().step(c.points - 1);
        EXPECT_EQ(bar(s), float(c.points - 1));
        EXPECT_EQ(label(s), c.lastCounted);
        h().step();
        EXPECT_EQ(bar(s), float(c.points));
        EXPECT_EQ(label(s), c.landed);
        // Extra frames show that the bar stays where it stopped.
        h().step(10);
        EXPECT_EQ(bar(s), float(c.points));
        TearDown();
    }
}

TEST_F(BookTest, OpeningShowsATickAndAFlyingCoinForEachToolUsed) {
    Stage* s = openWith({10, 20, 30, 40});
    // Marked while the book is closed; entry 2, worth 30, is left out, so the winnings are 10 + 20
    // + 40 = 70.
    for (int i : {0, 1, 3}) s->book->setHavedUsedToolItemIndex(i);
    EXPECT_EQ(won(), 70);
    s->book->showDialog(false);
    h().step(kOpening);
    // Four coins with the same picture stay on the page, so flying coins are counted on top of
    // these.
    const std::size_t badgeCoins = 4;
    auto ticks = [&] {
        int shown = 0;
        // A tick counts only at full opacity, so one that is present but not fully shown is left
        // out.
        for (Node* n : h().findAll("td_dh.png")) shown += n->getOpacity() == 255;
        return shown;
    };
    h().step(8);
    EXPECT_EQ(ticks(), 1);
    EXPECT_EQ(h().findAll("td_xcoin_1.png").size(), badgeCoins + 3);
    // Ticks follow each other 18 frames apart, so the three checks fall at 8, 26 and 44 frames
    // after the opening.
    h().step(18);
    EXPECT_EQ(ticks(), 2);
    h().step(18);
    EXPECT_EQ(ticks(), 3);
    h().step(30);
    EXPECT_EQ(h().findAll("td_xcoin_1.png").size(), badgeCoins);  // every coin has landed
    // The unused tool has an empty box.
    Node* page = h().find("td_book.png");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->getChildByTag(YL_GameToolsResultDialog::kFrameTag + 2)->getChildren().empty());
    EXPECT_EQ(page->getChildByTag(YL_GameToolsResultDialog::kFrameTag + 3)->getChildren().size(), 1u);
    EXPECT_EQ(label(s), "70/100");

    // Closing puts the book back on its button; marking more does not open it.
    ASSERT_TRUE(h().tapPicture("td_close_1.png"));
    h().step(20);
    EXPECT_FALSE(s->book->isOpen());
    EXPECT_EQ(h().find("td_book.png"), nullptr);
    ASSERT_NE(h().find("td_book1.png"), nullptr);
    // The last 30 coins are added although the book is closed, which brings the winnings to 100.
    s->book->setHavedUsedToolItemIndex(2);
    h().step(20);
    EXPECT_EQ(h().find("td_book.png"), nullptr);
    EXPECT_EQ(won(), 100);
}

TEST_F(BookTest, FiveToolsMakeOneColumnSixOrMoreMakeTwo) {
    for (std::size_t count : {5u, 8u}) {
        openWith(std::vector<int>(count, 10));
        ASSERT_TRUE(h().tapPicture("td_book1.png"));
        h().step(kOpening);
        Node* page = h().find("td_book.png");
        ASSERT_NE(page, nullptr);
        // Sets merge equal positions, so their sizes give the number of columns and rows. This
        // needs frames in one line to have exactly the same coordinate.
        std::set<float> columns;
        std::set<float> rows;
        for (std::size_t i = 0; i < count; ++i) {
            Node* frame = page->getChildByTag(YL_GameToolsResultDialog::kFrameTag + int(i));
            ASSERT_NE(frame, nullptr);
            columns.insert(frame->getPositionX());
            rows.insert(frame->getPositionY());
        }
        EXPECT_EQ(columns.size(), count < 6 ? 1u : 2u);
        // Two columns share the tools, rounding up: 8 tools give (8 + 1) / 2 = 4 rows.
        EXPECT_EQ(rows.size(), count < 6 ? count : (count + 1) / 2);
        // The set is sorted upwards, so its last two values are the two topmost rows.
        EXPECT_FLOAT_EQ(*rows.rbegin() - *std::next(rows.rbegin()), 130 * sizeScale);
        TearDown();
    }
}

TEST_F(BookTest, TheFinalBookBanksTheWinningsOnce) {
    Stage* s = openWith({10, 20, 30, 40});
    setPurse(100, 0);
    s->book->setHavedUsedToolItemIndex(0);
    s->book->setHavedUsedToolItemIndex(1);
    s->book->showDialog(true);
    h().step(20);
    EXPECT_EQ(Store::get()->getInt(keys::kMyCoins), 100);  // not before the page is open
    // These 5 frames complete the 25 of the opening, and only then do the 10 + 20 coins won join
    // the 100 in the purse.
    h().step(5);
    EXPECT_EQ(Store::get()->getInt(keys::kMyCoins), 130);
    h().step(20);
    EXPECT_EQ(shown(s->bar->getCoinsLabel()), "130");

    // Exit with a level listening: the level is told and the page stays.
    ASSERT_TRUE(h().tapPicture("exit1.png"));
    EXPECT_EQ(s->calls, std::vector<std::string>{"book exit"});
    h().step(20);
    EXPECT_NE(h().find("td_book.png"), nullptr);

    // Without one it closes; opening it again, however often, banks nothing more.
    s->book->setGameToolsResultDialogDelegate(nullptr);
    ASSERT_TRUE(h().tapPicture("exit1.png"));
    h().step(20);
    EXPECT_EQ(h().find("td_book.png"), nullptr);
    ASSERT_TRUE(h().tapPicture("td_book1.png"));
    h().step(kOpening);
    // The exit button is still there after a plain reopening, so the book stays final once it has
    // been shown that way.
    EXPECT_NE(h().find("exit1.png"), nullptr);
    // Asking for the final book a second time is the case that could pay twice; the purse has to
    // stay at 130.
    s->book->showDialog(true);
    h().step(kOpening);
    EXPECT_EQ(Store::get()->getInt(keys::kMyCoins), 130);
}

TEST_F(BookTest, MarksOutsideTheBookAndBooksWorthNothingChangeNothing) {
    Stage* s = openWith({10, 20});
    // The two marks lie just outside the valid entries 0 and 1, one on each side.
    s->book->setHavedUsedToolItemIndex(-1);
    s->book->setHavedUsedToolItemIndex(2);
    EXPECT_EQ(won(), 0);
    TearDown();

    // With a total of 0 there is no share to work out, so the bar has to stay at 0 even when a
    // tool is marked.
    s = openWith({0, 0});
    s->book->showDialog(true);
    s->book->setHavedUsedToolItemIndex(1);
    h().step(kOpening + 10);
    EXPECT_EQ(bar(s), 0.0f);
    EXPECT_EQ(label(s), "0/0");
}

TEST_F(BookTest, TheLevelCanShutTheBookAndItsButton) {
    Stage* s = openWith({10, 20});
    s->book->showDialog(false);
    h().step(kOpening);
    s->book->closeResultDialog();
    // Closing by the level's own call is not reported back to it, unlike a tap on the exit button.
    EXPECT_TRUE(s->calls.empty());
    h().step(15);
    EXPECT_EQ(h().find("td_book.png"), nullptr);
    // Given false, this stops the book's button from opening it, as the tap below shows; the book
    // itself is already closed here.
    s->book->setBookIsOpen(false);
    h().tapPicture("td_book1.png");
    h().step(kOpening);
    EXPECT_FALSE(s->book->isOpen());
}

}  // namespace
