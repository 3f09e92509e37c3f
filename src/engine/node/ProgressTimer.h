// A node that shows part of a sprite as a bar. The percentage (0 to 100) is how
// much shows; the midpoint is where the bar grows from and the change rate says
// along which axes it grows: rate (1, 0) with midpoint (0, y) fills from the
// left, (0, 1) with midpoint (x, 1) from the top, and a rate of 0 on an axis
// keeps that axis whole.
#pragma once

#include "engine/node/Node.h"
#include "engine/node/Sprite.h"

namespace engine {

enum class ProgressTimerType { Bar };

class ProgressTimer : public Node {
public:
    static ProgressTimer* create(Sprite* sprite) { return engine::create<ProgressTimer>(sprite); }
    bool init(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }
    void setType(ProgressTimerType t) { type_ = t; }
    // Clamped to 0..100.
    void setPercentage(float p);
    float getPercentage() const { return percentage_; }
    void setMidpoint(Vec2 m);
    void setBarChangeRate(Vec2 r);

    // The part of the sprite shown, as fractions of its size: x and y from 0 to 1.
    Rect visibleFraction() const;
    // The cut quad in this node's space; its corners and UVs are those of the
    // sprite's quad at the visible fraction.
    Quad visibleQuad() const;

    void draw(Renderer& r, const AffineTransform& world) override;
    const char* className() const override { return "ProgressTimer"; }

private:
    Ref<Sprite> sprite_;
    ProgressTimerType type_ = ProgressTimerType::Bar;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
};

}  // namespace engine
