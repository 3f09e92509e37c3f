// The drawing surface: two render textures and the dab sprites of the current
// brush. A finger's strokes become dabs rendered straight into the textures; the
// main texture keeps the drawing, the auxiliary one the inner part of the stroke
// under way (the highlighter's core, the two-colour pen's inside) until the
// finger lifts.
#pragma once

#include "doodle/Brush.h"
#include "engine/node/Layer.h"
#include "engine/node/Sprite.h"
#include "engine/render/RenderTexture.h"

namespace ZembraDraw {

class DrawPenCanvas : public engine::Sprite, public engine::StandardTouchDelegate {
public:
    // Pixels a point of the doodle's textures: the art's own density, so that
    // every copy of a doodle lands on whole pixels.
    static constexpr float kDensity = 2;

    static DrawPenCanvas* create(int width, int height) {
        return engine::create<DrawPenCanvas>(width, height);
    }
    using engine::Sprite::init;
    virtual bool init(int width, int height);

    virtual Brush* getBrush() const { return brush_.get(); }
    // Rebuilds the dab sprites for the brush's type.
    virtual void setBrush(Brush* brush);

    void ccTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void ccTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void ccTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    virtual engine::Sprite* getBrushSprite1() const { return brushSprite1_.get(); }
    virtual void setBrushSprite1(engine::Sprite* s) { brushSprite1_ = s; }
    virtual engine::Sprite* getBrushSprite2() const { return brushSprite2_.get(); }
    virtual void setBrushSprite2(engine::Sprite* s) { brushSprite2_ = s; }
    virtual engine::Sprite* getBrushSprite3() const { return brushSprite3_.get(); }
    virtual void setBrushSprite3(engine::Sprite* s) { brushSprite3_ = s; }
    virtual engine::RenderTexture* getRenderTexture() const { return renderTexture_; }
    virtual void setRenderTexture(engine::RenderTexture* t) { renderTexture_ = t; }
    virtual engine::RenderTexture* getAuxRenderTexture() const { return auxRenderTexture_; }
    virtual void setAuxRenderTexture(engine::RenderTexture* t) { auxRenderTexture_ = t; }

    // Paints the node once into the main texture, centred; null does nothing.
    void setStartNode(engine::Node* node);
    void clear(float r, float g, float b, float a);
    // Lays dabs of the sprite from `from` towards `to` into the open texture.
    void drawLine(engine::Vec2 from, engine::Vec2 to, engine::Sprite* sprite, int step, bool rotate);
    void touchBeganAtPoint(engine::Vec2 p);
    void touchMovedAtPoint(engine::Vec2 from, engine::Vec2 to);

    const char* className() const override { return "DrawPenCanvas"; }

private:
    void dab(engine::Sprite* sprite, engine::Vec2 p);
    engine::Sprite* brushSprite(const char* file, engine::Color3B color, float scale);

    engine::Ref<Brush> brush_;
    engine::Ref<engine::Sprite> brushSprite1_, brushSprite2_, brushSprite3_;
    engine::RenderTexture* renderTexture_ = nullptr;     // child
    engine::RenderTexture* auxRenderTexture_ = nullptr;  // child
    engine::Vec2 lastPoint_;
};

}  // namespace ZembraDraw
