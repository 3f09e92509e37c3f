// Keeps a followed node at a point of the screen (its centre, unless a subclass
// moves it) by moving the node that runs this action, typically a layer. With a
// boundary rectangle, the layer never shows anything outside it. A game camera
// can derive from this and replace the per-frame step.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace engine {

class Follow : public Action {
public:
    // An empty rectangle means no boundary.
    static Follow* create(Node* followed, Rect boundary = {});
    virtual bool initWithTarget(Node* followed, Rect boundary = {});
    bool init(Node* followed, Rect boundary) { return initWithTarget(followed, boundary); }
    void step(float dt) override;
    // Done once the followed node has left the stage.
    bool isDone() const override;
    Follow* clone() const override;

protected:
    Ref<Node> followed_;
    Rect worldRect_;
    bool boundarySet_ = false;
    // The rectangle is no larger than the window: nothing ever moves.
    bool boundaryFullyCovered_ = false;
    // Where on the screen the followed node is held.
    Vec2 halfScreenSize_;
    Vec2 fullScreenSize_;
    // Bounds of the moved node's position.
    float leftBoundary_ = 0, rightBoundary_ = 0, topBoundary_ = 0, bottomBoundary_ = 0;
};

}  // namespace engine
