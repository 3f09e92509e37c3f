// The text label: rasterises its text into a texture whenever the text or the
// style changes, and again after the GL context is lost.
#include "engine/text/Label.h"

namespace engine {

bool Label::init(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                 TextAlignment h, VerticalTextAlignment v) {
    if (!Sprite::init()) return false;
    text_ = text;
    style_.fontName = fontName;
    style_.fontSize = fontSize;
    style_.dimensions = dimensions;
    style_.hAlign = h;
    style_.vAlign = v;
    rebuild();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    rebuild();
}

void Label::setFontName(const std::string& name) {
    if (name == style_.fontName) return;
    style_.fontName = name;
    rebuild();
}

void Label::setFontSize(float size) {
    if (size == style_.fontSize) return;
    style_.fontSize = size;
    rebuild();
}

void Label::inspect(NodeInfo& info) const {
    info.text = text_;
    info.colored = true;
}

void Label::rebuild() {
    ++renders_;
    TextBitmap bm = rasterizeText(text_, style_);
    if (bm.empty()) {
        Sprite::setTexture(nullptr);
        setTextureRect(Rect(0, 0, 0, 0));
        setContentSize(style_.dimensions);
        return;
    }
    auto* tex = new Texture2D();
    tex->autorelease();
    tex->initWithRGBA(bm.width, bm.height, bm.rgba.data(), style_.density);
    // The reloader draws the same text again; it holds no pointer to the label,
    // which may be gone before the texture.
    tex->setReloader([text = text_, style = style_](Texture2D& t) {
        TextBitmap again = rasterizeText(text, style);
        if (again.width != t.pixelsWide() || again.height != t.pixelsHigh()) return false;
        t.upload(again.rgba.data());
        return true;
    });
    Sprite::setTexture(tex);
    Size points = tex->contentSize();
    setTextureRect(Rect(0, 0, points.width, points.height));
    setContentSize(points);
}

}  // namespace engine
