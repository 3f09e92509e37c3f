// The tilt jumper's camera: holds the jumper at 40 % of the window's height
// inside a world one design width wide (in the window's middle where the window
// is wider) and a hundred design heights tall, and slides the sky pictures
// behind it at a quarter of the speed.
#pragma once

#include "engine/actions/Follow.h"

class BRFollow : public engine::Follow {
public:
    static BRFollow* create(engine::Node* followed, engine::Rect rectangle);
    bool initWithTarget(engine::Node* followed, engine::Rect rectangle = {}) override;
    void step(float dt) override;

    // The pictures that follow the layer at a quarter of its height (not owned).
    void setParallax(engine::Node* background, engine::Node* overlay);

private:
    engine::Node* background_ = nullptr;
    engine::Node* overlay_ = nullptr;
};
