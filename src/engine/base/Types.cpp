/*
 * Holds the transform operations that are too long for the header.
 */
#include "engine/base/Types.h"

namespace engine {

AffineTransform AffineTransform::inverse() const {
    float det = a * d - b * c;
    // A singular matrix, such as one with zero scale, has no inverse; the identity is returned
    // instead.
    if (det == 0) return {};
    float id = 1.0f / det;
    return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
}

Rect AffineTransform::apply(const Rect& r) const {
    // Under rotation any corner can become an extreme, so all four are mapped and their bounding
    // box is returned.
    Vec2 p[4] = {apply(Vec2{r.minX(), r.minY()}), apply(Vec2{r.maxX(), r.minY()}),
                 apply(Vec2{r.minX(), r.maxY()}), apply(Vec2{r.maxX(), r.maxY()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
