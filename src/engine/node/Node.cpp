/*
 * Keeps the node tree, computes transforms, and passes stage entry, exit, cleanup and drawing down
 * to the children. Adding a child to a running parent makes it enter at once, and detaching a
 * running one makes it exit. Actions and timers are held by the director's ActionManager and
 * Scheduler with the node as target; those added off stage start paused and are resumed by
 * onEnter. Adding or reordering only marks the list dirty, and sortChildren settles the order on
 * entry or before drawing.
 */
#include "engine/node/Node.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/app/Director.h"
#include "engine/app/Scheduler.h"
#include "engine/input/Touch.h"

namespace engine {
namespace {
// One counter for the whole tree; each add or reorder takes the next value, which breaks ties
// between siblings of equal z.
unsigned gArrival = 0;
Scheduler* scheduler() { return Director::get()->getScheduler(); }
ActionManager* actions() { return Director::get()->getActionManager(); }
}  // namespace

Node::Node() = default;

Node::~Node() {
    // A node freed off stage may still have waiting actions and timers.
    actions()->removeAllActionsFromTarget(this);
    scheduler()->unscheduleAllForTarget(this);
    for (Node* c : children_) {
        // A child may outlive this node through other references, so its parent pointer is cleared
        // before the list's reference is released.
        c->parent_ = nullptr;
        c->release();
    }
    children_.clear();
}

void Node::setPosition(Vec2 p) { position_ = p; }
void Node::setAnchorPoint(Vec2 a) { anchor_ = a; }
void Node::setIgnoreAnchorPointForPosition(bool v) { ignoreAnchor_ = v; }
void Node::setContentSize(Size s) { content_ = s; }
void Node::setScaleX(float s) { scaleX_ = s; }
void Node::setScaleY(float s) { scaleY_ = s; }
void Node::setRotation(float d) { rotation_ = d; }

bool Node::isVisibleOnStage() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// Example: size 100x50, anchor (0.5, 0.5), position (200, 100), scale 1, no rotation. The anchor
// lies at (50, 25), so tx, ty is (150, 75), where the lower-left corner lands. With the anchor
// ignored, x, y first becomes (250, 125), and the corner lands on (200, 100) itself.
AffineTransform Node::nodeToParentTransform() const {
    // Translate to position, rotate and scale about the anchor.
    Vec2 ap = getAnchorPointInPoints();
    float x = position_.x, y = position_.y;
    if (ignoreAnchor_) {
        x += ap.x;
        y += ap.y;
    }
    float c = 1, s = 0;
    if (rotation_ != 0) {
        // With y pointing up a positive angle turns counterclockwise, hence the minus: 90 degrees
        // gives s = -1, and the node's x axis points down.
        float r = -degreesToRadians(rotation_);  // clockwise
        c = std::cos(r);
        s = std::sin(r);
    }
    AffineTransform t;
    t.a = c * scaleX_;
    t.b = s * scaleX_;
    t.c = -s * scaleY_;
    t.d = c * scaleY_;
    // The anchor point maps onto the position.
    t.tx = x - (t.a * ap.x + t.c * ap.y);
    t.ty = y - (t.b * ap.x + t.d * ap.y);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each ancestor goes on the left, so a point passes through the nearest parent first and the
    // root last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().concat(t);
    return t;
}

Vec2 Node::convertTouchToNodeSpace(const Touch* t) const { return convertToNodeSpace(t->getLocation()); }

Rect Node::getBoundingBox() const {
    return nodeToParentTransform().apply(Rect{0, 0, content_.width, content_.height});
}

void Node::addChild(Node* child) { addChild(child, child ? child->z_ : 0, child ? child->tag_ : -1); }
void Node::addChild(Node* child, int z) { addChild(child, z, child ? child->tag_ : -1); }

void Node::addChild(Node* child, int z, int tag) {
    // A child that still has a parent is ignored, so moving a node means removing it from the old
    // parent first.
    if (!child || child->parent_ || child == this) return;
    // This reference belongs to children_; detachChild or the destructor releases it.
    child->retain();
    child->z_ = z;
    child->tag_ = tag;
    child->parent_ = this;
    child->arrival_ = ++gArrival;
    children_.push_back(child);
    childrenDirty_ = true;
    if (running_) {
        // The child enters only after it is linked and listed, so its callbacks can already reach
        // the parent.
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::detachChild(Node* child, std::size_t index, bool doCleanup) {
    // A node removed from inside one of its own callbacks stays alive until the
    // frame ends.
    child->retain();
    child->autorelease();
    // Exit callbacks and cleanup run while parent_ is still set, so they can still walk up the
    // tree.
    if (running_ && child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup, actions and timers stay with the node, paused by onExit, and go on when it
    // enters again.
    if (doCleanup) child->cleanup();
    child->parent_ = nullptr;
    children_.erase(children_.begin() + long(index));
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(child, std::size_t(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) detachChild(children_.back(), children_.size() - 1, cleanup);
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) return;
    child->z_ = z;
    // A fresh arrival number moves the child behind siblings of the same z, even if z is
    // unchanged: A, B, C with arrivals 1, 2, 3 become B, C, A once A gets 4.
    child->arrival_ = ++gArrival;
    childrenDirty_ = true;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

void Node::sortChildren() {
    if (!childrenDirty_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

// Children enter in drawing order, after their parent.
void Node::onEnter() {
    // Set before anything else, so actions and timers started by the children's or a subclass's
    // later entry code see a running node and are not added paused.
    running_ = true;
    resumeSchedulerAndActions();
    sortChildren();
    // Callbacks may add or remove siblings, so the loop walks a copy whose Refs keep the nodes
    // alive. The test below skips a child that has left meanwhile, or one that addChild has
    // already entered.
    std::vector<Ref<Node>> kids(children_.begin(), children_.end());
    for (auto& c : kids)
        if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Ref<Node>> kids(children_.begin(), children_.end());
    for (auto& c : kids)
        if (c->parent_ == this) c->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    std::vector<Ref<Node>> kids(children_.begin(), children_.end());
    for (auto& c : kids)
        if (c->parent_ == this) c->onExitTransitionDidStart();
}

void Node::onExit() {
    pauseSchedulerAndActions();
    // Cleared before the children exit, so a child added during their callbacks does not enter a
    // parent that is leaving.
    running_ = false;
    std::vector<Ref<Node>> kids(children_.begin(), children_.end());
    for (auto& c : kids)
        if (c->parent_ == this && c->running_) c->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    std::vector<Ref<Node>> kids(children_.begin(), children_.end());
    for (auto& c : kids) c->cleanup();
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // The last argument asks for a paused start when the node is off stage.
    actions()->addAction(action, this, !running_);
    return action;
}
void Node::stopAllActions() { actions()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* a) { actions()->removeAction(a); }
void Node::stopActionByTag(int tag) { actions()->removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actions()->getActionByTag(tag, this); }
std::size_t Node::numberOfRunningActions() const { return actions()->numberOfRunningActionsInTarget(this); }

void Node::pauseSchedulerAndActions() {
    scheduler()->pauseTarget(this);
    actions()->pauseTarget(this);
}
void Node::resumeSchedulerAndActions() {
    scheduler()->resumeTarget(this);
    actions()->resumeTarget(this);
}

void Node::scheduleUpdate() { scheduler()->scheduleUpdate(this, !running_); }
void Node::unscheduleUpdate() { scheduler()->unscheduleUpdate(this); }

void Node::schedule(TimerCallback cb, const std::string& key, float interval, unsigned repeat, float delay) {
    scheduler()->schedule(this, key, std::move(cb), interval, repeat, delay, !running_);
}
void Node::scheduleOnce(TimerCallback cb, const std::string& key, float delay) {
    // repeat counts extra runs, so 0 means a single run after the delay.
    scheduler()->schedule(this, key, std::move(cb), 0, 0, delay, !running_);
}
void Node::unschedule(const std::string& key) { scheduler()->unschedule(this, key); }
bool Node::isScheduled(const std::string& key) const { return scheduler()->isScheduled(this, key); }
void Node::unscheduleAllSelectors() { scheduler()->unscheduleAllForTarget(this); }

void Node::visit(Renderer& r, const AffineTransform& parentToWorld) {
    // A hidden node returns before its children are reached, so the whole subtree goes undrawn.
    if (!visible_) return;
    AffineTransform world = parentToWorld.concat(nodeToParentTransform());
    sortChildren();
    std::size_t i = 0;
    // The index carries on into the second loop. With children at z -1, 0 and 2, the first is
    // drawn beneath this node's own content and the other two over it; this relies on the sort
    // just above.
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(r, world);
    draw(r, world);
    for (; i < children_.size(); ++i) children_[i]->visit(r, world);
}

}  // namespace engine
