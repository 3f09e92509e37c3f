// A text label: the text rasterised in a named font into a texture, white
// glyphs tinted by the node colour, at two pixels per point.
#pragma once

#include <string>

#include "engine/node/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/text/LabelProtocol.h"
#include "engine/text/TextRaster.h"

namespace engine {

class Label : public Sprite, public LabelProtocol {
public:
    static Label* create(const std::string& text, const std::string& fontName, float fontSize) {
        return engine::create<Label>(text, fontName, fontSize, Size{}, TextAlignment::Center,
                                     VerticalTextAlignment::Top);
    }
    static Label* create(const std::string& text, const std::string& fontName, float fontSize,
                         Size dimensions, TextAlignment h,
                         VerticalTextAlignment v = VerticalTextAlignment::Top) {
        return engine::create<Label>(text, fontName, fontSize, dimensions, h, v);
    }
    using Sprite::init;
    bool init(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
              TextAlignment h, VerticalTextAlignment v);

    // The same text again does not rebuild the texture.
    void setString(const std::string& text) override;
    const std::string& getString() const override { return text_; }
    void setFontName(const std::string& name);
    void setFontSize(float size);

    // How many times the texture was made (for tests and tools).
    unsigned renderCount() const { return renders_; }
    void inspect(NodeInfo& info) const override;
    const char* className() const override { return "Label"; }

private:
    void rebuild();
    std::string text_;
    TextStyle style_;
    unsigned renders_ = 0;
};

}  // namespace engine
