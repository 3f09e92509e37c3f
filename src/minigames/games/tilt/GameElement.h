// A platform or a cloud of the tilt jumper: an empty sprite carrying its picture.
// A platform that the jumper touches vanishes and bounces it; one that falls far
// below it goes. A cloud drifts down at half the camera's speed and, once below
// the screen, comes back above it.
#pragma once

#include <string>

#include "engine/node/Sprite.h"

class Jumper;

class GameElement : public engine::Sprite {
public:
    static GameElement* create(bool cloud, const std::string& picture);
    void update(float dt) override;

    void cloudUpdate();
    void propUpdate();

    bool isCloud() const { return cloud_; }
    engine::Sprite* picture() const { return picture_; }

    const char* className() const override { return "GameElement"; }

private:
    bool setUp(bool cloud, const std::string& picture);
    // The jumper and the design size, from the level layer; null off it.
    Jumper* jumper() const;

    engine::Sprite* picture_ = nullptr;  // a child
    bool cloud_ = false;
};
