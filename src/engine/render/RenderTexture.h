// A texture that the game draws into: a node, centred on its position, that shows
// what was drawn. Drawing goes in the texture's own points, origin lower left.
#pragma once

#include "engine/node/Node.h"
#include "engine/node/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace engine {

class RenderTexture : public Node {
public:
    // width x height points, density pixels a point.
    static RenderTexture* create(int width, int height, float density = 1) {
        return engine::create<RenderTexture>(width, height, density);
    }
    ~RenderTexture() override;
    bool init(int width, int height, float density);

    // Opens the texture for drawing: nodes visited with the renderer until end()
    // land in it.
    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void end();
    void clear(float r, float g, float b, float a);
    // The renderer to visit nodes with while the texture is open.
    Renderer& renderer() const { return *Renderer::active(); }

    Sprite* getSprite() const { return sprite_.get(); }
    Texture2D* getTexture() const { return texture_.get(); }

    // The content as a picture, rows from the top, premultiplied.
    Image* newImage();
    bool saveToFile(const std::string& path, bool withAlpha = true);

    const char* className() const override { return "RenderTexture"; }

private:
    bool ensureFramebuffer();

    Ref<Texture2D> texture_;
    Ref<Sprite> sprite_;
    GLuint framebuffer_ = 0;
    unsigned generation_ = 0;
    int opened_ = 0;
};

}  // namespace engine
