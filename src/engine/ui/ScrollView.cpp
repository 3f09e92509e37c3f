// The scroll view: dragging, deceleration, bounce, animated offsets, zoom and
// clipping.
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Control.h"
#include "engine/ui/Menu.h"

namespace engine {

namespace {
// At 60 frames a second, about 5% of the speed is left after one second.
constexpr float kDeceleration = 0.95f;   // speed kept each frame
constexpr float kOutsideDamping = 0.5f;  // more speed lost past the bounds
constexpr float kStopSpeed = 0.5f;       // points per frame
constexpr const char* kDecelerateKey = "scrollview.decelerate";
constexpr const char* kAnimateKey = "scrollview.animate";
}  // namespace

bool ScrollView::init(Size viewSize, Node* container) {
    if (!Layer::init()) return false;
    if (!container) {
        container = Layer::create();
        if (!container) return false;
    }
    setViewSize(viewSize);
    setContainer(container);
    setTouchPriority(kHandlerPriority);
    setTouchModeTargeted(true, false);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setViewSize(Size s) {
    viewSize_ = s;
    Layer::setContentSize(s);
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) return;
    // Goes straight to the base, and container_ is replaced on the next line. A null container was
    // refused above, so this call cannot leave the view without one.
    if (container_) Layer::removeChild(container_, true);
    container_ = container;
    container_->setIgnoreAnchorPointForPosition(false);
    // With the anchor at the lower left corner, the container's position is the content offset
    // itself, which the bounds arithmetic relies on.
    container_->setAnchorPoint({0, 0});
    container_->setPosition(0, 0);
    Layer::addChild(container_);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    // container_ is a plain pointer to a child, so it is cleared before the child goes; the
    // methods that use it check for null.
    if (child == container_) container_ = nullptr;
    Layer::removeChild(child, cleanup);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    container_ = nullptr;
    Layer::removeAllChildrenWithCleanup(cleanup);
}

Vec2 ScrollView::getContentOffset() const { return container_ ? container_->getPosition() : Vec2{}; }

// Lowest offset on both axes, with zoom counted in. A view 200 wide over content 500 wide gives
// -300, or -800 at scale 2; content 120 wide gives +80.
Vec2 ScrollView::minContainerOffset() const {
    if (!container_) return {};
    Size c = container_->getContentSize();
    return {viewSize_.width - c.width * container_->getScaleX(),
            viewSize_.height - c.height * container_->getScaleY()};
}

void ScrollView::updateInset() {
    // Does nothing while bouncing is allowed or a move is running.
    if (!bounceable_ && !moving_) applyOffset(clampedOffset(getContentOffset()));
}

Vec2 ScrollView::clampedOffset(Vec2 o) const {
    // When the container is smaller than the view its top (or right) edge wins.
    Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    // The order matters when the bounds cross. Content 120 wide in a view of 200 has lo 80 and hi
    // 0, so the inner min gives at most 0 and the outer max returns 80 for any input. std::clamp
    // requires lo not to exceed hi.
    return {std::max(std::min(o.x, hi.x), lo.x), std::max(std::min(o.y, hi.y), lo.y)};
}

void ScrollView::applyOffset(Vec2 offset) {
    if (!container_) return;
    container_->setPosition(offset);
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimationDuration);
        return;
    }
    stopMoving();
    applyOffset(bounceable_ ? offset : clampedOffset(offset));
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    // Ends a running animation or deceleration first, so that two scheduled steps do not move the
    // container at once.
    stopMoving();
    if (!bounceable_) offset = clampedOffset(offset);
    if (seconds <= 0) {
        applyOffset(offset);
        return;
    }
    animFrom_ = getContentOffset();
    animTo_ = offset;
    animTime_ = 0;
    animDuration_ = seconds;
    moving_ = true;
    schedule([this](float dt) { stepAnimation(dt); }, kAnimateKey);
}

void ScrollView::stepAnimation(float dt) {
    animTime_ += dt;
    float t = std::min(1.0f, animTime_ / animDuration_);
    if (t >= 1) {
        // The animation is closed before the last applyOffset, so a new move started by the
        // delegate from that callback is not cancelled here.
        unschedule(kAnimateKey);
        moving_ = false;
        applyOffset(animTo_);  // exactly on the target
        return;
    }
    // Fast at first, slowing towards the target: halfway through the time, t = 0.5 gives 0.75 of
    // the distance.
    float eased = 1 - (1 - t) * (1 - t);
    applyOffset(animFrom_ + (animTo_ - animFrom_) * eased);
}

void ScrollView::stopMoving() {
    unschedule(kDecelerateKey);
    unschedule(kAnimateKey);
    moving_ = false;
}

void ScrollView::startDeceleration() {
    Vec2 now = getContentOffset();
    // A container out of bounds needs the step even at zero speed, because the step is what sends
    // it back inside.
    bool outside = clampedOffset(now) != now;
    if (velocity_.length() < kStopSpeed && !outside) return;
    moving_ = true;
    schedule([this](float dt) { stepDeceleration(dt); }, kDecelerateKey);
}

void ScrollView::stepDeceleration(float dt) {
    // Speed is kept per frame at 60 frames a second, so dt is turned into such frames. A step of
    // 1/30 s counts as 2: a speed of 10 moves 20 points and then drops by 0.95 squared, to about
    // 9.03.
    const float frames = dt * 60;
    Vec2 next = getContentOffset() + velocity_ * frames;
    Vec2 inside = clampedOffset(next);
    if (!bounceable_) next = inside;
    velocity_ *= std::pow(kDeceleration, frames);
    // Past the bounds both factors apply, leaving 0.475 of the speed per frame.
    if (next != inside) velocity_ *= std::pow(kOutsideDamping, frames);
    applyOffset(next);
    if (velocity_.length() >= kStopSpeed && (bounceable_ || next == inside)) return;
    unschedule(kDecelerateKey);
    moving_ = false;
    // Once too slow and still outside, the container is handed to the timed animation, which sets
    // moving_ again until it arrives.
    if (next != inside) setContentOffset(inside, true);
}

void ScrollView::setZoomScale(float s) {
    if (!container_) return;
    s = std::clamp(s, minScale_, maxScale_);
    if (s == container_->getScale()) return;
    container_->setScale(s);
    if (delegate_) delegate_->scrollViewDidZoom(this);
}

Rect ScrollView::viewRectInWorld() const {
    return nodeToWorldTransform().apply(Rect(0, 0, viewSize_.width, viewSize_.height));
}

bool ScrollView::ccTouchBegan(Touch* t) {
    // touchId_ is -1 when no finger is held, so a second finger is refused while the first is
    // down.
    if (touchId_ != -1 || !container_ || !isVisibleOnStage()) return false;
    if (getScaleX() == 0 || getScaleY() == 0 || !viewRectInWorld().contains(t->getLocation())) return false;
    // A new touch catches a container in motion. The stop comes before offsetAtStart_ is read, so
    // the drag starts from where it came to rest.
    stopMoving();
    touchId_ = t->getId();
    dragging_ = true;
    touchMoved_ = false;
    touchStart_ = t->getLocation();
    offsetAtStart_ = getContentOffset();
    velocity_ = {};
    return true;
}

void ScrollView::ccTouchMoved(Touch* t) {
    if (t->getId() != touchId_ || !container_) return;
    // Drops the axis the view does not scroll. With direction None the result is zero, so the
    // threshold is not passed and the touch stays a press.
    auto along = [this](Vec2 v) {
        switch (direction_) {
            case ScrollViewDirection::Horizontal:
                return Vec2{v.x, 0};
            case ScrollViewDirection::Vertical:
                return Vec2{0, v.y};
            case ScrollViewDirection::None:
                return Vec2{};
            default:
                return v;
        }
    };
    Vec2 moved = along(t->getLocation() - touchStart_);
    if (!touchMoved_) {
        // Movement of exactly 5 points is still a press. At 6 the drag begins and the content
        // moves the full 6, since the offset is measured from the touch's start.
        if (moved.length() <= kDragThreshold) return;
        touchMoved_ = true;
        cancelPresses();
    }
    // The latest move replaces the speed, and this is what startDeceleration uses on release.
    velocity_ = along(t->getDelta());
    Vec2 offset = offsetAtStart_ + moved;
    applyOffset(bounceable_ ? offset : clampedOffset(offset));
}

void ScrollView::ccTouchEnded(Touch* t) {
    if (t->getId() != touchId_) return;
    touchId_ = -1;
    bool wasMoved = touchMoved_;
    dragging_ = false;
    touchMoved_ = false;
    if (wasMoved) startDeceleration();
}

void ScrollView::ccTouchCancelled(Touch* t) {
    if (t->getId() != touchId_) return;
    touchId_ = -1;
    dragging_ = false;
    touchMoved_ = false;
    velocity_ = {};
    startDeceleration();  // only bounces back when out of bounds
}

void ScrollView::onExit() {
    // Forgets the held finger; a stale id would make ccTouchBegan refuse new touches after the
    // view comes back.
    touchId_ = -1;
    dragging_ = false;
    touchMoved_ = false;
    Layer::onExit();
}

void ScrollView::cancelPresses() {
    // The lambda receives itself as an argument to recurse through the whole tree, and needs the
    // written return type because it calls itself before one could be deduced.
    auto walk = [](auto& self, Node* n) -> void {
        if (auto* menu = dynamic_cast<Menu*>(n)) menu->cancelTracking();
        if (auto* control = dynamic_cast<Control*>(n)) control->cancelTracking();
        for (Node* c : n->getChildren()) self(self, c);
    };
    if (container_) walk(walk, container_);
}

void ScrollView::visit(Renderer& r, const AffineTransform& parentToWorld) {
    if (!visible_ || !clipping_) {
        Layer::visit(r, parentToWorld);
        return;
    }
    // The scissor needs the view's own world rectangle, so its transform is joined to the parent's
    // here. Push and pop enclose the whole visit, clipping the children as well.
    AffineTransform world = parentToWorld.concat(nodeToParentTransform());
    r.pushScissor(world.apply(Rect(0, 0, viewSize_.width, viewSize_.height)));
    Layer::visit(r, parentToWorld);
    r.popScissor();
}

}  // namespace engine
