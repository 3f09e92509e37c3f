// An off-screen OpenGL ES 2.0 context for tests and the driver: no window and no
// display needed. The surface can be destroyed and made again, as a phone does
// when the game goes to the background.
#pragma once

#include <EGL/egl.h>

#include <cstdint>
#include <vector>

namespace offscreen {

class GLContext {
public:
    GLContext() = default;
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;
    ~GLContext();

    // Makes a context with a width x height pixel surface and makes it current.
    bool create(int width, int height);
    bool makeCurrent();
    // The default framebuffer as RGBA rows from the top.
    std::vector<uint8_t> readPixels() const;
    // Loses the context and every GL object in it.
    void destroy();
    // A fresh context of the last size (nothing of the old one survives).
    bool recreate();

    bool valid() const { return context_ != EGL_NO_CONTEXT; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    bool openDisplay();

    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLConfig config_ = nullptr;
    EGLSurface surface_ = EGL_NO_SURFACE;
    EGLContext context_ = EGL_NO_CONTEXT;
    int width_ = 0, height_ = 0;
};

}  // namespace offscreen
