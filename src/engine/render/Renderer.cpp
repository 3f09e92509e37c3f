// The batching quad renderer: one shader, one dynamic vertex buffer and a fixed
// index buffer. Quads collect until the texture or the blend changes, a target
// or scissor changes, or the buffer is full.
#include "engine/render/Renderer.h"

#include <cmath>
#include <cstdio>

#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Four vertices a quad, indexed by unsigned shorts.
constexpr std::size_t kMaxQuads = 8192;

// Positions arrive already in world points, so one matrix serves the whole batch, whatever nodes
// its quads came from.
const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_matrix;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_matrix * vec4(a_position, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

// Colour and texel are both premultiplied, and so is their product; scaling by alpha again here
// would darken translucent edges.
const char* kFragmentShader = R"(
precision mediump float;
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)";

// Fixed slots, tied to the shader's names in initGL(), let flush() set up the attributes without
// asking GL for their places.
enum Attribute : GLuint { kPosition = 0, kColor = 1, kTexCoord = 2 };

GLuint compile(GLenum type, const char* source) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[512] = {};
        glGetShaderInfoLog(s, sizeof info, nullptr, info);
        std::fprintf(stderr, "renderer: shader does not compile: %s\n", info);
    }
    return s;
}

// Set by initGL() and cleared when that renderer is destroyed; null until then, so users of
// active() have to check.
Renderer* gActive = nullptr;

}  // namespace

// A batch never grows past this, so adding quads does not reallocate.
Renderer::Renderer() { vertices_.reserve(kMaxQuads * 4); }

Renderer::~Renderer() {
    if (gActive == this) gActive = nullptr;
}

Renderer* Renderer::active() { return gActive; }

void Renderer::initGL() {
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // Attribute slots take effect at linking, so these calls must come before glLinkProgram.
    glBindAttribLocation(program_, kPosition, "a_position");
    glBindAttribLocation(program_, kColor, "a_color");
    glBindAttribLocation(program_, kTexCoord, "a_texCoord");
    glLinkProgram(program_);
    // The shaders stay attached, so GL only marks them here and frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    locMatrix_ = glGetUniformLocation(program_, "u_matrix");
    locTexture_ = glGetUniformLocation(program_, "u_texture");

    std::vector<GLushort> indices(kMaxQuads * 6);
    for (std::size_t i = 0; i < kMaxQuads; ++i) {
        // The highest index is 8191 * 4 + 3 = 32767, which fits an unsigned short; raising
        // kMaxQuads beyond 16384 would wrap it.
        GLushort v = GLushort(i * 4);
        // bl, br, tl and tl, br, tr
        GLushort q[6] = {
            v, GLushort(v + 1), GLushort(v + 2), GLushort(v + 2), GLushort(v + 1), GLushort(v + 3)};
        std::copy(q, q + 6, &indices[i * 6]);
    }
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Takes room for a full batch without filling it; flush() writes into the front. The size must
    // keep up with the limit in drawQuads().
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(kMaxQuads * 4 * sizeof(Vertex)), nullptr, GL_DYNAMIC_DRAW);

    // A single white texel multiplies by one, so flat colours go through the same shader as
    // pictures.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);

    vertices_.clear();
    batchTexture_ = nullptr;
    gActive = this;
}

// With program_ at 0, drawQuads() and flush() do nothing until initGL() runs again, so no stale
// name reaches GL.
void Renderer::forgetGL() {
    program_ = vbo_ = ibo_ = white_ = 0;
    locMatrix_ = locTexture_ = -1;
    vertices_.clear();
    batchTexture_ = nullptr;
    targets_.clear();
    scissors_.clear();
}

void Renderer::beginFrame(int pixelW, int pixelH, Size points, Color4F clear) {
    drawCalls_ = 0;
    // Quads left over from outside a frame are dropped, not drawn into this one.
    vertices_.clear();
    targets_.clear();
    scissors_.clear();
    // The screen's framebuffer need not be number 0, so whichever is bound at the start of the
    // frame is taken as the bottom target.
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    targets_.push_back({GLuint(framebuffer), pixelW, pixelH, points, {}});
    // Must precede the clear: glClear obeys the scissor, and this switches it off, as the stack
    // was just emptied.
    applyTarget(targets_.back());
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::endFrame() {
    // Comes before the targets are dropped, since flush() builds its matrix from the top one.
    flush();
    scissors_.clear();
    applyScissor();
    targets_.clear();
}

void Renderer::pushTarget(GLuint framebuffer, int pixelW, int pixelH, Size points) {
    // The queued quads belong to the target below and need its framebuffer and matrix.
    flush();
    // Outside a frame there is no target below to go back to, so GL's own binding and viewport are
    // noted for the last popTarget().
    if (targets_.empty()) {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &outerFramebuffer_);
        glGetIntegerv(GL_VIEWPORT, outerViewport_);
    }
    // A target starts unclipped; the scissors below come back when it is popped.
    targets_.push_back({framebuffer, pixelW, pixelH, points, std::move(scissors_)});
    // A moved-from vector has no promised contents, so it is emptied explicitly.
    scissors_.clear();
    applyTarget(targets_.back());
}

void Renderer::popTarget() {
    if (targets_.empty()) return;
    // Sent while this target is still on top and bound; after the pop they would land in the one
    // below.
    flush();
    scissors_ = std::move(targets_.back().scissors);
    targets_.pop_back();
    if (targets_.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(outerFramebuffer_));
        glViewport(outerViewport_[0], outerViewport_[1], outerViewport_[2], outerViewport_[3]);
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    applyTarget(targets_.back());
}

void Renderer::applyTarget(const Target& t) {
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glViewport(0, 0, t.pixelW, t.pixelH);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // applyScissor() scales by the top of the stack, so t must already be there when this is
    // called.
    applyScissor();
}

void Renderer::applyScissor() {
    if (scissors_.empty() || targets_.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Target& t = targets_.back();
    // Pixels per point: 480 points shown on 960 pixels give 2, so a clip from 10 to 50 becomes 20
    // to 100.
    float sx = t.points.width > 0 ? t.pixelW / t.points.width : 1;
    float sy = t.points.height > 0 ? t.pixelH / t.points.height : 1;
    const Rect& r = scissors_.back();
    // Rounding edges instead of widths lets neighbours meet without a gap: at scale 1.5, spans 0-3
    // and 3-6 become 0-5 and 5-9.
    GLint x0 = GLint(std::lround(r.minX() * sx)), y0 = GLint(std::lround(r.minY() * sy));
    GLint x1 = GLint(std::lround(r.maxX() * sx)), y1 = GLint(std::lround(r.maxY() * sy));
    glEnable(GL_SCISSOR_TEST);
    // GL rejects a negative size and would keep the old scissor, hence the floor at 0.
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void Renderer::pushScissor(const Rect& world) {
    flush();
    Rect r = world;
    if (!scissors_.empty()) {
        const Rect& o = scissors_.back();
        float x0 = std::max(r.minX(), o.minX()), y0 = std::max(r.minY(), o.minY());
        float x1 = std::min(r.maxX(), o.maxX()), y1 = std::min(r.maxY(), o.maxY());
        // Spans 0-100 and 80-150 leave 80-100. Rectangles that don't meet leave a size of 0, which
        // clips everything.
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    // Each entry is already cut by those under it, so the top alone is the full clip and popping
    // it restores the outer one.
    scissors_.push_back(r);
    applyScissor();
}

void Renderer::popScissor() {
    if (scissors_.empty()) return;
    flush();
    scissors_.pop_back();
    applyScissor();
}

Rect Renderer::viewRect() const {
    // Without a target the visible area is unknown, so a huge rectangle stands in and practically
    // nothing is culled by position.
    if (targets_.empty()) return {-1e9f, -1e9f, 2e9f, 2e9f};
    return {0, 0, targets_.back().points.width, targets_.back().points.height};
}

bool Renderer::culled(const Quad& q, BlendFunc blend) const {
    // A transparent source leaves the target as it was only under these
    // destination factors; under the others it still writes.
    if (q.bl.color.a == 0 && q.br.color.a == 0 && q.tl.color.a == 0 && q.tr.color.a == 0 &&
        (blend.dst == GL_ONE || blend.dst == GL_ONE_MINUS_SRC_ALPHA)) {
        auto dark = [](Color4B c) { return c.r == 0 && c.g == 0 && c.b == 0; };
        // Alpha 0 alone is not enough: under GL_ONE a colour of (50, 0, 0, 0) still adds red.
        // Either the source factor cancels the colour, or all four corners must be black, since
        // colours blend between them.
        bool silent = blend.src == GL_SRC_ALPHA || blend.src == GL_ZERO ||
                      (dark(q.bl.color) && dark(q.br.color) && dark(q.tl.color) && dark(q.tr.color));
        if (silent) return true;
    }
    // Tests the box around the corners, so a rotated quad just off a corner of the view may still
    // be drawn, but a visible one is not dropped.
    float x0 = std::min({q.bl.pos.x, q.br.pos.x, q.tl.pos.x, q.tr.pos.x});
    float x1 = std::max({q.bl.pos.x, q.br.pos.x, q.tl.pos.x, q.tr.pos.x});
    float y0 = std::min({q.bl.pos.y, q.br.pos.y, q.tl.pos.y, q.tr.pos.y});
    float y1 = std::max({q.bl.pos.y, q.br.pos.y, q.tl.pos.y, q.tr.pos.y});
    Rect view = viewRect();
    if (!scissors_.empty()) {
        const Rect& s = scissors_.back();
        view = {std::max(view.minX(), s.minX()), std::max(view.minY(), s.minY()),
                std::min(view.maxX(), s.maxX()) - std::max(view.minX(), s.minX()),
                std::min(view.maxY(), s.maxY()) - std::max(view.minY(), s.minY())};
    }
    return x1 <= view.minX() || x0 >= view.maxX() || y1 <= view.minY() || y0 >= view.maxY();
}

void Renderer::drawQuads(Texture2D* texture, const Quad* quads, std::size_t n, BlendFunc blend) {
    if (!program_) return;
    for (std::size_t i = 0; i < n; ++i) {
        const Quad& q = quads[i];
        // Skipped before the batch is compared, so an unseen quad with another texture does not
        // split a batch.
        if (culled(q, blend)) continue;
        // Must run before batchTexture_ and batchBlend_ change below, since flush() draws the
        // queued quads with them.
        if (!vertices_.empty() && (texture != batchTexture_ || !(blend == batchBlend_))) flush();
        if (vertices_.size() >= kMaxQuads * 4) flush();
        // Kept as a bare pointer and read again in flush(), so the texture has to live until the
        // batch is sent.
        batchTexture_ = texture;
        batchBlend_ = blend;
        vertices_.push_back(q.bl);
        vertices_.push_back(q.br);
        vertices_.push_back(q.tl);
        vertices_.push_back(q.tr);
    }
}

void Renderer::flush() {
    if (vertices_.empty() || !program_) return;
    Size points = targets_.empty() ? Size{1, 1} : targets_.back().points;
    float w = points.width > 0 ? points.width : 1, h = points.height > 0 ? points.height : 1;
    // Column by column, this maps points to GL's -1 to 1, with the origin at the lower left: at a
    // width of 480, x = 0 gives -1, 240 gives 0 and 480 gives 1.
    const GLfloat matrix[16] = {2 / w, 0, 0, 0, 0, 2 / h, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};

    glUseProgram(program_);
    glUniformMatrix4fv(locMatrix_, 1, GL_FALSE, matrix);
    glUniform1i(locTexture_, 0);
    glActiveTexture(GL_TEXTURE0);
    // The name is looked up only now; a null texture, or one without a GL name, falls back to the
    // white texel.
    GLuint name = batchTexture_ && batchTexture_->name() ? batchTexture_->name() : white_;
    glBindTexture(GL_TEXTURE_2D, name);
    glEnable(GL_BLEND);
    glBlendFunc(batchBlend_.src, batchBlend_.dst);

    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data());
    glEnableVertexAttribArray(kPosition);
    glEnableVertexAttribArray(kColor);
    glEnableVertexAttribArray(kTexCoord);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, pos)));
    // GL_TRUE scales the bytes 0-255 to 0-1 for the shader.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    // Six indices for every four vertices: 8 vertices are 2 quads, so 12 indices, read from the
    // start of the bound index buffer.
    glDrawElements(GL_TRIANGLES, GLsizei(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
    vertices_.clear();
}

}  // namespace engine
