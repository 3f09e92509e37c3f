// The full-screen background picture of a screen: centred in the window and
// scaled to fill it, so a window of another shape crops the edges evenly.
#pragma once

#include <string>

#include "engine/node/Layer.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

class KXBgLayer : public engine::Layer {
public:
    static KXBgLayer* layerWithFile(const std::string& file);
    static KXBgLayer* layerWithTexture(engine::Texture2D* texture);

    virtual bool initWithFile(const std::string& file);
    virtual bool initWithTexture(engine::Texture2D* texture);

    void setBackground(engine::Texture2D* texture);
    void setBackground(const std::string& file);
    engine::Texture2D* getBackgroundTexture() const;
    engine::Sprite* getBackgroundSprite() const { return background_; }

    const char* className() const override { return "KXBgLayer"; }

private:
    engine::Sprite* background_ = nullptr;  // a child
};
