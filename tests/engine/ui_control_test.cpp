// Nine-slice pictures, push buttons and sliders.
#include "engine/ui/ControlButton.h"
#include "engine/ui/ControlSlider.h"
#include "engine/ui/Scale9Sprite.h"
#include "ui_stage.h"

namespace uitest {
namespace {

using Events = std::vector<ControlEvent>;
// Events combine with |, so one mask can add a handler for several of them or remove it from
// several.
constexpr ControlEvent kAllEvents = ControlEvent(0x1ff);

// The last rectangle is the middle of the picture, which leaves a border of 10 on each side. At
// 100 x 50 the middle must cover 80 x 30, so it is scaled by 80 / 10 = 8 across and 30 / 10 = 3
// up, while the corners stay at 1.
TEST(Scale9Sprite, CornersKeepTheirSizeWhileEdgesAndCentreStretch) {
    Scale9Sprite* s =
        Scale9Sprite::createWithTexture(Stage::flatTexture(30, 30), Rect(0, 0, 30, 30), Rect(10, 10, 10, 10));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getPreferredSize(), Size(30, 30));
    s->setPreferredSize({100, 50});
    EXPECT_EQ(s->getContentSize(), Size(100, 50));
    // Slices are children, rows from the top.
    ASSERT_EQ(s->getChildrenCount(), 9u);
    // The index is row * 3 + column with row 0 at the top, but y grows upwards, so slices 0 to 2
    // stand at y = 50 - 10 = 40. The positions are the slices' lower-left corners.
    struct Expect {
        int index;
        Vec2 at;
        float sx, sy;
    } expect[] = {
        {0, {0, 40}, 1, 1}, {1, {10, 40}, 8, 1}, {2, {90, 40}, 1, 1}, {4, {10, 10}, 8, 3},
        {6, {0, 0}, 1, 1},  {7, {10, 0}, 8, 1},  {8, {90, 0}, 1, 1},
    };
    for (const Expect& e : expect) {
        SCOPED_TRACE(e.index);
        Node* slice = s->getChildren()[e.index];
        EXPECT_EQ(slice->getPosition(), e.at);
        EXPECT_FLOAT_EQ(slice->getScaleX(), e.sx);
        EXPECT_FLOAT_EQ(slice->getScaleY(), e.sy);
    }
}

class ButtonTest : public Stage {
protected:
    // A 60 x 40 button centred at (100, 100), recording its events.
    ControlButton* addButton(Events* log) {
        // The button spans x 70 to 130 and y 80 to 120, which decides what is inside and outside
        // in the paths below. The handler keeps the pointer to the log, so the log must outlive
        // the button's touches.
        ControlButton* b = ControlButton::create(background());
        b->setPreferredSize({60, 40});
        b->setPosition(100, 100);
        // With a null target this handler is not touched when a test removes the handlers of some
        // other target.
        b->addTargetWithActionForControlEvents(
            nullptr, [log](Object*, ControlEvent e) { log->push_back(e); }, kAllEvents);
        scene()->addChild(b);
        frame();
        return b;
    }
    // A new sprite on each call, so that a test can give each state its own.
    static Scale9Sprite* background() {
        return Scale9Sprite::createWithTexture(flatTexture(30, 30), Rect(0, 0, 30, 30));
    }
};

TEST_F(ButtonTest, EventsFollowTheFinger) {
    using E = ControlEvent;
    // A move that crosses the edge gives DragExit or DragEnter alone, without a DragOutside or
    // DragInside beside it. A press that began beside the button gives nothing, even if it is let
    // go over it.
    struct Case {
        const char* name;
        std::vector<Vec2> path;  // down, moves..., up
        Events events;
    } cases[] = {
        {"tap", {{100, 100}, {100, 100}}, {E::TouchDown, E::TouchUpInside}},
        {"drag inside",
         {{100, 100}, {110, 100}, {110, 100}},
         {E::TouchDown, E::DragInside, E::TouchUpInside}},
        {"drag out and let go",
         {{100, 100}, {200, 100}, {210, 100}, {210, 100}},
         {E::TouchDown, E::DragExit, E::DragOutside, E::TouchUpOutside}},
        {"out and back",
         {{100, 100}, {200, 100}, {100, 100}, {100, 100}},
         {E::TouchDown, E::DragExit, E::DragEnter, E::TouchUpInside}},
        {"press beside it", {{200, 100}, {100, 100}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Events log;
        ControlButton* b = addButton(&log);
        down(c.path.front());
        // Leaves out the first point, which is the press, and the last, which is the release. A
        // path of two points has no moves. With four, points 1 and 2 are moves, which is why
        // dragging out gives DragExit and then DragOutside.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) move(c.path[i]);
        up(c.path.back());
        EXPECT_EQ(log, c.events);
        EXPECT_FALSE(b->isHighlighted());
        EXPECT_FALSE(b->isPushed());
        // The next button stands at the same place, and this one's handler points to a log that
        // ends with this pass, so it has to go first.
        b->removeFromParent();
        frame();
    }
}

TEST_F(ButtonTest, ControlsDefaultToPriorityOneBehindMenus) {
    Events log;
    ControlButton* b = addButton(&log);
    EXPECT_EQ(b->getTouchPriority(), 1);
    b->removeFromParent();
    // This one is never put in a scene: the default priority can be set and read without it.
    b = ControlButton::create(background());
    b->setDefaultTouchPriority(-200);
    EXPECT_EQ(b->getDefaultTouchPriority(), -200);
}

TEST_F(ButtonTest, DisabledOrHiddenButtonsTakeNoTouch) {
    for (bool hide : {false, true}) {
        Events log;
        // The button is live first and blocked afterwards, so the block has to work on a control
        // that could already take touches.
        ControlButton* b = addButton(&log);
        if (hide)
            b->setVisible(false);
        else
            b->setEnabled(false);
        tap({100, 100});
        EXPECT_TRUE(log.empty());
        b->removeFromParent();
        frame();
    }
}

TEST_F(ButtonTest, ShowsTheBackgroundOfItsStateAndZoomsWhilePressed) {
    Events log;
    ControlButton* b = addButton(&log);
    Scale9Sprite* normal = b->getBackgroundSpriteForState(ControlState::Normal);
    Scale9Sprite* lit = background();
    Scale9Sprite* off = background();
    b->setBackgroundSpriteForState(lit, ControlState::Highlighted);
    b->setBackgroundSpriteForState(off, ControlState::Disabled);
    EXPECT_EQ(b->getContentSize(), Size(60, 40));
    // The sprite was made at 30 x 30 and the preferred size was set before it was added, so adding
    // it must resize it.
    EXPECT_EQ(lit->getContentSize(), Size(60, 40)) << "every background takes the preferred size";
    EXPECT_EQ(b->getBackgroundSpriteForState(ControlState::Selected), normal) << "falls back to normal";

    down({100, 100});
    EXPECT_EQ(b->getState(), ControlState::Highlighted);
    EXPECT_TRUE(lit->isVisible());
    EXPECT_FALSE(normal->isVisible());
    EXPECT_FLOAT_EQ(b->getScale(), 1.1f);
    up({100, 100});
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FLOAT_EQ(b->getScale(), 1.0f);

    // With the zoom off, neither the press nor the release may touch the scale. A release that put
    // back 1 would undo the 0.8 set here.
    b->setZoomOnTouchDown(false);
    b->setScale(0.8f);
    down({100, 100});
    EXPECT_FLOAT_EQ(b->getScale(), 0.8f);
    up({100, 100});
    EXPECT_FLOAT_EQ(b->getScale(), 0.8f);

    // The picture changes with the state itself, with no touch needed.
    b->setEnabled(false);
    EXPECT_TRUE(off->isVisible());
    EXPECT_FALSE(normal->isVisible());
}

TEST_F(ButtonTest, AHandlerMayDisableTheButtonDuringItsTouch) {
    Events log;
    ControlButton* b = addButton(&log);
    // This handler runs in the middle of the touch that it cuts off. The release is still reported
    // to the log, and it must not put the state back to normal.
    b->addTargetWithActionForControlEvents(
        nullptr, [b](Object*, ControlEvent) { b->setEnabled(false); }, ControlEvent::TouchDown);
    tap({100, 100});
    EXPECT_EQ(b->getState(), ControlState::Disabled);
    EXPECT_EQ(log, (Events{ControlEvent::TouchDown, ControlEvent::TouchUpInside}));
}

TEST_F(ButtonTest, RemovedHandlersRunNoMore) {
    Events log;
    ControlButton* b = addButton(&log);
    int other = 0;
    // The target serves as the key for taking handlers away. The handler itself does not use it.
    Object* owner = b;
    b->addTargetWithActionForControlEvents(
        owner, [&other](Object*, ControlEvent) { ++other; },
        ControlEvent::TouchDown | ControlEvent::TouchUpInside);
    // Takes one event out of the two, so the tap below still counts its release: 1, not 2 or 0.
    b->removeTargetWithActionForControlEvents(owner, ControlEvent::TouchDown);
    tap({100, 100});
    EXPECT_EQ(other, 1);
    b->removeTargetWithActionForControlEvents(owner, kAllEvents);
    tap({100, 100});
    EXPECT_EQ(other, 1);
    // Two taps of two events each. The log's handler has another target, so neither removal
    // reached it.
    EXPECT_EQ(log.size(), 4u);
}

class SliderTest : public Stage {};

TEST_F(SliderTest, ValueFollowsADrag) {
    Sprite* track = box(100, 10);
    Sprite* progress = box(100, 10);
    ControlSlider* s = ControlSlider::create(track, progress, box(10, 20));
    ASSERT_NE(s, nullptr);
    s->setMinimumValue(0);
    s->setMaximumValue(2);
    s->setPosition(100, 100);  // spans x 50 to 150
    std::vector<float> values;
    // Added after the range is set, so that the first value recorded is the one from the press.
    s->addTargetWithActionForControlEvents(
        nullptr,
        [&](Object* sender, ControlEvent) {
            values.push_back(static_cast<ControlSlider*>(sender)->getValue());
        },
        ControlEvent::ValueChanged);
    scene()->addChild(s);
    frame();

    // The value is the share of the track times the range: (75 - 50) / 100 * 2 = 0.5. In the same
    // way x = 125 gives 1.5.
    down({75, 100});
    EXPECT_FLOAT_EQ(s->getValue(), 0.5f);
    move({125, 130});  // off the track vertically, still followed
    EXPECT_FLOAT_EQ(s->getValue(), 1.5f);
    // The thumb's place is in the slider's own points, 125 - 50 = 75. The progress picture is
    // cropped to that width, not squeezed.
    EXPECT_FLOAT_EQ(s->getThumb()->getPositionX(), 75);
    EXPECT_FLOAT_EQ(s->getProgress()->getTextureRect().size.width, 75);
    move({400, 100});
    EXPECT_FLOAT_EQ(s->getValue(), 2.0f) << "clamped at the maximum";
    up({400, 100});
    // The press and the two moves each change the value. A report on release is allowed but not
    // required.
    ASSERT_GE(values.size(), 3u);
    EXPECT_FLOAT_EQ(values.front(), 0.5f);
    EXPECT_FLOAT_EQ(values.back(), 2.0f);

    values.clear();
    tap({100, 200});  // far above the track
    EXPECT_TRUE(values.empty());
    // A value set from code is clamped like a dragged one, and handlers hear of it once.
    s->setValue(-3);
    EXPECT_FLOAT_EQ(s->getValue(), 0.0f);
    EXPECT_EQ(values.size(), 1u);
}

}  // namespace
}  // namespace uitest
