// A picture with a localised caption that fades in and out.
#pragma once

#include <string>

#include "engine/node/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {
class Label;
}

class WVMessageSprite : public engine::Sprite {
public:
    static constexpr float kFadeTime = 0.3f;
    static WVMessageSprite* spriteWithImageAndText(const std::string& image, const std::string& textKey);
    void initWithText(const std::string& textKey);
    void setText(const std::string& textKey);
    void fadeIn();
    void fadeOut();
    engine::Label* getLabel() const { return label_; }
    const char* className() const override { return "WVMessageSprite"; }

private:
    engine::Label* label_ = nullptr;  // a child
};
