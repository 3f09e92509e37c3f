// The bar progress timer.
#include "engine/node/ProgressTimer.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

Vertex mix(const Vertex& a, const Vertex& b, float t) {
    Vertex v = a;
    v.pos = a.pos + (b.pos - a.pos) * t;
    v.u = a.u + (b.u - a.u) * t;
    v.v = a.v + (b.v - a.v) * t;
    return v;
}

// The point of the quad at fractions (x, y) of its width and height.
Vertex at(const Quad& q, float x, float y) { return mix(mix(q.bl, q.br, x), mix(q.tl, q.tr, x), y); }

Vec2 clamp01(Vec2 v) { return {std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)}; }

}  // namespace

bool ProgressTimer::init(Sprite* sprite) {
    setAnchorPoint({0.5f, 0.5f});
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size{});
}

void ProgressTimer::setPercentage(float p) { percentage_ = std::clamp(p, 0.0f, 100.0f); }

void ProgressTimer::setMidpoint(Vec2 m) { midpoint_ = clamp01(m); }

void ProgressTimer::setBarChangeRate(Vec2 r) { rate_ = clamp01(r); }

Rect ProgressTimer::visibleFraction() const {
    const float alpha = percentage_ / 100;
    // Along an axis that changes, the bar is alpha long; along one that does not, whole.
    const Vec2 extent{1 - rate_.x + alpha * rate_.x, 1 - rate_.y + alpha * rate_.y};
    Vec2 lo = midpoint_ - extent * 0.5f;
    Vec2 hi = midpoint_ + extent * 0.5f;
    // Kept inside the sprite by sliding, so a midpoint on an edge grows from that edge.
    if (lo.x < 0) hi.x -= lo.x, lo.x = 0;
    if (hi.x > 1) lo.x -= hi.x - 1, hi.x = 1;
    if (lo.y < 0) hi.y -= lo.y, lo.y = 0;
    if (hi.y > 1) lo.y -= hi.y - 1, hi.y = 1;
    lo = clamp01(lo);
    hi = clamp01(hi);
    return {lo, Size{hi.x - lo.x, hi.y - lo.y}};
}

Quad ProgressTimer::visibleQuad() const {
    if (!sprite_) return {};
    const Quad q = sprite_->localQuad();
    const Rect f = visibleFraction();
    Quad cut{at(q, f.minX(), f.minY()), at(q, f.maxX(), f.minY()), at(q, f.minX(), f.maxY()),
             at(q, f.maxX(), f.maxY())};
    // The timer's own colour and opacity tint the sprite's.
    const Color3B c = getColor();
    const uint8_t o = getOpacity();
    for (Vertex* v : {&cut.bl, &cut.br, &cut.tl, &cut.tr}) {
        v->color = {uint8_t(v->color.r * c.r / 255 * o / 255), uint8_t(v->color.g * c.g / 255 * o / 255),
                    uint8_t(v->color.b * c.b / 255 * o / 255), uint8_t(v->color.a * o / 255)};
    }
    return cut;
}

void ProgressTimer::draw(Renderer& r, const AffineTransform& world) {
    if (!sprite_ || percentage_ <= 0 || getOpacity() == 0) return;
    const Rect f = visibleFraction();
    if (f.size.width <= 0 || f.size.height <= 0) return;
    Quad q = visibleQuad();
    for (Vertex* v : {&q.bl, &q.br, &q.tl, &q.tr}) v->pos = world.apply(v->pos);
    r.drawQuad(sprite_->getTexture(), q, sprite_->getBlendFunc());
}

}  // namespace engine
