// A title that looks like a sticker: any sprite (in practice a label) over a
// solid outline of its own shape, with a drop shadow under both. Outline and
// shadow are rendered into textures when a setting changes, so drawing the
// sticker costs three quads.
#pragma once

#include "engine/node/Sprite.h"
#include "engine/render/RenderTexture.h"

namespace ZembraDraw {

class QMSticker : public engine::Sprite {
public:
    static QMSticker* create(engine::Sprite* sprite, float borderWidth, engine::Color4F borderColor,
                             engine::Size shadowOffset, engine::Color4F shadowColor) {
        return engine::create<QMSticker>(sprite, borderWidth, borderColor, shadowOffset, shadowColor);
    }
    bool init(engine::Sprite* sprite, float borderWidth, engine::Color4F borderColor,
              engine::Size shadowOffset, engine::Color4F shadowColor) {
        return initWithSprite(sprite, borderWidth, borderColor, shadowOffset, shadowColor);
    }
    using engine::Sprite::init;
    virtual bool initWithSprite(engine::Sprite* sprite, float borderWidth, engine::Color4F borderColor,
                                engine::Size shadowOffset, engine::Color4F shadowColor);

    virtual engine::Sprite* getSprite() const { return sprite_.get(); }
    // Rebuilds also for the same sprite (its content may have changed).
    virtual void setSprite(engine::Sprite* sprite);
    virtual float getBorderWidth() const { return borderWidth_; }
    virtual void setBorderWidth(float w);
    virtual engine::Color4F getBorderColor() const { return borderColor_; }
    virtual void setBorderColor(engine::Color4F c);
    virtual engine::Size getShadowOffset() const { return shadowOffset_; }
    virtual void setShadowOffset(engine::Size o);
    virtual engine::Color4F getShadowColor() const { return shadowColor_; }
    virtual void setShadowColor(engine::Color4F c);
    // Tints the sticker, its sprite, the outline and the shadow.
    void setColor(engine::Color3B c) override;

    engine::RenderTexture* getBorderRenderTexture() const { return border_.get(); }
    void setBorderRenderTexture(engine::RenderTexture* t);
    engine::RenderTexture* getShadowRenderTexture() const { return shadow_.get(); }
    void setShadowRenderTexture(engine::RenderTexture* t);
    // Rebuilds outline, shadow, size and layout.
    void reload();

    const char* className() const override { return "QMSticker"; }

private:
    engine::Ref<engine::Sprite> sprite_;
    float borderWidth_ = 0;
    engine::Color4F borderColor_;
    engine::Size shadowOffset_;
    engine::Color4F shadowColor_;
    engine::Ref<engine::RenderTexture> border_, shadow_;
};

}  // namespace ZembraDraw
