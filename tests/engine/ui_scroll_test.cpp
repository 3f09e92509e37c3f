// The scroll view: dragging, the press it takes over, bounds, animation and
// its delegate.
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ScrollView.h"
#include "ui_stage.h"

namespace uitest {
namespace {

// Puts a vertical scroll view with one tappable cell on the stage, then drives it with scripted
// touches and stepped frames, reading results back from the content offset, the cell's callback
// count, the delegate's counters and drawn pixels. Touch calls act on the view at once, while
// glides, bounces and animated offsets only advance when a test steps frames. Each test starts
// from the fixture's resting offset of -400 or sets its own first, because the expected numbers
// are worked out from that start.
struct Recorder : ScrollViewDelegate {
    int scrolls = 0, zooms = 0;
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    void scrollViewDidZoom(ScrollView*) override { ++zooms; }
};

// A 200 x 200 view at (0, 0) over a 200 x 600 container that rests with its
// top showing, a cell at container point (100, 500), window point (100, 100).
class ScrollTest : public Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        view_ = ScrollView::create({200, 200});
        view_->setDirection(ScrollViewDirection::Vertical);
        view_->getContainer()->setContentSize({200, 600});
        cell_ = MenuItemSprite::create(box(60, 60), nullptr, [this](Object*) { ++fired_; });
        cell_->setPosition(100, 500);
        Menu* menu = Menu::create({cell_});
        menu->setPosition(0, 0);
        view_->getContainer()->addChild(menu);
        // The container must have its size by now, since the minimum is view height less content
        // height: 200 - 600 = -400. That offset brings the cell from container y 500 to window y
        // 100.
        view_->setContentOffset(view_->minContainerOffset());
        view_->setDelegate(&recorder_);
        scene()->addChild(view_);
        frame();
    }
    // Runs from -400 with the container's top showing to 0 with its bottom showing, and grows as
    // the finger moves up.
    float offsetY() const { return view_->getContentOffset().y; }

    ScrollView* view_ = nullptr;
    MenuItemSprite* cell_ = nullptr;
    Recorder recorder_;
    int fired_ = 0;
};

TEST_F(ScrollTest, BoundsPutTheContainerTopAtTheViewTop) {
    EXPECT_EQ(view_->minContainerOffset(), Vec2(0, -400));
    EXPECT_EQ(view_->maxContainerOffset(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(offsetY(), -400);
    // A container smaller than the view rests with its top at the view's top too.
    view_->getContainer()->setContentSize({200, 50});
    EXPECT_EQ(view_->minContainerOffset(), Vec2(0, 150));
}

TEST_F(ScrollTest, ATapStillPressesTheCell) {
    tap({100, 100});
    EXPECT_EQ(fired_, 1);
    EXPECT_FLOAT_EQ(offsetY(), -400);
}

TEST_F(ScrollTest, ADragMovesTheContentAndPressesNothing) {
    // Drops anything reported during setup, so the count checked below comes from this drag alone.
    recorder_.scrolls = 0;
    down({100, 100});
    EXPECT_TRUE(view_->isDragging());
    EXPECT_TRUE(cell_->isSelected());
    move({100, 104});  // within a few points: still a press
    EXPECT_FLOAT_EQ(offsetY(), -400);
    EXPECT_TRUE(cell_->isSelected());
    // The content follows the finger's whole travel since the press, including the first few
    // points that did not scroll yet: 160 - 100 = 60, so the offset goes from -400 to -340.
    for (float y = 110; y <= 160; y += 10) move({100, y});
    EXPECT_FALSE(cell_->isSelected()) << "the press was let go";
    EXPECT_FLOAT_EQ(offsetY(), -340);
    EXPECT_GT(recorder_.scrolls, 0);
    move({100, 100});  // back over the cell: it stays let go
    EXPECT_FALSE(cell_->isSelected());
    up({100, 100});
    EXPECT_EQ(fired_, 0);
    EXPECT_FALSE(view_->isDragging());
}

TEST_F(ScrollTest, ADragAlsoLetsGoOfAButtonInTheContainer) {
    std::vector<ControlEvent> log;
    ControlButton* b =
        ControlButton::create(Scale9Sprite::createWithTexture(flatTexture(30, 30), Rect(0, 0, 30, 30)));
    b->setPreferredSize({60, 60});
    b->setPosition(100, 350);  // window (100, -50) until scrolled
    b->addTargetWithActionForControlEvents(
        nullptr, [&](Object*, ControlEvent e) { log.push_back(e); }, ControlEvent(0x1ff));
    view_->getContainer()->addChild(b);
    view_->setContentOffset({0, -300});  // the button at window (100, 50)
    frame();
    // The content moves 70 points with the finger, so the button goes from window y 50 to 120 and
    // is still under the finger at the lift. Only the scroll view taking over the press keeps a
    // release from being logged.
    drag({100, 50}, {100, 120});
    EXPECT_EQ(log, (std::vector<ControlEvent>{ControlEvent::TouchDown}));
    EXPECT_FALSE(b->isHighlighted());
}

TEST_F(ScrollTest, OnlyTheViewsDirectionMoves) {
    struct Case {
        ScrollViewDirection direction;
        Vec2 moved;
    } cases[] = {
        {ScrollViewDirection::Vertical, {0, 30}},
        {ScrollViewDirection::Horizontal, {30, 0}},
        {ScrollViewDirection::Both, {30, 30}},
        {ScrollViewDirection::None, {0, 0}},
    };
    // With 600 points of content in a 200 point view each axis runs from -400 to 0, so a start at
    // -200 leaves room for the 30 point drag without touching a bound.
    view_->getContainer()->setContentSize({600, 600});
    view_->setBounceable(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.direction));
        view_->setDirection(c.direction);
        view_->setContentOffset({-200, -200});
        down({60, 60});
        // The finger moves equally on both axes, so an axis that should be locked would show up as
        // a wrong offset.
        for (float d = 10; d <= 30; d += 10) move({60 + d, 60 + d});
        move({90, 90});  // the finger stops before it lifts: no glide
        up({90, 90});
        frame(60);
        EXPECT_EQ(view_->getContentOffset(), Vec2(-200, -200) + c.moved);
    }
}

TEST_F(ScrollTest, PulledPastTheEndItBouncesBackExactly) {
    view_->setContentOffset({0, 0});  // at the maximum: the bottom shows
    drag({100, 50}, {100, 150});
    EXPECT_GT(offsetY(), 0);
    // The bounce has to end on the bound itself; the comparison below is exact, so stopping a
    // fraction short would fail.
    frame(120);
    EXPECT_FALSE(view_->isMoving());
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollTest, AFlickGlidesOnAndStops) {
    view_->setContentOffset({0, -300});
    drag({100, 50}, {100, 90}, 4);  // 10 points a frame at the end
    float released = offsetY();
    frame(5);
    EXPECT_GT(offsetY(), released);
    frame(300);
    EXPECT_FALSE(view_->isMoving());
    // Once the view says it is not moving, further frames must leave the offset where it is.
    float resting = offsetY();
    frame(10);
    EXPECT_FLOAT_EQ(offsetY(), resting);
    EXPECT_LE(resting, 0);
}

TEST_F(ScrollTest, AnimatedOffsetLandsOnItsTarget) {
    view_->setContentOffset({0, -100}, true);
    // Asking for an animated offset moves nothing by itself; the first change comes with the next
    // frame.
    EXPECT_FLOAT_EQ(offsetY(), -400);
    frame(4);
    EXPECT_GT(offsetY(), -400);
    EXPECT_LT(offsetY(), -100);
    frame(10);
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, -100));
}

TEST_F(ScrollTest, TouchesOutsideTheViewAreNotClaimed) {
    down({100, 300});
    EXPECT_FALSE(view_->isDragging());
    up({100, 300});
    view_->setVisible(false);
    down({100, 100});
    EXPECT_FALSE(view_->isDragging());
    up({100, 100});
}

TEST_F(ScrollTest, DrawsOnlyInsideItsView) {
    Sprite* wide = Sprite::createWithTexture(flatTexture(300, 300, {255, 0, 0, 255}));
    // Anchored at its lower left corner, the picture fills window points 50 to 350 once the view
    // is moved, while the view ends at 250. Point 240 is therefore inside both and 260 only inside
    // the picture.
    wide->setAnchorPoint({0, 0});
    view_->getContainer()->addChild(wide);
    view_->setContentOffset({0, 0});
    view_->setPosition(50, 50);
    draw();
    EXPECT_EQ(pixel(60, 60), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(pixel(240, 240), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(pixel(260, 260), (Color4B{0, 0, 0, 0})) << "past the view";
    // The same point turns red without clipping, which shows that clipping and not a misplaced
    // picture left it clear.
    view_->setClippingToBounds(false);
    draw();
    EXPECT_EQ(pixel(260, 260), (Color4B{255, 0, 0, 255}));
}

TEST_F(ScrollTest, ZoomTellsTheDelegate) {
    view_->setZoomScale(1.5f);
    EXPECT_EQ(recorder_.zooms, 1);
    EXPECT_FLOAT_EQ(view_->getContainer()->getScale(), 1.5f);
    // Setting the scale it already has is no change, so the delegate hears nothing.
    view_->setZoomScale(1.5f);
    EXPECT_EQ(recorder_.zooms, 1);
}

}  // namespace
}  // namespace uitest
