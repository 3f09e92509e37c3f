// The dragged tool: its hit area, how it follows the finger, and when it lets a
// touch go by.
#include <string>
#include <vector>

#include "KitFixture.h"
#include "kit/TouchableSprite.h"

namespace kittest {
namespace {

// The order of the events matters as much as their number, so they are kept as a list.
struct Recorder : WVTouchableSpriteDelegate {
    void didStartMovingSprite(WVTouchableSprite*) override { events.push_back("start"); }
    void didMoveSprite(WVTouchableSprite*) override { events.push_back("move"); }
    void didEndMovingSprite(WVTouchableSprite*) override { events.push_back("end"); }
    std::vector<std::string> events;
};

// A handler below the sprite that counts what reaches it.
struct Below : TargetedTouchDelegate {
    // Claims each touch that gets this far, so began counts exactly the ones the sprite let go by.
    bool ccTouchBegan(Touch*) override {
        ++began;
        return true;
    }
    int began = 0;
};

// The recorder belongs to the fixture, so it outlives the test body and the sprites that point to
// it as their delegate.
class TouchableSpriteTest : public KitTest {
protected:
    WVTouchableSprite* tool(const std::string& name, int w, int h, Node* parent) {
        picture(name, w, h);
        WVTouchableSprite* s = WVTouchableSprite::spriteWithFileName(name);
        EXPECT_NE(s, nullptr);
        s->setDelegate(&recorder);
        parent->addChild(s);
        return s;
    }
    Recorder recorder;
};

// Each side is widened to 50 on its own, half of the difference going to either end. For 30x20
// that is (50 - 30) / 2 = 10 and (50 - 20) / 2 = 15, hence the origin (-10, -15). A side already
// longer than 50 stays as it is.
TEST_F(TouchableSpriteTest, HitAreaIsAtLeastFiftyPointsSquareAroundThePicture) {
    struct Case {
        int w, h;
        Rect rect;
    } cases[] = {
        {30, 20, {-10, -15, 50, 50}},
        {80, 120, {0, 0, 80, 120}},
        {80, 10, {0, -20, 80, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        // Each size gets a file name of its own, since loaded pictures are cached by name.
        auto* s = tool("t" + std::to_string(c.w) + "x" + std::to_string(c.h) + ".png", c.w, c.h, scene);
        EXPECT_EQ(s->getRect(), c.rect);
    }
    // On stage the widened area is what a finger hits: the 30x20 tool centred on
    // (100, 100) is hit from (75, 75) to (125, 125).
    picture("small.png", 30, 20);
    auto* s = WVTouchableSprite::spriteWithFileName("small.png");
    s->setPosition(100, 100);
    scene->addChild(s);
    frame();
    down({74, 100});
    EXPECT_FALSE(s->isMoving());
    up({74, 100});
    // (76, 76) is outside the picture, which covers only (85, 90) to (115, 110), but inside the
    // widened area.
    down({76, 76});
    EXPECT_TRUE(s->isMoving());
    up({76, 76});
}

// The holder is at (40, 40) with scale 2, so the tool's (30, 30) is 40 + 2 * 30 = 100 on the
// window. Finger steps must be halved before they are added to the position.
TEST_F(TouchableSpriteTest, FollowsTheFingerInItsParentsSpaceWhateverTheScale) {
    Node* holder = Node::create();
    holder->setScale(2);
    holder->setPosition(40, 40);
    scene->addChild(holder);
    auto* s = tool("tool.png", 30, 20, holder);
    s->setPosition(30, 30);  // (100, 100) on the window
    frame();

    down({100, 100});
    move({120, 92});  // (+20, -8) on the window is (+10, -4) in the holder
    EXPECT_EQ(s->getPosition(), (Vec2{40, 26}));
    // A move to the same point is still reported, but must not shift the tool again: each move
    // adds only the way since the last one.
    move({120, 92});
    EXPECT_EQ(s->getPosition(), (Vec2{40, 26}));
    up({120, 92});
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"start", "move", "move", "end"}));
    EXPECT_FALSE(s->isMoving());

    // Without a delegate it still follows.
    s->setDelegate(nullptr);
    // The tool is now at (120, 92) on the window, so the finger lands on it again. Ten points to
    // the right then add 5 in the holder.
    down({120, 92});
    move({130, 92});
    up({130, 92});
    EXPECT_EQ(s->getPosition(), (Vec2{45, 26}));
}

// A delegate cannot count on an end for each start: after switching the tool off in mid-drag no
// further event comes.
TEST_F(TouchableSpriteTest, DisablingDuringADragDropsItWithoutAnEnd) {
    auto* s = tool("tool.png", 60, 60, scene);
    s->setPosition(100, 100);
    frame();
    down({100, 100});
    move({110, 100});
    s->setTouchEnabled(false);
    move({150, 100});
    EXPECT_EQ(s->getPosition(), (Vec2{110, 100}));
    // Switching it on again does not take the old drag up. The finger is still down, but its moves
    // and its lifting are ignored until a new touch begins.
    s->setTouchEnabled(true);
    move({160, 100});
    up({160, 100});
    EXPECT_EQ(s->getPosition(), (Vec2{110, 100}));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"start", "move"}));
}

TEST_F(TouchableSpriteTest, LetsATouchGoByWhenMissedHiddenOrUnderAHiddenLayer) {
    Below below;
    // It stands behind the tool in the dispatcher's order, so a touch comes here only if the tool
    // does not claim it.
    Director::get()->getTouchDispatcher()->addTargetedDelegate(&below, 5, true);
    Layer* layer = Layer::create();
    scene->addChild(layer);
    auto* s = tool("tool.png", 60, 60, layer);
    s->setPosition(100, 100);
    frame();

    tap({200, 200});  // outside
    layer->setVisible(false);
    tap({100, 100});
    // Each obstacle is lifted before the next is set, so every tap fails for one reason alone:
    // outside, hidden layer, hidden sprite, switched off. That makes the 4 below.
    layer->setVisible(true);
    s->setVisible(false);
    tap({100, 100});
    s->setVisible(true);
    s->setTouchEnabled(false);
    tap({100, 100});
    EXPECT_EQ(below.began, 4);
    EXPECT_TRUE(recorder.events.empty());

    s->setTouchEnabled(true);
    tap({100, 100});
    EXPECT_EQ(below.began, 4);  // claimed and swallowed
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"start", "end"}));
    // The handler lives on this function's stack, so the dispatcher has to forget it before it
    // goes.
    Director::get()->getTouchDispatcher()->removeDelegate(&below);
}

TEST_F(TouchableSpriteTest, TakesTouchesOnlyWhileOnStage) {
    auto* s = tool("tool.png", 60, 60, scene);
    s->setPosition(100, 100);
    frame();
    auto* td = Director::get()->getTouchDispatcher();
    // The sprite is registered as a targeted delegate, and the cast picks that base, whose address
    // is what gets looked up.
    EXPECT_TRUE(td->hasDelegate(static_cast<TargetedTouchDelegate*>(s)));
    // Leaving the scene drops the scene's hold on the sprite; this one keeps it for the second
    // half.
    Ref<WVTouchableSprite> keep(s);
    s->removeFromParentAndCleanup(false);
    EXPECT_FALSE(td->hasDelegate(static_cast<TargetedTouchDelegate*>(s)));
    tap({100, 100});
    EXPECT_TRUE(recorder.events.empty());
    // Coming back on stage registers it again by itself, and the next tap is taken at once.
    scene->addChild(s);
    tap({100, 100});
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"start", "end"}));
}

// The caller gets a null pointer, not an empty sprite, and must check it before setting a delegate
// or adding it to a parent.
TEST_F(TouchableSpriteTest, AMissingPictureGivesNoSprite) {
    EXPECT_EQ(WVTouchableSprite::spriteWithFileName("nothing.png"), nullptr);
}

}  // namespace
}  // namespace kittest
