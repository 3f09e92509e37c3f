// The bitmap-font label: parsing the font description and laying out one quad
// per character.
#include "engine/text/LabelBMFont.h"

#include <sstream>

#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// key=value pairs of one line; quoted values lose their quotes.
std::map<std::string, std::string> fields(const std::string& line) {
    std::map<std::string, std::string> out;
    // The tag before the first space is skipped, so a line without a space gives an empty map.
    std::size_t i = line.find(' ');
    while (i != std::string::npos && i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        std::size_t eq = line.find('=', i);
        if (eq == std::string::npos) break;
        std::string key = line.substr(i, eq - i);
        std::size_t v = eq + 1, end;
        std::string value;
        // A quoted value may hold spaces: file="my page.png" gives my page.png. With no closing
        // quote the value runs to the end of the line, and stepping past the quote then puts the
        // index beyond the line, which ends the loop.
        if (v < line.size() && line[v] == '"') {
            end = line.find('"', v + 1);
            if (end == std::string::npos) end = line.size();
            value = line.substr(v + 1, end - v - 1);
            ++end;
        } else {
            end = line.find(' ', v);
            if (end == std::string::npos) end = line.size();
            value = line.substr(v, end - v);
        }
        out[key] = value;
        i = end;
    }
    return out;
}

// A missing key and a value that is not a number both read as 0, so optional fields need no test
// by the caller.
int num(const std::map<std::string, std::string>& f, const char* key) {
    auto it = f.find(key);
    return it == f.end() ? 0 : std::atoi(it->second.c_str());
}

std::shared_ptr<const BMFontData> loadFont(const std::string& name) {
    // Descriptions are shared by every label that uses them.
    static std::map<std::string, std::shared_ptr<const BMFontData>> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    std::string text = FileUtils::get()->getStringFromFile(name);
    auto data = std::make_shared<BMFontData>();
    // A failed load is not cached, so the next label that names this font reads the file again.
    if (text.empty() || !data->parse(text)) return nullptr;
    cache[name] = data;
    return data;
}

// The slash is kept so that a file name can be appended directly: "fonts/a.fnt" gives "fonts/",
// and "a.fnt" gives an empty string.
std::string directoryOf(const std::string& name) {
    std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

}  // namespace

// The first word of each line picks what is read from it, and lines with other tags are passed
// over. Entries are added to what the maps already hold, so loadFont parses into a fresh object.
bool BMFontData::parse(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    bool common = false;
    while (std::getline(in, line)) {
        // getline leaves the carriage return of a Windows line ending, which would otherwise
        // become part of an unquoted page name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string tag = line.substr(0, line.find(' '));
        auto f = fields(line);
        if (tag == "common") {
            lineHeight = num(f, "lineHeight");
            base = num(f, "base");
            common = true;
        } else if (tag == "page") {
            if (num(f, "id") == 0) pageFile = f["file"];
        } else if (tag == "char") {
            BMFontGlyph g{num(f, "x"),       num(f, "y"),       num(f, "width"),   num(f, "height"),
                          num(f, "xoffset"), num(f, "yoffset"), num(f, "xadvance")};
            glyphs[char32_t(num(f, "id"))] = g;
        } else if (tag == "kerning") {
            // The pair is keyed left character first, the order in which layout looks it up.
            kerning[{char32_t(num(f, "first")), char32_t(num(f, "second"))}] = num(f, "amount");
        }
    }
    return common && !pageFile.empty();
}

// The steps depend on each other: the page name comes from the description, and layout reads both
// font_ and texture_ without a test. A label whose init failed must therefore not be laid out.
bool LabelBMFont::init(const std::string& text, const std::string& fntFile, float width,
                       TextAlignment alignment) {
    if (!Node::init()) return false;
    font_ = loadFont(fntFile);
    if (!font_) return false;
    texture_ = TextureCache::get()->addImage(directoryOf(fntFile) + font_->pageFile);
    if (!texture_) return false;
    fntFile_ = fntFile;
    text_ = text;
    width_ = width;
    alignment_ = alignment;
    setAnchorPoint({0.5f, 0.5f});
    layout();
    return true;
}

void LabelBMFont::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layout();
}

void LabelBMFont::setAlignment(TextAlignment a) {
    alignment_ = a;
    layout();
}

// Rebuilds every quad in two passes: first the text is broken into lines and measured, then each
// line is placed. Sums are kept in the page picture's pixels and divided by the density only for
// sizes and positions in points.
void LabelBMFont::layout() {
    quads_.clear();
    const float d = texture_->density();
    const float texW = float(texture_->pixelsWide()), texH = float(texture_->pixelsHigh());
    const BMFontData& f = *font_;

    // Lines of code points, wrapped at spaces when a width is set.
    struct Line {
        std::u32string chars;
        int width = 0;  // pixels
    };
    // Must add up the same amounts as the pen below, or centred and right-aligned lines would
    // shift. A character without a glyph counts 0, though its kerning still counts.
    auto advanceOf = [&](char32_t prev, char32_t c) {
        auto g = f.glyphs.find(c);
        int a = g == f.glyphs.end() ? 0 : g->second.xAdvance;
        auto k = f.kerning.find({prev, c});
        return a + (k == f.kerning.end() ? 0 : k->second);
    };
    auto measure = [&](const std::u32string& s) {
        int w = 0;
        char32_t prev = 0;
        for (char32_t c : s) w += advanceOf(prev, c), prev = c;
        return w;
    };
    const int maxW = int(width_ * d);
    std::vector<Line> lines(1);
    for (char32_t c : decodeUtf8(text_)) {
        if (c == U'\n') {
            lines.emplace_back();
            continue;
        }
        Line& l = lines.back();
        l.chars.push_back(c);
        // The whole line is measured again after each character. The size test leaves a single
        // character wider than the limit on its line, as moving it would only leave an empty line
        // behind.
        if (maxW > 0 && measure(l.chars) > maxW && l.chars.size() > 1) {
            std::size_t space = l.chars.rfind(U' ');
            Line next;
            // With 10 pixels a character and a limit of 50, "aaa bb" measures 60: the space is at
            // index 3, so "aaa" stays, "bb" starts the next line and the space is dropped.
            if (space != std::u32string::npos) {
                next.chars = l.chars.substr(space + 1);
                l.chars.resize(space);
            } else {
                // A word with no space before it is split, and only the character that overflowed
                // moves down.
                next.chars = l.chars.substr(l.chars.size() - 1);
                l.chars.pop_back();
            }
            // This may move the vector's storage, so l must not be used after it.
            lines.push_back(next);
        }
    }
    int widest = 0;
    for (Line& l : lines) widest = std::max(widest, l.width = measure(l.chars));
    // A set width is the box even when the lines are narrower, so alignment works against that
    // width and not the widest line.
    const int boxW = maxW > 0 ? maxW : widest;
    // There is at least one line, so an empty text still has the height of one.
    const int totalH = f.lineHeight * int(lines.size());
    setContentSize({boxW / d, totalH / d});

    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        int pen = 0;
        if (alignment_ == TextAlignment::Center)
            pen = (boxW - l.width) / 2;
        else if (alignment_ == TextAlignment::Right)
            pen = boxW - l.width;
        // With a line height of 20 and two lines, the tops are at 40 and 20.
        const int top = totalH - int(li) * f.lineHeight;  // pixels, y up
        char32_t prev = 0;
        for (char32_t c : l.chars) {
            auto k = f.kerning.find({prev, c});
            if (k != f.kerning.end()) pen += k->second;
            prev = c;
            auto it = f.glyphs.find(c);
            if (it == f.glyphs.end()) continue;
            const BMFontGlyph& g = it->second;
            // A glyph without area, such as a space, needs no quad but still moves the pen.
            if (g.width > 0 && g.height > 0) {
                float x0 = (pen + g.xOffset) / d, x1 = x0 + g.width / d;
                // With top 40, yOffset 4, height 20 and density 2, y1 is 18 and y0 is 8.
                float y1 = (top - g.yOffset) / d, y0 = y1 - g.height / d;
                float u0 = g.x / texW, u1 = (g.x + g.width) / texW;
                float v0 = g.y / texH, v1 = (g.y + g.height) / texH;  // rows from the top
                Quad q;
                // Picture rows run down while y runs up, so the bottom corners take v1, the larger
                // row.
                q.bl = {{x0, y0}, {}, u0, v1};
                q.br = {{x1, y0}, {}, u1, v1};
                q.tl = {{x0, y1}, {}, u0, v0};
                q.tr = {{x1, y1}, {}, u1, v0};
                quads_.push_back(q);
            }
            pen += g.xAdvance;
        }
    }
}

void LabelBMFont::draw(Renderer& r, const AffineTransform& world) {
    if (quads_.empty() || opacity_ == 0) return;
    const Color4B c = premultipliedColor(color_, opacity_);
    // A copy is transformed, so quads_ stay in the label's space and can be drawn again under
    // another transform or colour without a new layout.
    std::vector<Quad> out(quads_);
    for (Quad& q : out) {
        for (Vertex* v : {&q.bl, &q.br, &q.tl, &q.tr}) {
            v->pos = world.apply(v->pos);
            v->color = c;
        }
    }
    r.drawQuads(texture_, out.data(), out.size(), blend_);
}

void LabelBMFont::inspect(NodeInfo& info) const {
    info.text = text_;
    info.picture = fntFile_;
    info.colored = true;
}

}  // namespace engine
