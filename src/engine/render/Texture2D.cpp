// GL textures and the registry of every live one, for rebuilding after a lost
// context and for counting memory.
#include "engine/render/Texture2D.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

namespace {
// Never destroyed: textures held by caches go at exit, after any static here.
std::vector<Texture2D*>& registry() {
    static auto* r = new std::vector<Texture2D*>;
    return *r;
}
unsigned gGeneration = 0;
}  // namespace

Texture2D::Texture2D() { registry().push_back(this); }

Texture2D::~Texture2D() {
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    // A name from a context that is gone may be in use by another in this one.
    if (name_ && nameGeneration_ == gGeneration) glDeleteTextures(1, &name_);
}

unsigned Texture2D::contextGeneration() { return gGeneration; }

std::size_t Texture2D::liveBytes() {
    std::size_t n = 0;
    for (const Texture2D* t : registry()) n += t->bytes();
    return n;
}

bool Texture2D::initWithImage(const Image* image, float density) {
    if (!image || image->width() <= 0) return false;
    if (image->premultiplied())
        return initWithRGBA(image->width(), image->height(), image->pixels().data(), density);
    std::vector<uint8_t> copy = image->pixels();
    Image premultiplied;
    premultiplied.initWithRGBA(image->width(), image->height(), std::move(copy), false);
    premultiplied.premultiply();
    return initWithRGBA(image->width(), image->height(), premultiplied.pixels().data(), density);
}

bool Texture2D::initWithRGBA(int w, int h, const uint8_t* premultipliedRgba, float density) {
    if (w <= 0 || h <= 0 || density <= 0) return false;
    w_ = w;
    h_ = h;
    density_ = density;
    // Without a GL context the texture still knows its size, and gets its pixels
    // when the textures are rebuilt in one.
    upload(premultipliedRgba);
    return true;
}

bool Texture2D::initEmpty(int w, int h, float density) { return initWithRGBA(w, h, nullptr, density); }

void Texture2D::applyParams() {
    glBindTexture(GL_TEXTURE_2D, name_);
    GLint filter = antiAlias_ ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeatX_ ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeatY_ ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Texture2D::setRepeat(bool x, bool y) {
    repeatX_ = x;
    repeatY_ = y;
    if (name_) {
        if (Renderer* r = Renderer::active()) r->flush();
        applyParams();
    }
}

void Texture2D::setAntiAlias(bool on) {
    antiAlias_ = on;
    if (name_) {
        if (Renderer* r = Renderer::active()) r->flush();
        applyParams();
    }
}

void Texture2D::upload(const uint8_t* premultipliedRgba) {
    if (w_ <= 0 || h_ <= 0) return;
    if (Renderer* r = Renderer::active()) r->flush();
    if (!name_) {
        glGenTextures(1, &name_);
        nameGeneration_ = gGeneration;
    }
    applyParams();
    std::vector<uint8_t> zeros;
    if (!premultipliedRgba) {
        zeros.assign(bytes(), 0);
        premultipliedRgba = zeros.data();
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w_, h_, 0, GL_RGBA, GL_UNSIGNED_BYTE, premultipliedRgba);
}

void Texture2D::reload() {
    name_ = 0;
    if (w_ <= 0 || h_ <= 0) return;
    // A copy: a reloader may replace itself while it runs.
    auto reloader = reloader_;
    if (!(reloader && reloader(*this))) upload(nullptr);
}

std::vector<uint8_t> Texture2D::readPixels() const {
    std::vector<uint8_t> out(bytes());
    if (!name_) return out;
    if (Renderer* r = Renderer::active()) r->flush();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, w_, h_, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    glDeleteFramebuffers(1, &fbo);
    return out;
}

void TextureCache::willLoseGL() {
    for (Texture2D* t : registry()) {
        if (!t->keepsContent_ || !t->name_) continue;
        auto pixels = std::make_shared<std::vector<uint8_t>>(t->readPixels());
        t->setReloader([pixels](Texture2D& tex) {
            tex.upload(pixels->data());
            // Only this one rebuild needs the copy; the next loss reads again.
            tex.setReloader(nullptr);
            return true;
        });
    }
}

void TextureCache::reloadAllTextures() {
    ++gGeneration;
    // A reloader may make or drop textures; walk a snapshot that stays valid.
    std::vector<Ref<Texture2D>> live(registry().begin(), registry().end());
    for (auto& t : live) t->forgetGL();
    for (auto& t : live) t->reload();
}

}  // namespace engine
