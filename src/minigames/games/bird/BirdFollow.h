// The bird fly camera: keeps the bird a quarter of the way across the window,
// scrolls only sideways, and moves the middle layer at a quarter of the speed.
#pragma once

#include "engine/actions/Follow.h"

class BirdFollow : public engine::Follow {
public:
    static BirdFollow* create(engine::Node* followed, engine::Rect boundary);
    bool initWithTarget(engine::Node* followed, engine::Rect boundary = {}) override;
    void step(float dt) override;
    // Places the followed layer only, as the plain follow does.
    void place();
};
