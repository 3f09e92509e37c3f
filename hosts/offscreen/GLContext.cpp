// The off-screen context: EGL on the surfaceless platform when the driver has it
// (no X display, no device), otherwise the default display; a pbuffer of the
// surface's size stands for the window.
#include "GLContext.h"

#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstdio>
#include <cstring>

namespace offscreen {

namespace {

// Matches whole names only: a hit must start the list or follow a space, and end at a space or at
// the end. Looking for "EGL_A" in "EGL_AB EGL_A" passes over the first hit, which B follows, and
// accepts the second.
bool hasExtension(const char* list, const char* name) {
    // eglQueryString gives null when the EGL library has no client extensions to report.
    if (!list) return false;
    std::size_t n = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)); p += n)
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}

}  // namespace

// The display stays open for the life of the process: terminating it unloads
// the driver, whose own allocations then look leaked to the sanitizers.
GLContext::~GLContext() { destroy(); }

bool GLContext::openDisplay() {
    // destroy() leaves the display open, so later calls to create reuse it.
    if (display_ != EGL_NO_DISPLAY) return true;
    const char* clientExts = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (hasExtension(clientExts, "EGL_MESA_platform_surfaceless")) {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            // Stored only once initialised, so a failure here leaves display_ unset and the
            // default display is tried next.
            if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) display_ = d;
        }
    }
    if (display_ == EGL_NO_DISPLAY) {
        EGLDisplay d = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        if (d == EGL_NO_DISPLAY || !eglInitialize(d, nullptr, nullptr)) {
            std::fprintf(stderr, "offscreen: no EGL display\n");
            return false;
        }
        display_ = d;
    }
    // eglCreateContext makes a context for whichever API is bound on the calling thread.
    eglBindAPI(EGL_OPENGL_ES_API);
    // The colour sizes are minimums, at least 8 bits each, and the surface and renderable types
    // are bits that the config must include.
    const EGLint attrs[] = {EGL_SURFACE_TYPE,
                            EGL_PBUFFER_BIT,
                            EGL_RENDERABLE_TYPE,
                            EGL_OPENGL_ES2_BIT,
                            EGL_RED_SIZE,
                            8,
                            EGL_GREEN_SIZE,
                            8,
                            EGL_BLUE_SIZE,
                            8,
                            EGL_ALPHA_SIZE,
                            8,
                            EGL_NONE};
    EGLint count = 0;
    // eglChooseConfig can succeed with no match, so the count has to be checked as well.
    if (!eglChooseConfig(display_, attrs, &config_, 1, &count) || count < 1) {
        std::fprintf(stderr, "offscreen: no RGBA8 pbuffer config for GLES 2\n");
        return false;
    }
    return true;
}

// The old surface and context go first. The size is stored before anything can fail, so recreate()
// can try again with it.
bool GLContext::create(int width, int height) {
    destroy();
    width_ = width;
    height_ = height;
    if (!openDisplay()) return false;
    const EGLint surfaceAttrs[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config_, surfaceAttrs);
    if (surface_ == EGL_NO_SURFACE) {
        std::fprintf(stderr, "offscreen: cannot make a %dx%d pbuffer\n", width, height);
        return false;
    }
    // The version must be given, as EGL's default is a GLES 1 context.
    const EGLint contextAttrs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, contextAttrs);
    if (context_ == EGL_NO_CONTEXT) {
        std::fprintf(stderr, "offscreen: cannot make a GLES 2 context\n");
        // Gives back the surface already made, so that a failed create leaves neither half behind.
        destroy();
        return false;
    }
    return makeCurrent();
}

bool GLContext::makeCurrent() {
    if (!valid()) return false;
    return eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE;
}

// Returns RGBA bytes, top row first. When the context is not valid the buffer still has its full
// size, filled with zeros. The context must be current on the calling thread.
std::vector<uint8_t> GLContext::readPixels() const {
    std::vector<uint8_t> rows(std::size_t(width_) * height_ * 4);
    if (!valid()) return rows;
    // The game may have its own framebuffer bound. Framebuffer 0 is the pbuffer, and the earlier
    // binding is put back after the read.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<uint8_t> bottomUp(rows.size());
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    // GL gives the bottom row first, so rows are copied in reverse: with a height of 3, output row
    // 0 comes from row 2.
    std::size_t stride = std::size_t(width_) * 4;
    for (int y = 0; y < height_; ++y)
        std::memcpy(&rows[std::size_t(y) * stride], &bottomUp[std::size_t(height_ - 1 - y) * stride], stride);
    return rows;
}

void GLContext::destroy() {
    if (display_ == EGL_NO_DISPLAY) return;
    // Unbound first, because EGL puts off destroying a context or surface for as long as it is
    // current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    // Cleared so that a second destroy, such as the destructor's after an explicit one, does not
    // release them twice.
    context_ = EGL_NO_CONTEXT;
    surface_ = EGL_NO_SURFACE;
}

// Makes a new context of the same size that shares nothing with the old one, so textures, buffers
// and programs must be made again.
bool GLContext::recreate() { return create(width_, height_); }

}  // namespace offscreen
