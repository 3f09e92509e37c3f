// A thing of the bird fly world: a heart, a white or black balloon on its
// string, or a dark cloud in front, which the bird meets; or a cloud or a piece
// of scenery in the slow middle layer, which is moved ahead again once it has
// scrolled out on the left.
#pragma once

#include "engine/node/Sprite.h"
#include "engine/render/Texture2D.h"

class BirdFlyElement : public engine::Sprite {
public:
    enum class Kind { Heart, WhiteBalloon, BlackBalloon, DarkCloud, Cloud, Scenery };

    // A holder with the kind's picture (number picks a cloud's or a piece's picture).
    static BirdFlyElement* create(Kind kind, int number = 0);
    using engine::Sprite::init;
    bool init(Kind kind, int number);
    void update(float dt) override;

    void MoveProcess();
    void CloudAndGrassProcess();

    Kind kind() const { return kind_; }
    engine::Sprite* picture() const { return picture_; }
    engine::Size pictureSize() const;
    float riseSpeed = 0;

    const char* className() const override { return "BirdFlyElement"; }

private:
    void meet();

    engine::Sprite* picture_ = nullptr;  // a child
    Kind kind_ = Kind::Heart;
};
