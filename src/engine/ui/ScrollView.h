// A clipping view onto a larger container node that the finger drags around,
// horizontally, vertically or both, with deceleration after a flick and a
// bounce back inside the bounds. A press that moves more than a few points
// becomes a drag: the view lets go of the menus and controls in its container
// so that the press fires nothing.
#pragma once

#include "engine/node/Layer.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
    virtual void scrollViewDidZoom(ScrollView* view) = 0;
};

enum class ScrollViewDirection { None, Horizontal, Vertical, Both };

class ScrollView : public Layer {
public:
    // Ahead of the menus (-128) so that it sees their presses; it never swallows.
    static constexpr int kHandlerPriority = -129;
    // How far a press may move before it becomes a drag, in points.
    static constexpr float kDragThreshold = 5;

    static ScrollView* create() { return engine::create<ScrollView>(Size{200, 200}, nullptr); }
    // A null container gives the view one of its own.
    static ScrollView* create(Size viewSize, Node* container = nullptr) {
        return engine::create<ScrollView>(viewSize, container);
    }
    bool init() override { return init(Size{200, 200}, nullptr); }
    virtual bool init(Size viewSize, Node* container);

    void setViewSize(Size s);
    Size getViewSize() const { return viewSize_; }
    void setContainer(Node* container);
    Node* getContainer() const { return container_; }
    void setDirection(ScrollViewDirection d) { direction_ = d; }
    void setDelegate(ScrollViewDelegate* d) { delegate_ = d; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }
    void setBounceable(bool on) { bounceable_ = on; }
    void setClippingToBounds(bool on) { clipping_ = on; }

    // The container's position inside the view. Animated moves take
    // kAnimationDuration.
    static constexpr float kAnimationDuration = 0.15f;
    void setContentOffset(Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    Vec2 getContentOffset() const;
    // Where the container may rest: its top or right edge at the view's.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return {0, 0}; }
    // Recomputes the bounds after the container changed size.
    void updateInset();

    void setZoomScale(float s);

    bool isDragging() const { return dragging_; }
    // Decelerating or bouncing back.
    bool isMoving() const { return moving_; }

    bool ccTouchBegan(Touch* t) override;
    void ccTouchMoved(Touch* t) override;
    void ccTouchEnded(Touch* t) override;
    void ccTouchCancelled(Touch* t) override;
    void onExit() override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void visit(Renderer& r, const AffineTransform& parentToWorld) override;
    const char* className() const override { return "ScrollView"; }

protected:
    Rect viewRectInWorld() const;
    Vec2 clampedOffset(Vec2 offset) const;
    void applyOffset(Vec2 offset);
    void startDeceleration();
    void stepDeceleration(float dt);
    void stepAnimation(float dt);
    void stopMoving();
    // Lets go of every press in the container.
    void cancelPresses();

    Size viewSize_;
    Node* container_ = nullptr;  // a child
    ScrollViewDelegate* delegate_ = nullptr;
    ScrollViewDirection direction_ = ScrollViewDirection::Both;
    bool bounceable_ = true, clipping_ = true;
    float minScale_ = 0.5f, maxScale_ = 2;

    int touchId_ = -1;
    bool dragging_ = false, touchMoved_ = false, moving_ = false;
    Vec2 touchStart_, offsetAtStart_;
    Vec2 velocity_;  // points per frame
    Vec2 animFrom_, animTo_;
    float animTime_ = 0, animDuration_ = 0;
};

}  // namespace engine
