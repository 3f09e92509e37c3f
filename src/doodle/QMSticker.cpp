// Outline and shadow of a sticker: silhouettes rendered into textures.
#include "doodle/QMSticker.h"

#include <cmath>

#include "doodle/DrawPenCanvas.h"

using namespace engine;

namespace ZembraDraw {
namespace {

// Draws into whichever target is active. The identity parent transform makes the node's position
// count in that target's own coordinates.
void render(Node* node) { node->visit(*Renderer::active(), AffineTransform::identity()); }

// Whose blend function decides how a node lands: a sprite's own, or the sprite
// that shows a render texture.
Sprite* blender(Node* node) {
    if (auto* rt = dynamic_cast<RenderTexture*>(node)) return rt->getSprite();
    return dynamic_cast<Sprite*>(node);
}

// The node's shape in one flat colour: every pixel is the colour times the
// node's alpha there.
RenderTexture* silhouette(Node* node, Color4F c) {
    Size size = node->getContentSize();
    RenderTexture* rt = RenderTexture::create(int(size.width), int(size.height), DrawPenCanvas::kDensity);
    if (!rt) return nullptr;
    Sprite* b = blender(node);
    // The node is only borrowed: its placement, visibility and blending are changed for the render
    // and put back afterwards.
    bool ignore = node->isIgnoreAnchorPointForPosition();
    Vec2 anchor = node->getAnchorPoint(), position = node->getPosition();
    bool visible = node->isVisible();
    BlendFunc blend = b ? b->getBlendFunc() : BlendFunc{};

    // The texture starts filled with the premultiplied colour, and the blend below multiplies what
    // is there by the node's alpha. Colour (1, 0.5, 0, 0.5) clears to (0.5, 0.25, 0, 0.5); where
    // the node's alpha is 0.5 that becomes (0.25, 0.125, 0, 0.25), and where it is 0 nothing
    // remains. A pixel the node does not draw over keeps the full colour.
    rt->beginWithClear(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
    node->setIgnoreAnchorPointForPosition(false);
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(size.width * 0.5f, size.height * 0.5f);
    node->setVisible(true);
    if (b) b->setBlendFunc({GL_ZERO, GL_SRC_ALPHA});
    render(node);
    rt->end();

    node->setIgnoreAnchorPointForPosition(ignore);
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    node->setVisible(visible);
    if (b) b->setBlendFunc(blend);
    rt->setPosition(position);
    rt->setVisible(visible);
    return rt;
}

}  // namespace

bool QMSticker::initWithSprite(Sprite* sprite, float borderWidth, Color4F borderColor, Size shadowOffset,
                               Color4F shadowColor) {
    if (!Sprite::init()) return false;
    // The fields are set directly, not through the setters, so the textures are built once.
    sprite_ = sprite;
    border_ = nullptr;
    shadow_ = nullptr;
    borderWidth_ = borderWidth;
    borderColor_ = borderColor;
    shadowOffset_ = shadowOffset;
    shadowColor_ = shadowColor;
    reload();
    return true;
}

void QMSticker::setSprite(Sprite* sprite) {
    if (sprite != sprite_.get()) {
        // The old sprite is detached only if it is still this sticker's child; one that has moved
        // to another parent stays there.
        if (sprite_ && sprite_->getParent() == this) removeChild(sprite_, false);
        sprite_ = sprite;
    }
    reload();
}

void QMSticker::setBorderWidth(float w) {
    if (w == borderWidth_) return;
    borderWidth_ = w;
    reload();
}

void QMSticker::setBorderColor(Color4F c) {
    if (c == borderColor_) return;
    borderColor_ = c;
    reload();
}

void QMSticker::setShadowOffset(Size o) {
    if (o == shadowOffset_) return;
    shadowOffset_ = o;
    reload();
}

void QMSticker::setShadowColor(Color4F c) {
    if (c == shadowColor_) return;
    shadowColor_ = c;
    reload();
}

void QMSticker::setColor(Color3B c) {
    Sprite::setColor(c);
    if (sprite_) sprite_->setColor(c);
    if (border_) border_->getSprite()->setColor(c);
    if (shadow_) shadow_->getSprite()->setColor(c);
}

void QMSticker::setBorderRenderTexture(RenderTexture* t) { border_ = t; }
void QMSticker::setShadowRenderTexture(RenderTexture* t) { shadow_ = t; }

void QMSticker::reload() {
    // The three layers leave the sticker before the rebuild, because the layout at the end adds
    // them again. The Refs keep them alive meanwhile.
    for (Node* n : {static_cast<Node*>(sprite_.get()), static_cast<Node*>(border_.get()),
                    static_cast<Node*>(shadow_.get())})
        if (n && n->getParent()) n->removeFromParentAndCleanup(false);

    RenderTexture* border = nullptr;
    if (borderWidth_ != 0 && sprite_) {
        if (RenderTexture* t = silhouette(sprite_, borderColor_)) {
            // The silhouette copied the sprite's visibility; a hidden sprite must still leave its
            // outline in the texture.
            t->setVisible(true);
            Size s1 = t->getContentSize();
            const float bw = borderWidth_;
            // Room for the outline on each side: a 100 by 40 sprite with width 3 gets a 106 by 46
            // texture.
            border = RenderTexture::create(int(2 * bw + s1.width), int(2 * bw + s1.height),
                                           DrawPenCanvas::kDensity);
            if (border) {
                border->begin();
                double cx = bw + s1.width * 0.5, cy = bw + s1.height * 0.5;
                // Stamps the silhouette 18 times, 20 degrees apart, on a circle of radius bw. In
                // the 106 by 46 example the centre is (53, 23), step 0 lands at (53, 26) and step
                // 9 at (53, 20).
                for (int step = 0; step < 18; ++step) {
                    double theta = step * 20 * 0.017453292;
                    t->setPosition(float(cx + bw * std::sin(theta)), float(cy + bw * std::cos(theta)));
                    render(t);
                }
                border->end();
                border->setPosition(sprite_->getPosition());
                border->setVisible(sprite_->isVisible());
            }
        }
    }
    setBorderRenderTexture(border);

    RenderTexture* shadow = nullptr;
    // The shadow is cast from the outline when there is one, so it has the outline's full width. A
    // zero offset means no shadow.
    if (!(shadowOffset_ == Size{}) && sprite_)
        shadow = border ? silhouette(border, shadowColor_) : silhouette(sprite_, shadowColor_);
    setShadowRenderTexture(shadow);

    Size size;
    if (shadow_) {
        Size s = shadow_->getContentSize();
        size = {s.width + std::abs(float(int(shadowOffset_.width))),
                s.height + std::abs(float(int(shadowOffset_.height)))};
    } else if (border_) {
        size = border_->getContentSize();
    } else if (sprite_) {
        size = sprite_->getContentSize();
    }
    setContentSize(size);

    // Shadow and sticker move half the offset each way from the centre. With a 106 by 46 shadow
    // and offset (4, -5) the size is 110 by 51; the shadow sits at (57, 23) and the sprite at (53,
    // 28), exactly the offset apart.
    const float dx = shadowOffset_.width, dy = shadowOffset_.height;
    if (shadow_) {
        shadow_->setPosition((size.width + dx) * 0.5f, (size.height + dy) * 0.5f);
        addChild(shadow_, 1);
    }
    if (border_) {
        border_->setPosition((size.width - dx) * 0.5f, (size.height - dy) * 0.5f);
        addChild(border_, 2);
    }
    if (sprite_) {
        sprite_->setPosition((size.width - dx) * 0.5f, (size.height - dy) * 0.5f);
        addChild(sprite_, 3);
    }
}

}  // namespace ZembraDraw
