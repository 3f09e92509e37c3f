// Sprites: a rectangle of a texture on a quad, with flips, colour and blend.
#include "engine/node/Sprite.h"

#include <tuple>
#include <utility>

#include "engine/platform/Missing.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Builds sprites from a file, a texture, a frame or a frame name, and turns their state into one
// coloured, textured quad. The factories run the matching init and return an autoreleased sprite,
// or null when it fails. The inits all reach setTextureRect, which sets the rectangle and the
// content size together. draw has localQuad work out the corners afresh from that state, the frame
// offset and the flips, so the setters have no stored geometry to refresh.
Sprite* Sprite::create() { return engine::create<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
    Sprite* s = new Sprite();
    if (!s->initWithFile(file)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

namespace {
template <class Init>
Sprite* make(Init init) {
    Sprite* s = new Sprite();
    if (!init(*s)) {
        // A sprite that failed its init has not been autoreleased yet, so it is deleted directly.
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}
}  // namespace

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return make([&](Sprite& s) { return s.initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, Rect rectInPoints, bool rotated) {
    return make([&](Sprite& s) { return s.initWithTexture(texture, rectInPoints, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return make([&](Sprite& s) { return s.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return make([&](Sprite& s) { return s.initWithSpriteFrameName(name); });
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    texture_ = nullptr;
    // An empty rectangle makes draw return early, so a plain sprite shows nothing until it gets
    // one.
    setTextureRect({}, false, {});
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* t = TextureCache::get()->addImage(file);
    if (!t || !initWithTexture(t)) return false;
    picture_ = file;
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return false;
    return initWithTexture(texture, {{0, 0}, texture->contentSize()}, false);
}

bool Sprite::initWithTexture(Texture2D* texture, Rect rectInPoints, bool rotated) {
    // init clears the texture and the rectangle, so it must run before they are set.
    if (!texture || !init()) return false;
    texture_ = texture;
    setTextureRect(rectInPoints, rotated, rectInPoints.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !frame->getTexture() || !init()) return false;
    setDisplayFrame(frame);
    picture_ = frame->getName();
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::get()->spriteFrameByName(name);
    if (!frame) {
        reportMissingAsset(name);
        return false;
    }
    if (!initWithSpriteFrame(frame)) return false;
    // Replaces the frame's own name, which can differ from the one it was cached under.
    picture_ = name;
    return true;
}

void Sprite::setTexture(Texture2D* texture) { texture_ = texture; }

void Sprite::setTextureRect(Rect rectInPoints, bool rotated, Size untrimmed) {
    rect_ = rectInPoints;
    rectRotated_ = rotated;
    // A zero untrimmed size means nothing was trimmed, so the rectangle's size becomes the content
    // size.
    setContentSize(untrimmed == Size{} ? rectInPoints.size : untrimmed);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Keeps the frame alive through the assignments until frame_ holds its own reference.
    Ref<SpriteFrame> keep(frame);
    texture_ = frame->getTexture();
    frameOffset_ = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    frame_ = frame;
}

SpriteFrame* Sprite::displayFrame() const {
    // isFrameDisplayed does not compare the untrimmed size, so it is checked here against the
    // content size.
    if (frame_ && isFrameDisplayed(frame_.get()) && frame_->getOriginalSize() == content_)
        return frame_.get();
    return SpriteFrame::create(texture_.get(), rect_, rectRotated_, frameOffset_, content_);
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // Compares by value, so another frame object with the same texture, rectangle, turn and offset
    // also counts as displayed.
    return frame && frame->getTexture() == texture_.get() && frame->getRect() == rect_ &&
           frame->isRotated() == rectRotated_ && frame->getOffset() == frameOffset_;
}

void Sprite::setFlipX(bool f) { flipX_ = f; }
void Sprite::setFlipY(bool f) { flipY_ = f; }

Quad Sprite::localQuad() const {
    // A trimmed frame sits in its untrimmed box, moved by its offset from the
    // centre; flipping mirrors that offset too.
    Vec2 offset{flipX_ ? -frameOffset_.x : frameOffset_.x, flipY_ ? -frameOffset_.y : frameOffset_.y};
    // Centres the rectangle in the content box, then shifts it. With content width 100, rectangle
    // width 60 and offset 5, x runs from 25 to 85; flipped, the offset is -5 and x runs from 15 to
    // 75.
    float x1 = offset.x + (content_.width - rect_.size.width) / 2;
    float y1 = offset.y + (content_.height - rect_.size.height) / 2;
    float x2 = x1 + rect_.size.width, y2 = y1 + rect_.size.height;

    Quad q;
    q.bl.pos = {x1, y1};
    q.br.pos = {x2, y1};
    q.tl.pos = {x1, y2};
    q.tr.pos = {x2, y2};
    Color4B c = premultipliedColor(color_, opacity_);
    q.bl.color = q.br.color = q.tl.color = q.tr.color = c;

    // Guards the divisions below; without a usable texture the UVs keep their defaults.
    if (texture_ && texture_->pixelsWide() > 0 && texture_->pixelsHigh() > 0) {
        // Texture coordinates run from the picture's top row (v = 0) down.
        float d = texture_->density();
        float tw = float(texture_->pixelsWide()), th = float(texture_->pixelsHigh());
        float rx = rect_.origin.x * d, ry = rect_.origin.y * d;
        float rw = rect_.size.width * d, rh = rect_.size.height * d;
        // A frame stored turned a quarter clockwise has its width running down the
        // sheet: its x runs along the sheet's v and its y along the sheet's u.
        const bool turned = rectRotated_;
        // A turned 60 by 40 frame at the origin of a 200 by 200 sheet of density 1 covers 40
        // across and 60 down, so right is 0.2 and bottom 0.3.
        float left = rx / tw, right = (rx + (turned ? rh : rw)) / tw;
        float top = ry / th, bottom = (ry + (turned ? rw : rh)) / th;
        // In a turned frame the picture's y runs along u, so the vertical flip is the one that
        // swaps left and right.
        if (turned ? flipY_ : flipX_) std::swap(left, right);
        if (turned ? flipX_ : flipY_) std::swap(top, bottom);
        // The sheet's coordinates of the frame's corners: (x, y) in 0..1 each.
        auto at = [&](float x, float y) {
            return turned ? std::pair{y > 0 ? right : left, x > 0 ? bottom : top}
                          : std::pair{x > 0 ? right : left, y > 0 ? top : bottom};
        };
        std::tie(q.bl.u, q.bl.v) = at(0, 0);
        std::tie(q.br.u, q.br.v) = at(1, 0);
        std::tie(q.tl.u, q.tl.v) = at(0, 1);
        std::tie(q.tr.u, q.tr.v) = at(1, 1);
    }
    return q;
}

void Sprite::draw(Renderer& r, const AffineTransform& world) {
    if (rect_.size.width <= 0 || rect_.size.height <= 0) return;
    Quad q = localQuad();
    // The quad is a local copy, so moving its corners into world space leaves the sprite
    // unchanged.
    for (Vertex* v : {&q.bl, &q.br, &q.tl, &q.tr}) v->pos = world.apply(v->pos);
    r.drawQuad(texture_.get(), q, blend_);
}

}  // namespace engine
