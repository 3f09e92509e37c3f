// A label drawn from a bitmap font: a text ".fnt" description (info, common,
// page, char and optional kerning lines) and its page picture, one quad per
// character, all in one draw call.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/node/Node.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/text/LabelProtocol.h"
#include "engine/text/TextRaster.h"

namespace engine {

// A parsed font description; sizes in the page picture's pixels.
struct BMFontGlyph {
    int x = 0, y = 0, width = 0, height = 0;
    int xOffset = 0, yOffset = 0, xAdvance = 0;
};
struct BMFontData {
    int lineHeight = 0, base = 0;
    std::string pageFile;  // as written, relative to the description
    std::map<char32_t, BMFontGlyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, int> kerning;
    // False when the text has no common line or no page.
    bool parse(const std::string& text);
};

class LabelBMFont : public Node, public LabelProtocol {
public:
    // Null when the description or its page cannot be loaded. A width above
    // zero wraps lines at spaces.
    static LabelBMFont* create(const std::string& text, const std::string& fntFile, float width = 0,
                               TextAlignment alignment = TextAlignment::Left) {
        return engine::create<LabelBMFont>(text, fntFile, width, alignment);
    }
    using Node::init;
    bool init(const std::string& text, const std::string& fntFile, float width, TextAlignment alignment);

    void setString(const std::string& text) override;
    const std::string& getString() const override { return text_; }
    void setAlignment(TextAlignment a);
    Texture2D* getTexture() const { return texture_.get(); }
    // The laid-out character quads, in the label's space.
    const std::vector<Quad>& quads() const { return quads_; }

    void draw(Renderer& r, const AffineTransform& world) override;
    void inspect(NodeInfo& info) const override;
    const char* className() const override { return "LabelBMFont"; }

private:
    void layout();

    std::string text_, fntFile_;
    std::shared_ptr<const BMFontData> font_;
    Ref<Texture2D> texture_;
    float width_ = 0;
    TextAlignment alignment_ = TextAlignment::Left;
    std::vector<Quad> quads_;
    BlendFunc blend_ = BlendFunc::premultiplied();
};

}  // namespace engine
