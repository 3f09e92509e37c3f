// The batching quad renderer over OpenGL ES 2.0. Consecutive quads with one
// texture and blend go out in one draw call. Colours are premultiplied.
#pragma once

#include <GLES2/gl2.h>

#include <cstddef>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Types.h"

namespace engine {

class Texture2D;

struct BlendFunc {
    GLenum src = GL_ONE;
    GLenum dst = GL_ONE_MINUS_SRC_ALPHA;
    constexpr bool operator==(const BlendFunc&) const = default;
    // For premultiplied pictures (every picture the engine loads).
    static constexpr BlendFunc premultiplied() { return {GL_ONE, GL_ONE_MINUS_SRC_ALPHA}; }
    static constexpr BlendFunc straight() { return {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}; }
    static constexpr BlendFunc additive() { return {GL_SRC_ALPHA, GL_ONE}; }
};

struct Vertex {
    Vec2 pos;       // world points
    Color4B color;  // premultiplied
    float u = 0, v = 0;
};

// Corners in the order bottom-left, bottom-right, top-left, top-right.
struct Quad {
    Vertex bl, br, tl, tr;
};

// Premultiplies a node colour by its opacity for the vertices.
inline Color4B premultipliedColor(Color3B c, uint8_t opacity) {
    return {uint8_t(c.r * opacity / 255), uint8_t(c.g * opacity / 255), uint8_t(c.b * opacity / 255),
            opacity};
}

class Renderer {
public:
    Renderer();
    ~Renderer();

    // The renderer whose GL objects live in the current context (the last one
    // set up with initGL); render textures draw through it.
    static Renderer* active();

    // Creates the GL objects; called again after the context is made anew.
    void initGL();
    // Drops GL names without deleting them (the old context is gone).
    void forgetGL();

    // Starts a frame on the default framebuffer of pixelW x pixelH showing the
    // design area (0, 0)-(pointW, pointH).
    void beginFrame(int pixelW, int pixelH, Size points, Color4F clear);
    void endFrame();

    // Renders into a framebuffer (render textures). Nested targets stack.
    void pushTarget(GLuint framebuffer, int pixelW, int pixelH, Size points);
    void popTarget();

    // A null texture draws a flat colour.
    void drawQuads(Texture2D* texture, const Quad* quads, std::size_t n, BlendFunc blend);
    void drawQuad(Texture2D* texture, const Quad& q, BlendFunc blend) { drawQuads(texture, &q, 1, blend); }

    // Clips drawing to a rectangle in world points; nests by intersection.
    void pushScissor(const Rect& world);
    void popScissor();

    // Sends the batch under way to GL.
    void flush();

    // Draw calls issued since beginFrame.
    unsigned drawCalls() const { return drawCalls_; }
    // The rectangle of world points that the current target shows.
    Rect viewRect() const;

private:
    struct Target {
        GLuint framebuffer;
        int pixelW, pixelH;
        Size points;
        std::vector<Rect> scissors;  // the scissors of the target below, while this one is on top
    };
    void applyTarget(const Target& t);
    void applyScissor();
    bool culled(const Quad& q, BlendFunc blend) const;

    GLuint program_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0;
    GLint locMatrix_ = -1, locTexture_ = -1;
    std::vector<Vertex> vertices_;
    Texture2D* batchTexture_ = nullptr;
    BlendFunc batchBlend_;
    std::vector<Target> targets_;
    std::vector<Rect> scissors_;
    unsigned drawCalls_ = 0;
    // What was bound when a target was pushed outside a frame, restored at the last pop.
    GLint outerFramebuffer_ = 0, outerViewport_[4] = {0, 0, 0, 0};
};

}  // namespace engine
