// The manager under callbacks that remove nodes and stop actions, paused and
// off-stage targets, and actions added during a pass.
#include "actions_fixture.h"

namespace engine::test {
namespace {

TEST_F(ActionsTest, ANodeRemovedByItsOwnCallbackLivesUntilTheFrameEndsAndStopsActing) {
    Node* n = node();
    n->runAction(sequence(call([n] { n->removeFromParent(); }), moveBy(1, {10, 0})));
    n->runAction(moveBy(1, {0, 10}));  // after the call in the same pass
    const std::size_t live = Object::liveCount();
    step();
    // Still readable until the pool drains; neither move ran.
    EXPECT_EQ(n->getParent(), nullptr);
    EXPECT_EQ(n->getPosition(), (Vec2{0, 0}));
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
    AutoreleasePool::drain();
    EXPECT_LT(Object::liveCount(), live);
    frames(3);  // nothing left that points at it
}

TEST_F(ActionsTest, RemoveSelfEndsTheRestOfItsSequence) {
    Node* n = node();
    bool after = false;
    n->runAction(sequence(delay(0.1f), removeSelf(), call([&] { after = true; })));
    frames(5);
    EXPECT_EQ(root_->getChildrenCount(), 1u);
    frames(1);
    EXPECT_EQ(root_->getChildrenCount(), 0u);
    frames(2);
    EXPECT_FALSE(after);
}

TEST_F(ActionsTest, WhatACallbackStopsNeverRunsAgain) {
    Node* a = node();
    Node* b = node();
    Node* c = node();
    int afterStop = 0;
    // a stops its own sequence: the call after it has time left but never runs.
    a->runAction(sequence(call([a] { a->stopAllActions(); }), call([&] { ++afterStop; })));
    // b's callback, earlier in the pass, stops c's move, later in the pass.
    Action* cMove = c->runAction(moveBy(1, {10, 0}));
    cMove->setTag(7);
    b->runAction(sequence(delay(0.5f), call([c] { c->stopActionByTag(7); })));
    // a tagged action stopped from a callback of another of its node's actions
    Action* spin = b->runAction(rotateBy(1, 60));
    b->runAction(sequence(delay(0.5f), call([b, spin] { b->stopAction(spin); })));
    frames(30);
    const Vec2 stoppedAt = c->getPosition();
    const float turned = b->getRotation();
    EXPECT_GT(stoppedAt.x, 0);
    frames(60);
    EXPECT_EQ(afterStop, 0);
    EXPECT_EQ(c->getPosition(), stoppedAt);
    EXPECT_EQ(b->getRotation(), turned);
    EXPECT_EQ(c->getActionByTag(7), nullptr);
}

TEST_F(ActionsTest, AnActionAddedDuringThePassStartsOnTheNextFrame) {
    Node* a = node();
    Node* b = node();
    b->runAction(call([a] { a->runAction(moveBy(kFrame * 4, {4, 0})); }));
    frames(1);
    EXPECT_EQ(a->getPositionX(), 0);
    EXPECT_EQ(a->numberOfRunningActions(), 1u);
    frames(1);
    EXPECT_NEAR(a->getPositionX(), 1, 1e-5);
    frames(3);
    EXPECT_EQ(a->getPositionX(), 4);
}

TEST_F(ActionsTest, APausedTargetWaitsAndResumesWhereItWas) {
    Node* n = node();
    n->runAction(moveTo(1, {60, 0}));
    frames(15);
    n->pauseSchedulerAndActions();
    frames(100);
    EXPECT_NEAR(n->getPositionX(), 15, 1e-4);
    n->resumeSchedulerAndActions();
    frames(44);
    EXPECT_NEAR(n->getPositionX(), 59, 1e-4);
    frames(1);
    EXPECT_EQ(n->getPositionX(), 60);
}

TEST_F(ActionsTest, AnOffStageNodeWaitsUntilItEnters) {
    Ref<Node> n = Node::create();
    n->runAction(moveBy(0.5f, {30, 0}));
    frames(10);
    EXPECT_EQ(n->getPositionX(), 0);
    root_->addChild(n);
    frames(30);
    EXPECT_EQ(n->getPositionX(), 30);
}

TEST_F(ActionsTest, RemovalWithCleanupEndsTheWholeSubtreesActions) {
    Node* parent = node();
    Node* child = Node::create();
    parent->addChild(child);
    child->runAction(moveBy(1, {10, 0}));
    parent->runAction(repeatForever(rotateBy(1, 90)));
    EXPECT_EQ(manager().numberOfRunningActionsInTarget(child), 1u);
    parent->removeFromParent();
    EXPECT_EQ(manager().numberOfRunningActionsInTarget(child), 0u);
    frames(2);
}

TEST_F(ActionsTest, TagsFindAndStopOneAction) {
    Node* n = node();
    Action* a = moveBy(1, {10, 0});
    a->setTag(1);
    Action* b = rotateBy(1, 10);
    b->setTag(2);
    n->runAction(a);
    n->runAction(b);
    EXPECT_EQ(n->getActionByTag(2), b);
    n->stopActionByTag(1);
    EXPECT_EQ(n->getActionByTag(1), nullptr);
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
    frames(60);
    EXPECT_EQ(n->getPositionX(), 0);
    EXPECT_EQ(n->getRotation(), 10);
}

}  // namespace
}  // namespace engine::test
