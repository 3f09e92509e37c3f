// Render textures: a framebuffer on a texture that keeps its pixels across a
// lost context, and a flipped sprite that shows it.
#include "engine/render/RenderTexture.h"

#include <cstring>

#include "engine/platform/Log.h"

namespace engine {

RenderTexture::~RenderTexture() {
    // A name made in an earlier context may belong to another framebuffer in this one, so only a
    // name of the current generation is deleted.
    if (framebuffer_ && generation_ == Texture2D::contextGeneration()) glDeleteFramebuffers(1, &framebuffer_);
}

bool RenderTexture::init(int width, int height, float density) {
    if (width <= 0 || height <= 0 || density <= 0 || !Renderer::active()) return false;
    // Adding a half rounds to the nearest pixel: 101 points at density 1.5 are 151.5, so 152
    // pixels. A side that comes out as 0 is refused by initEmpty().
    int pw = int(width * density + 0.5f), ph = int(height * density + 0.5f);
    texture_ = new Texture2D();
    texture_->release();
    if (!texture_->initEmpty(pw, ph, density)) return false;
    // These pixels come from drawing and no file could restore them; the flag has
    // TextureCache::willLoseGL() read them back in time.
    texture_->setKeepsContentOnLoss(true);
    if (!ensureFramebuffer()) return false;
    // GL draws the bottom row first; the sprite shows it the right way up.
    sprite_ = Sprite::createWithTexture(texture_.get());
    sprite_->setFlipY(true);
    sprite_->setBlendFunc(BlendFunc::premultiplied());
    setContentSize({float(width), float(height)});
    setAnchorPoint({0.5f, 0.5f});
    sprite_->setPosition(width / 2.0f, height / 2.0f);
    addChild(sprite_.get());
    clear(0, 0, 0, 0);
    return true;
}

bool RenderTexture::ensureFramebuffer() {
    if (framebuffer_ && generation_ == Texture2D::contextGeneration()) return true;
    // After a new context the old name means nothing; make one there.
    generation_ = Texture2D::contextGeneration();
    // Quads still queued belong to the framebuffer bound now, so they go out before the binding
    // changes.
    if (Renderer* r = Renderer::active()) r->flush();
    // The renderer keeps its own stack of targets and would not notice a changed binding, so the
    // previous one is put back below.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->name(), 0);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    if (!complete) {
        log("render texture %dx%d: framebuffer incomplete", texture_->pixelsWide(), texture_->pixelsHigh());
        glDeleteFramebuffers(1, &framebuffer_);
        // With the name at 0 the check at the top fails, so the next begin() tries again.
        framebuffer_ = 0;
    }
    return complete;
}

void RenderTexture::begin() {
    Renderer* r = Renderer::active();
    if (!r || !ensureFramebuffer()) return;
    // Pixels set the viewport and points set the coordinates: at density 2, 100 points span 200
    // pixels.
    r->pushTarget(framebuffer_, texture_->pixelsWide(), texture_->pixelsHigh(), content_);
    // Counted only after the push, so end() never pops for a begin() that gave up early.
    ++opened_;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    if (!opened_) return;
    // The clear covers the whole texture, because pushTarget() has sent the older quads and
    // switched the scissor off.
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void RenderTexture::end() {
    if (!opened_) return;
    --opened_;
    Renderer::active()->popTarget();
}

void RenderTexture::clear(float r, float g, float b, float a) {
    // Opening and closing around the clear also restores the target that was in use, so this works
    // in the middle of a frame.
    beginWithClear(r, g, b, a);
    end();
}

Image* RenderTexture::newImage() {
    // readPixels() flushes the batch first, so quads still queued for this texture are in the
    // picture.
    std::vector<uint8_t> bottomUp = texture_->readPixels();
    int w = texture_->pixelsWide(), h = texture_->pixelsHigh();
    std::vector<uint8_t> rows(bottomUp.size());
    std::size_t stride = std::size_t(w) * 4;
    // Turns the rows over: with h = 4, row 0 is copied from GL's row 3.
    for (int y = 0; y < h; ++y)
        std::memcpy(&rows[std::size_t(y) * stride], &bottomUp[std::size_t(h - 1 - y) * stride], stride);
    Image* image = new Image();
    image->initWithRGBA(w, h, std::move(rows), true);
    // The reference from new is handed over here, so the caller owns none and must retain the
    // picture to keep it.
    image->autorelease();
    return image;
}

bool RenderTexture::saveToFile(const std::string& path, bool withAlpha) {
    return newImage()->saveToFile(path, withAlpha);
}

}  // namespace engine
