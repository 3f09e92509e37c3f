// The scene graph, the scheduler, the scene stack and touch dispatch, without GL.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Director.h"
#include "engine/app/Scheduler.h"
#include "engine/input/Touch.h"
#include "engine/node/Layer.h"
#include "engine/node/Node.h"

using namespace engine;

namespace {

// Drives the director frame by frame and checks what the scene graph, timers, scene stack and
// touch handlers did. A test that needs a running scene hands it over and then runs a frame,
// because the change takes effect at the end of a frame. Recorder and Grabber write their calls to
// a log owned by the test, and comparing the whole log checks order and number at once. The
// director is shared between tests, so it is reset before and after each.
struct CoreTest : ::testing::Test {
    Director* d = Director::get();
    void SetUp() override {
        d->reset();
        d->setFrameSize(480, 800);
        // The design has the same proportions as the view, 320 x 533.33 against 480 x 800. The
        // scale is 1.5 both ways, so NoBorder has nothing to cut off.
        d->setDesignResolution({320, 320.f * 800 / 480}, ResolutionPolicy::NoBorder);
    }
    void TearDown() override { d->reset(); }
    void frames(int n) {
        // Sixty of these frames count as one second in the timer tests.
        for (int i = 0; i < n; ++i) d->mainLoop(false);
    }
};

class Recorder : public Node {
public:
    // Not owned. It must be set before the node enters the stage and must live until the node has
    // left it.
    std::vector<std::string>* log = nullptr;
    std::string name;
    void onEnter() override {
        // Written before the base call, which passes the event on to the children, so a parent
        // stands in the log ahead of them.
        log->push_back("enter " + name);
        Node::onEnter();
    }
    void onExit() override {
        log->push_back("exit " + name);
        Node::onExit();
    }
};

Recorder* recorder(std::vector<std::string>& log, std::string name) {
    auto* r = create<Recorder>();
    // Keeps the address of the caller's log, so a temporary or a shorter-lived vector would not
    // do.
    r->log = &log;
    r->name = std::move(name);
    return r;
}

TEST_F(CoreTest, ChildrenDrawAndEnterByZThenArrival) {
    static std::vector<std::string> log;  // outlives the scene's exit at tear-down
    // A static keeps its content when the test is repeated in one process, so it starts by being
    // emptied.
    log.clear();
    Scene* s = Scene::create();
    auto* parent = recorder(log, "parent");
    // Added out of order on purpose of the check: z sorts -1, 0, 1, and of the two with z 1, "b"
    // came first and stays ahead of "a".
    parent->addChild(recorder(log, "b"), 1);
    parent->addChild(recorder(log, "neg"), -1);
    parent->addChild(recorder(log, "a"), 1);
    parent->addChild(recorder(log, "zero"));
    s->addChild(parent);
    d->runWithScene(s);
    frames(1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"enter parent", "enter neg", "enter zero", "enter b", "enter a"}));
}

TEST_F(CoreTest, TransformsRoundTripThroughScaledRotatedParents) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    parent->setRotation(90);  // clockwise
    Node* child = Node::create();
    child->setPosition(10, 0);
    parent->addChild(child);
    Vec2 w = child->convertToWorldSpace({0, 0});
    // Ten points along x, doubled and turned clockwise, point down.
    EXPECT_NEAR(w.x, 100, 1e-4);
    EXPECT_NEAR(w.y, 30, 1e-4);
    // The way back must undo the shift, the turn and the scale, giving the child's own origin
    // again.
    Vec2 back = child->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
}

TEST_F(CoreTest, AnchorPlacesContentAroundPosition) {
    Node* n = Node::create();
    n->setContentSize({40, 20});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(100, 100);
    // Half of 40 x 20 is taken off the position: 100 - 20 = 80 and 100 - 10 = 90.
    EXPECT_EQ(n->getBoundingBox(), (Rect{80, 90, 40, 20}));
    Layer* l = Layer::create();  // placed by its corner, whatever its anchor
    l->setPosition(10, 20);
    EXPECT_EQ(l->getBoundingBox().origin, (Vec2{10, 20}));
}

TEST_F(CoreTest, TimersKeepTrueTime) {
    Scene* s = Scene::create();
    d->runWithScene(s);
    frames(1);  // on stage from here
    int fast = 0, slow = 0, once = 0, ticks = 0;
    // The interval is shorter than a frame, so the timer has to fire more than once in some
    // frames; once per frame would give only 60. The margin allows for a firing right at the end
    // of the second.
    s->schedule([&](float) { ++fast; }, "fast", 0.01f);
    s->schedule([&](float) { ++slow; }, "slow", 0.5f);
    s->scheduleOnce([&](float) { ++once; }, "once", 1.0f);
    // An interval of 0 means once in every frame.
    s->schedule([&](float) { ++ticks; }, "frame", 0);
    frames(60);
    EXPECT_NEAR(fast, 100, 1);
    EXPECT_EQ(slow, 2);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(ticks, 60);
    // Another second shows that the one-time timer does not come round again.
    frames(60);
    EXPECT_EQ(once, 1);
}

TEST_F(CoreTest, SchedulingAgainChangesTheIntervalOnly) {
    Scene* s = Scene::create();
    d->runWithScene(s);
    frames(1);
    int n = 0;
    s->schedule([&](float) { ++n; }, "k", 0.5f);
    // The key is the same, so there is still one timer. In 1 s it fires 4 times at 0.25 s; two
    // timers would give 6, and keeping the old interval 2.
    s->schedule([&](float) { ++n; }, "k", 0.25f);
    frames(60);
    EXPECT_EQ(n, 4);
}

TEST_F(CoreTest, UpdatesRunInOrderOfSchedulingAndWaitOffStage) {
    struct U : Node {
        // Neither field has an initial value, so both are set below before the first update can
        // run.
        std::vector<int>* order;
        int id;
        void update(float) override { order->push_back(id); }
    };
    std::vector<int> order;
    Ref<Scene> s = Scene::create();  // held across the frame before it runs
    auto* a = create<U>();
    auto* b = create<U>();
    a->order = b->order = &order;
    a->id = 1;
    b->id = 2;
    s->addChild(a);
    s->addChild(b);
    // b is scheduled before a although a was added first, so the expected 2, 1 follows the
    // scheduling and not the order of the children.
    b->scheduleUpdate();
    a->scheduleUpdate();
    frames(1);  // not on stage yet: waits
    EXPECT_TRUE(order.empty());
    d->runWithScene(s);
    frames(2);  // the stage changes at the end of the first
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

TEST_F(CoreTest, CallbackMayRemoveItsOwnNode) {
    Scene* s = Scene::create();
    d->runWithScene(s);
    frames(1);
    Node* n = Node::create();
    s->addChild(n);
    int fired = 0, other = 0;
    n->schedule(
        [&](float) {
            ++fired;
            // Removal also ends this node's timers, yet the callback goes on to use n through its
            // capture, so the scheduler must keep the running callback alive as well.
            n->removeFromParent();  // the node lives until the frame ends
            n->setPosition(1, 1);
        },
        "self", 0);
    // Scheduled after the first, so its turn would come later in the same frame.
    n->schedule([&](float) { ++other; }, "other", 0);
    frames(3);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(other, 0);  // stopped with the clean-up before it ran
}

TEST_F(CoreTest, SceneStackChangesAtTheNextSceneChange) {
    // Held here so that the pointers stay valid for comparison after a scene has left the stack.
    Ref<Scene> a = Scene::create(), b = Scene::create(), c = Scene::create();
    d->runWithScene(a);
    frames(1);
    d->pushScene(b);
    EXPECT_EQ(d->getRunningScene(), a.get());  // until the change
    // The stack grows at once, while the running scene changes only with the next frame.
    EXPECT_EQ(d->sceneStackDepth(), 2u);
    frames(1);
    EXPECT_EQ(d->getRunningScene(), b.get());
    EXPECT_FALSE(a->isRunning());
    // Pop then replace in one frame.
    d->popScene();
    // The pop leaves only a, and the replacement then puts c in its place, so the depth is 1 and a
    // does not run in between.
    d->replaceScene(c);
    frames(1);
    EXPECT_EQ(d->getRunningScene(), c.get());
    EXPECT_EQ(d->sceneStackDepth(), 1u);
}

TEST_F(CoreTest, PoppingTwiceInOneFrameLandsTwoDown) {
    Scene* a = Scene::create();
    d->runWithScene(a);
    // No frame runs between these calls, so three scenes are stacked before the first change.
    d->pushScene(Scene::create());
    d->pushScene(Scene::create());
    frames(1);
    d->popScene();
    d->popScene();
    frames(1);
    EXPECT_EQ(d->getRunningScene(), a);
    EXPECT_EQ(d->sceneStackDepth(), 1u);
}

TEST_F(CoreTest, ReplacedSceneIsFreed) {
    std::size_t before = Object::liveCount();
    d->runWithScene(Scene::create());
    frames(1);
    d->replaceScene(Scene::create());
    // The change comes at the end of a frame, and a second frame lets the remaining references to
    // the old scene go before the count.
    frames(2);
    EXPECT_EQ(Object::liveCount(), before + 1);  // only the running scene
}

class Grabber : public Layer {
public:
    std::vector<std::string>* log;
    std::string name;
    bool claim = true;
    // The answer decides who owns the touch: only a handler that returned true here is told of its
    // end.
    bool ccTouchBegan(Touch*) override {
        log->push_back(name + " began");
        return claim;
    }
    void ccTouchEnded(Touch*) override { log->push_back(name + " ended"); }
};

TEST_F(CoreTest, TargetedHandlersByPriorityThenLaterFirst) {
    std::vector<std::string> log;
    auto* td = d->getTouchDispatcher();
    auto make = [&](std::string name, int prio, bool claim, bool swallow) {
        auto* g = create<Grabber>();
        // These handlers have no parent to keep them, so each gets a reference of its own, given
        // back by the release at the end of the test.
        g->retain();
        g->log = &log;
        g->name = name;
        g->claim = claim;
        td->addTargetedDelegate(g, prio, swallow);
        return g;
    };
    // The lower number is served first, so low comes after both others. A handler that claims a
    // touch and swallows it keeps it from those behind.
    auto* modal = make("modal", -128, true, true);
    auto* button = make("button", -128, true, true);  // later: served first
    auto* low = make("low", 1, true, true);
    Touch* t = td->beginTouch(1, {0, 0}, {0, 0});
    td->handle(TouchDispatcher::Phase::Began, {t});
    t = td->endTouch(1, {0, 0}, {0, 0});
    td->handle(TouchDispatcher::Phase::Ended, {t});
    EXPECT_EQ(log, (std::vector<std::string>{"button began", "button ended"}));

    log.clear();
    // When button declines, the touch goes on to modal, which claims and swallows it, so low still
    // sees nothing.
    button->claim = false;
    t = td->beginTouch(2, {0, 0}, {0, 0});
    td->handle(TouchDispatcher::Phase::Began, {t});
    EXPECT_EQ(log, (std::vector<std::string>{"button began", "modal began"}));
    // A removed handler forgets what it claimed.
    td->removeDelegate(static_cast<TargetedTouchDelegate*>(modal));
    log.clear();
    t = td->endTouch(2, {0, 0}, {0, 0});
    td->handle(TouchDispatcher::Phase::Ended, {t});
    // button had declined this touch and modal is gone, so nobody is told that it ended.
    EXPECT_TRUE(log.empty());
    for (auto* g : {modal, button, low}) {
        // modal was already removed above, so this relies on removeDelegate accepting a handler it
        // no longer knows.
        td->removeDelegate(static_cast<TargetedTouchDelegate*>(g));
        g->release();
    }
}

TEST_F(CoreTest, ViewPixelsMapToDesignPoints) {
    // View pixels count y downwards from the top and design points upwards from the bottom, so the
    // lower left corner of the view is the origin.
    Vec2 p = d->convertToGL({0, 800});
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, 0, 1e-4);
    p = d->convertToGL({480, 0});
    EXPECT_NEAR(p.x, 320, 1e-3);
    // 800 / 1.5 = 533.33, just as 480 / 1.5 = 320.
    EXPECT_NEAR(p.y, 533.333f, 1e-2);
    Vec2 back = d->convertToView(p);
    EXPECT_NEAR(back.x, 480, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
}

}  // namespace
