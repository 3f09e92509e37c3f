// The drop-down menus, driven by touch: what they change, when the canvas gets
// the new brush, how the pop-up holds the screen and how it leaves.
#include "DoodleFixture.h"
#include "doodle/DrawPensMenu.h"
#include "doodle/DrawStampsMenu.h"
#include "engine/text/Label.h"

using namespace doodletest;
using namespace ZembraDraw;

namespace {

// Opens the pop-up menus from the top bar, works their controls by touch, and checks that the
// menu's settings, the top bar's picture and the canvas's brush agree. openPens() waits out the
// drop before it looks the menu up, since a tap goes to where a control is at that moment. The
// canvas takes its new brush when the menu closes, so the brush is read after a closing tap.
// Closing has two stages: the scene lets go of the pop-up at once, while its node slides up for
// some frames more.
class MenusTest : public DoodleTest {
protected:
    DrawTopBar* bar() const { return doodle()->getDrawTopBar(); }
    // Null both when no pop-up is open and when the open one holds another kind of menu. Comparing
    // the result with an earlier pointer shows that the same menu stayed open.
    template <class Menu>
    Menu* menu() const {
        auto* pop = doodle()->getPopLayer();
        return pop ? dynamic_cast<Menu*>(pop->getSubNode()) : nullptr;
    }
    DrawPensMenu* openPens() {
        tapNode(bar()->getPenButton());
        settle();
        return menu<DrawPensMenu>();
    }
    // Pictures shown on a node, visible or not.
    static bool shows(Node* n, const std::string& picture) {
        NodeInfo info;
        n->inspect(info);
        // A hidden node with the right picture does not count; the search goes on through its
        // children, depth first.
        if (info.picture == picture && n->isVisibleOnStage()) return true;
        for (Node* c : n->getChildren())
            if (shows(c, picture)) return true;
        return false;
    }
};

TEST_F(MenusTest, ThePenMenuChangesKindColourAndWidthAndTheBrushFollowsOnClose) {
    EXPECT_TRUE(bar()->getPenButton()->isSelected());
    DrawPensMenu* pens = openPens();
    ASSERT_NE(pens, nullptr);

    // A kind switch shows on the top bar at once; the menu stays and the canvas keeps its brush.
    tapNode(pens->getPenTypeSegmentedControl()->button(3));
    EXPECT_EQ(menu<DrawPensMenu>(), pens);
    EXPECT_TRUE(shows(bar()->getPenButton(), "draw_fbic.png"));
    EXPECT_EQ(canvas()->getBrush()->getBrushType(), BrushTypeNormalPen);

    // Widest chalk: the thumb dragged to the end of the track.
    ControlSlider* slider = pens->getPenWidthSlider();
    Rect track = h().boxOf(slider);
    // The drag ends 20 points past the track, so the value has to stop at its maximum, which
    // stands for a scale of 2.5.
    h().drag(h().centerOf(slider->getThumb()), {track.maxX() + 20, track.midY()}, 6);
    EXPECT_FLOAT_EQ(pens->dataControl.chalkPenScale, 2.5f);
    EXPECT_FLOAT_EQ(pens->getPenWidthIndicator()->getScale(), 2.5f);

    // A colour closes the menu and hands the canvas a chalk of that colour and width.
    tapNode(pens->getDrawPensListLayer()->getAllButtons()[16]);
    // Read before settle(): the closing tap itself makes the scene let go, though the panel is
    // still on its way out.
    EXPECT_EQ(doodle()->getPopLayer(), nullptr);
    auto* chalk = dynamic_cast<ChalkPen*>(canvas()->getBrush());
    ASSERT_NE(chalk, nullptr);
    EXPECT_EQ(chalk->getColor(), (Color3B{19, 185, 1}));
    EXPECT_FLOAT_EQ(chalk->getScale(), 2.5f);
    EXPECT_EQ(doodle()->chalkPenColorIndex, 16);
    settle();
    EXPECT_EQ(h().find("DrawResources/ui/draw_uibg3.png"), nullptr) << "the pop-up is gone";

    // Opening again shows the same settings.
    pens = openPens();
    EXPECT_EQ(pens->getPenTypeSegmentedControl()->getSelectedIndex(), 3);
    // The chosen cell is the disabled one, here and in the stamp menu.
    EXPECT_FALSE(pens->getDrawPensListLayer()->getAllButtons()[16]->isEnabled());
    EXPECT_FLOAT_EQ(pens->getPenWidthSlider()->getValue(), 1.0f);
}

TEST_F(MenusTest, TheHighlighterStoresHalfTheWidthItShows) {
    DrawPensMenu* pens = openPens();
    tapNode(pens->getPenTypeSegmentedControl()->button(1));
    // Both readings fit a shown scale of 0.5 + 2 * value: 0.25 shows 1.0 and 1.0 shows 2.5. The
    // stored scale at the end of the track is 1.25.
    EXPECT_FLOAT_EQ(pens->getPenWidthSlider()->getValue(), 0.25f);
    EXPECT_FLOAT_EQ(pens->getPenWidthIndicator()->getScale(), 1.0f);
    // A value set in code must reach the stored scale and the indicator just as a drag does.
    pens->getPenWidthSlider()->setValue(1.0f);
    EXPECT_FLOAT_EQ(pens->dataControl.lightPenScale, 1.25f);
    EXPECT_FLOAT_EQ(pens->getPenWidthIndicator()->getScale(), 2.5f);
}

TEST_F(MenusTest, TheRandomPenHasOneCellThatIsAlreadyChosen) {
    DrawPensMenu* pens = openPens();
    tapNode(pens->getPenTypeSegmentedControl()->button(4));
    const auto& cells = pens->getDrawPensListLayer()->getAllButtons();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_FALSE(cells[0]->isEnabled());
    // A lone cell sits in the middle of the grid, not at the place of a first cell in a row.
    Vec2 c = h().centerOf(cells[0]), grid = h().centerOf(pens->getDrawPensListLayer());
    EXPECT_NEAR(c.x, grid.x, 0.5f);
    EXPECT_NEAR(c.y, grid.y, 0.5f);
    tapNode(cells[0]);
    EXPECT_EQ(menu<DrawPensMenu>(), pens) << "a chosen cell cannot be pressed";
    EXPECT_TRUE(shows(bar()->getPenButton(), "draw_sbic.png"));
    EXPECT_FALSE(shows(bar()->getPenButton(), "draw_qbic.png"));
}

// In English every pen's title is its key's own words; the two-colour pen's
// key depends on how the menu reached it.
TEST_F(MenusTest, EachPenIsTitledByItsKeyTheTwoColourPenByHowItWasReached) {
    DrawPensMenu* pens = openPens();
    // The label is looked up at each call, so the title is right whether a switch changes the text
    // or replaces the node.
    auto title = [&] { return dynamic_cast<Label*>(pens->getTitleSticker()->getSprite())->getString(); };
    EXPECT_EQ(title(), "Pencil");
    const char* titles[] = {"Pencil", "Highlighter", "Two-color Pen", "Chalk", "Color Pen"};
    // The pencil comes late so that its title is also checked after a switch back to it, and the
    // two-colour pen comes last so that the menu opens with it next time.
    for (int type : {1, 3, 4, 0, 2}) {
        tapNode(pens->getPenTypeSegmentedControl()->button(type));
        EXPECT_EQ(title(), titles[type]) << "pen " << type;
    }
    ASSERT_TRUE(h().tapPicture("draw_gbbtn.png"));
    settle();
    pens = openPens();
    // Opened with this pen already chosen, the title has a small "pen"; reached by a switch it
    // read "Two-color Pen".
    EXPECT_EQ(title(), "Two-color pen");
}

TEST_F(MenusTest, TheStampMenuPicksAStampAndTheStampButtonShowsIt) {
    tapNode(bar()->getStampButton());
    settle();
    EXPECT_TRUE(bar()->getStampButton()->isSelected());
    EXPECT_FALSE(bar()->getPenButton()->isSelected());
    auto* stamps = menu<DrawStampsMenu>();
    ASSERT_NE(stamps, nullptr);
    const auto& cells = stamps->getDrawStampsListLayer()->getAllButtons();
    ASSERT_EQ(cells.size(), 24u);
    EXPECT_FALSE(cells[0]->isEnabled());
    tapNode(cells[0]);
    EXPECT_EQ(menu<DrawStampsMenu>(), stamps) << "the chosen stamp cannot be pressed again";
    tapNode(cells[13]);
    EXPECT_EQ(doodle()->getPopLayer(), nullptr);
    // Cells count from 0 and pictures from 1, so cell 13 is stamp_14.png.
    EXPECT_EQ(doodle()->stampIndex, 13);
    EXPECT_TRUE(shows(bar()->getStampButton(), "stamp_14.png"));
    auto* stamp = dynamic_cast<Stamp*>(canvas()->getBrush());
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(stamp->getFileName(), "stamp_14.png");
}

TEST_F(MenusTest, ClosingTheStampMenuWithoutAPickStampsTheFirstStamp) {
    tapNode(bar()->getStampButton());
    settle();
    ASSERT_TRUE(h().tapPicture("draw_gbbtn.png"));
    auto* stamp = dynamic_cast<Stamp*>(canvas()->getBrush());
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(stamp->getFileName(), "stamp_1.png");
    EXPECT_FLOAT_EQ(stamp->getScale(), 1.0f);
}

TEST_F(MenusTest, TheOpenMenuHoldsEveryTouchAndTheBackKeyClosesItFirst) {
    DrawPensMenu* pens = openPens();
    ASSERT_NE(pens, nullptr);
    h().drag({20, 40}, {300, 60}, 6);  // outside the panel, over the canvas
    h().tap({10, 10});
    EXPECT_EQ(canvasPixels().at({160, 50}).a, 0) << "nothing reached the canvas";
    EXPECT_EQ(menu<DrawPensMenu>(), pens);

    h().keyBack();
    h().step(1);
    EXPECT_EQ(doodle()->getPopLayer(), nullptr) << "the pop-up started hiding";
    EXPECT_EQ(host->finishes, 0);
    // Depth 2 is the host's scene with the doodle over it; the second press brings it down to 1.
    EXPECT_EQ(Director::get()->sceneStackDepth(), 2u);
    h().keyBack();
    h().step(2);
    EXPECT_EQ(host->finishes, 1);
    EXPECT_EQ(Director::get()->sceneStackDepth(), 1u);
}

TEST_F(MenusTest, TheMenuDropsFromAboveBouncesAndSlidesBackUp) {
    tapNode(bar()->getPenButton());
    QMDropDownPopLayer* pop = doodle()->getPopLayer();
    Node* panel = pop->getSubNode();
    // The panel rests centred: 300 high in a pop-up of 480, it rests at (480 - 300) * 0.5 = 90.
    const float rest = (pop->getContentSize().height - panel->getContentSize().height) * 0.5f;
    float lowest = 1e9f, highestAfterLow = -1e9f;
    for (int f = 0; f < 30; ++f) {
        h().step(1);
        float y = panel->getPositionY();
        // A new low is never counted as a high, which keeps the long fall from above out of
        // highestAfterLow. With a rest of 90 and heights 500, 30, 130, 90, the low ends at 30 and
        // the high at 130.
        if (y < lowest)
            lowest = y;
        else
            highestAfterLow = std::max(highestAfterLow, y);
    }
    EXPECT_NEAR(lowest, rest - 60, 2);
    EXPECT_NEAR(highestAfterLow, rest + 40, 2);
    // Exact on purpose: the bounce must end on the resting height with no remainder.
    EXPECT_EQ(panel->getPositionY(), rest);
    EXPECT_EQ(pop->getMaskLayer()->getOpacity(), 90);

    ASSERT_TRUE(h().tapPicture("draw_gbbtn.png"));
    EXPECT_EQ(doodle()->getPopLayer(), nullptr);
    // Twenty frames fall within the slide and thirty lie past its end. After that the check
    // searches by picture and leaves the old pointers alone, since the nodes may be gone.
    h().step(20);
    EXPECT_GT(panel->getPositionY(), rest) << "sliding up";
    EXPECT_NE(pop->getParent(), nullptr) << "still there while it slides";
    h().step(10);
    EXPECT_EQ(h().find("DrawResources/ui/draw_uibg3.png"), nullptr);
}

}  // namespace
