// A GL texture with its size in pixels and in points. Pictures are premultiplied
// on load. Every texture can be rebuilt after the GL context is lost.
#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Types.h"

namespace engine {

// Decoded RGBA8 pixels, rows from the top.
class Image : public Object {
public:
    bool init() { return true; }
    bool initWithFile(const std::string& fullPath);
    bool initWithData(const unsigned char* bytes, std::size_t n);
    bool initWithRGBA(int w, int h, std::vector<uint8_t> rgba, bool premultiplied);
    int width() const { return w_; }
    int height() const { return h_; }
    bool premultiplied() const { return premultiplied_; }
    const std::vector<uint8_t>& pixels() const { return rgba_; }
    std::vector<uint8_t>& pixels() { return rgba_; }
    void premultiply();
    // PNG; without alpha the picture is written as RGB. All or nothing: false,
    // with any earlier file of that name left as it was, when a write fails.
    bool saveToFile(const std::string& path, bool withAlpha = true) const;

private:
    int w_ = 0, h_ = 0;
    bool premultiplied_ = false;
    std::vector<uint8_t> rgba_;
};

class Texture2D : public Object {
public:
    Texture2D();
    ~Texture2D() override;
    // density: pixels per point.
    bool initWithImage(const Image* image, float density);
    bool initWithRGBA(int w, int h, const uint8_t* premultipliedRgba, float density);
    // An empty texture (render targets).
    bool initEmpty(int w, int h, float density);

    GLuint name() const { return name_; }
    int pixelsWide() const { return w_; }
    int pixelsHigh() const { return h_; }
    float density() const { return density_; }
    Size contentSize() const { return {w_ / density_, h_ / density_}; }
    std::size_t bytes() const { return std::size_t(w_) * h_ * 4; }

    void setRepeat(bool x, bool y);
    void setAntiAlias(bool on);

    // What makes the pixels again after a context loss (the cache sets it for
    // files; render textures keep a copy of their pixels).
    void setReloader(std::function<bool(Texture2D&)> f) { reloader_ = std::move(f); }
    // Makes the GL texture anew in the current context and refills it.
    void reload();
    void forgetGL() { name_ = 0; }
    // Pixels drawn by GL only (render targets): read back before the context goes
    // and put back after it is made anew.
    void setKeepsContentOnLoss(bool on) { keepsContent_ = on; }
    void upload(const uint8_t* premultipliedRgba);
    // Reads the pixels back (rows from the bottom, as GL has them).
    std::vector<uint8_t> readPixels() const;

    const std::string& key() const { return key_; }
    void setKey(std::string k) { key_ = std::move(k); }

    static std::size_t liveBytes();
    // Counts the GL contexts that the textures were rebuilt for, so that objects
    // tied to a texture (framebuffers) know when to make themselves again.
    static unsigned contextGeneration();

private:
    friend class TextureCache;
    void applyParams();
    GLuint name_ = 0;
    unsigned nameGeneration_ = 0;  // the context the name belongs to
    int w_ = 0, h_ = 0;
    float density_ = 1;
    bool repeatX_ = false, repeatY_ = false, antiAlias_ = true;
    bool keepsContent_ = false;
    std::function<bool(Texture2D&)> reloader_;
    std::string key_;
};

// Textures keyed by file name or any text.
class TextureCache {
public:
    static TextureCache* get();
    // Resolves the name through the file utilities; null and one log line when the
    // picture cannot be loaded.
    Texture2D* addImage(const std::string& name);
    // A picture made in memory, at density pixels a point.
    Texture2D* addImage(Image* image, const std::string& key, float density = 1);
    Texture2D* textureForKey(const std::string& key) const;
    // Drops every texture that only the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    // The GL context is about to go: keeps the pixels of render targets.
    void willLoseGL();
    // Rebuilds every live texture in a new GL context.
    void reloadAllTextures();

private:
    std::vector<std::pair<std::string, Ref<Texture2D>>> textures_;
};

}  // namespace engine
