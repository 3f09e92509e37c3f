// Drawing a colour layer: one flat quad over its content, premultiplied.
#include "engine/node/Layer.h"

namespace engine {

void LayerColor::draw(Renderer& r, const AffineTransform& world) {
    Color4B c = premultipliedColor(color_, opacity_);
    Quad q;
    q.bl = {world.apply(Vec2{0, 0}), c, 0, 0};
    q.br = {world.apply(Vec2{content_.width, 0}), c, 1, 0};
    q.tl = {world.apply(Vec2{0, content_.height}), c, 0, 1};
    q.tr = {world.apply(Vec2{content_.width, content_.height}), c, 1, 1};
    r.drawQuad(nullptr, q, blend_);
}

}  // namespace engine
