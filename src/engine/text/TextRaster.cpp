// Text layout and rasterising with FreeType.
#include "engine/text/TextRaster.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <map>

#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// Absolute paths as they stand, anything else in the asset folder.
std::string defaultResolve(const std::string& name) {
    FileUtils* files = FileUtils::get();
    if (!name.empty() && name.front() == '/') return files->isFileExist(name) ? name : std::string();
    return files->fullPathForFilename(name);
}

// Owns the FreeType library and every face opened from it. Callers borrow the face pointers, which
// are dead after closeFaces.
struct Faces {
    FT_Library lib = nullptr;
    std::map<std::string, FT_Face> open;  // by path; null when it failed
    fonts::Resolver resolver = defaultResolve;

    Faces() { FT_Init_FreeType(&lib); }
    ~Faces() {
        // Faces go before the library, because FT_Done_FreeType destroys the faces it still has.
        closeFaces();
        if (lib) FT_Done_FreeType(lib);
    }
    void closeFaces() {
        for (auto& [path, face] : open)
            if (face) FT_Done_Face(face);
        open.clear();
    }
    FT_Face face(const std::string& path) {
        if (path.empty() || !lib) return nullptr;
        auto it = open.find(path);
        if (it != open.end()) return it->second;
        FT_Face f = nullptr;
        if (FT_New_Face(lib, path.c_str(), 0, &f) != 0) f = nullptr;
        // A failure is stored as null too, so a bad file is not opened again until closeFaces
        // empties the map.
        open[path] = f;
        return f;
    }
};

Faces& faces() {
    static Faces f;
    return f;
}

bool hasSuffix(const std::string& s, const char* suffix) {
    std::string x(suffix);
    // The size test comes first because the unsigned subtraction would wrap for a shorter string.
    // Case counts: ".TTF" does not match ".ttf".
    return s.size() >= x.size() && s.compare(s.size() - x.size(), x.size(), x) == 0;
}

// Remembers the face chosen while measuring, so that drawing uses the same one.
struct Glyph {
    char32_t cp;
    FT_Face face;
    int advance;  // pixels
};

struct Line {
    std::vector<Glyph> glyphs;
    int width = 0;
};

}  // namespace

// Malformed bytes are skipped.
std::u32string decodeUtf8(const std::string& s) {
    std::u32string out;
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = s[i++];
        char32_t cp;
        int extra;
        if (c < 0x80)
            cp = c, extra = 0;
        else if ((c >> 5) == 6)
            cp = c & 0x1f, extra = 1;
        else if ((c >> 4) == 14)
            cp = c & 0x0f, extra = 2;
        else if ((c >> 3) == 30)
            cp = c & 0x07, extra = 3;
        else
            continue;
        // A sequence cut off by the end of the text gives no character. For a whole one, the bytes
        // E3 81 82 start with 3 and two more to read, then become 0xC1 and at last 0x3042.
        bool ok = i + extra <= s.size();
        for (int k = 0; ok && k < extra; ++k, ++i) {
            if ((static_cast<unsigned char>(s[i]) >> 6) != 2)
                ok = false;
            else
                cp = (cp << 6) | (s[i] & 0x3f);
        }
        if (ok) out.push_back(cp);
    }
    return out;
}

namespace fonts {
std::string resolve(const std::string& name) { return name.empty() ? std::string() : faces().resolver(name); }

void setResolver(Resolver r) {
    // Open faces and remembered failures belong to the old resolver's paths, so they are dropped
    // before the new one is used.
    faces().closeFaces();
    faces().resolver = r ? std::move(r) : Resolver(defaultResolve);
}

std::string facePathFor(const std::string& fontName) {
    std::string p;
    if (hasSuffix(fontName, ".ttf") || hasSuffix(fontName, ".otf")) {
        p = resolve(fontName);
        // Only a bare file name is tried again in the fonts folder; one with a slash already
        // states its folder.
        if (p.empty() && fontName.find('/') == std::string::npos) p = resolve("fonts/" + fontName);
    } else if (!fontName.empty()) {
        p = resolve("fonts/" + fontName + ".ttf");
    }
    // The face is opened here, not just found, so a file that FreeType cannot read also falls
    // back. The open face stays in the map for rasterizeText.
    if (p.empty() || !faces().face(p)) p = resolve(kBundledFace);
    return p;
}

}  // namespace fonts

// Works in pixels in two passes: the first picks a face for each character and breaks the lines,
// the second draws them. The bitmap can only be sized once all lines are known.
TextBitmap rasterizeText(const std::string& utf8, const TextStyle& style) {
    TextBitmap out;
    Faces& f = faces();
    FT_Face primary = f.face(fonts::facePathFor(style.fontName));
    if (!primary || utf8.empty()) return out;
    // The order is the order of preference. Entries may be null or the same face twice.
    FT_Face chain[3] = {primary, f.face(fonts::resolve(fonts::kBundledFace)),
                        f.face(fonts::resolve(fonts::kBundledJapaneseFace))};

    const FT_UInt px = FT_UInt(std::lround(std::max(1.0f, style.fontSize * style.density)));
    // Faces are shared between calls and keep their last size, so it is set again each time.
    for (FT_Face face : chain)
        if (face) FT_Set_Pixel_Sizes(face, 0, px);

    auto pick = [&](char32_t cp) {
        for (FT_Face face : chain)
            if (face && FT_Get_Char_Index(face, cp)) return face;
        // No face has the character, so the primary one draws its missing-glyph shape.
        return primary;
    };
    auto advanceOf = [&](FT_Face face, char32_t cp) {
        if (FT_Load_Char(face, cp, FT_LOAD_DEFAULT) != 0) return 0;
        // FreeType advances are in 64ths of a pixel: 832 gives 13, and a fraction is dropped.
        return int(face->glyph->advance.x >> 6);
    };

    const int boxW = int(std::lround(style.dimensions.width * style.density));
    const int boxH = int(std::lround(style.dimensions.height * style.density));

    // Break into lines at newlines and, inside a box of set width, at spaces.
    std::vector<Line> lines(1);
    std::u32string text = decodeUtf8(utf8);
    std::size_t lastSpace = std::string::npos;  // index into the current line's glyphs
    for (char32_t cp : text) {
        if (cp == U'\n') {
            lines.emplace_back();
            lastSpace = std::string::npos;
            continue;
        }
        FT_Face face = pick(cp);
        Glyph g{cp, face, advanceOf(face, cp)};
        Line& line = lines.back();
        // A line takes at least one character, however narrow the box.
        if (boxW > 0 && line.width + g.advance > boxW && !line.glyphs.empty()) {
            Line next;
            // A space that would overflow ends the line and is itself dropped.
            if (cp == U' ') {
                lines.push_back(next);
                lastSpace = std::string::npos;
                continue;
            }
            // With 10 pixels a character and a box of 50, the second b of "aaa bb" overflows:
            // "aaa" stays, the first b is carried over and the second is added after it. Without a
            // space the new line starts empty and the word is split here.
            if (lastSpace != std::string::npos) {
                // Carry the word after the last space to the new line.
                next.glyphs.assign(line.glyphs.begin() + long(lastSpace) + 1, line.glyphs.end());
                line.glyphs.resize(lastSpace);
            }
            line.width = 0;
            for (const Glyph& k : line.glyphs) line.width += k.advance;
            for (const Glyph& k : next.glyphs) next.width += k.advance;
            lines.push_back(std::move(next));
            lastSpace = std::string::npos;
        }
        // Taken afresh, since adding a line may have moved the storage that line refers to.
        Line& cur = lines.back();
        if (cp == U' ') lastSpace = cur.glyphs.size();
        cur.glyphs.push_back(g);
        cur.width += g.advance;
    }

    // The primary face sets the spacing for all lines, even where glyphs come from another face.
    const int ascender = int(primary->size->metrics.ascender >> 6);
    const int lineHeight = int(primary->size->metrics.height >> 6);
    int textW = 0;
    for (const Line& l : lines) textW = std::max(textW, l.width);
    const int textH = lineHeight * int(lines.size());
    out.width = boxW > 0 ? boxW : textW;
    out.height = boxH > 0 ? boxH : textH;
    // Without a box, a text of newlines alone has no width and ends here.
    if (out.empty()) return TextBitmap{};
    out.rgba.assign(std::size_t(out.width) * out.height * 4, 0);

    int top = 0;
    // Text taller than its box gives a negative top: 60 pixels in a box of 40 start at -10 when
    // centred and -20 at the bottom. The bounds tests below cut off what falls outside.
    if (style.vAlign == VerticalTextAlignment::Center)
        top = (out.height - textH) / 2;
    else if (style.vAlign == VerticalTextAlignment::Bottom)
        top = out.height - textH;

    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        int pen = 0;
        if (style.hAlign == TextAlignment::Center)
            pen = (out.width - line.width) / 2;
        else if (style.hAlign == TextAlignment::Right)
            pen = out.width - line.width;
        const int baseline = top + int(li) * lineHeight + ascender;
        for (const Glyph& g : line.glyphs) {
            // Loaded again because a face holds one glyph at a time, and measuring has since
            // replaced it.
            if (FT_Load_Char(g.face, g.cp, FT_LOAD_RENDER) == 0) {
                const FT_Bitmap& bm = g.face->glyph->bitmap;
                const int x0 = pen + g.face->glyph->bitmap_left;
                // bitmap_top counts up from the baseline while rows count down: baseline 20 and
                // bitmap_top 15 start at row 5.
                const int y0 = baseline - g.face->glyph->bitmap_top;
                for (unsigned row = 0; row < bm.rows; ++row) {
                    int y = y0 + int(row);
                    if (y < 0 || y >= out.height) continue;
                    for (unsigned col = 0; col < bm.width; ++col) {
                        int x = x0 + int(col);
                        if (x < 0 || x >= out.width) continue;
                        uint8_t a = bm.buffer[row * bm.pitch + col];
                        uint8_t* p = &out.rgba[(std::size_t(y) * out.width + x) * 4];
                        // The larger coverage wins, so a glyph that overlaps its neighbour does
                        // not erase it. White times alpha is alpha, hence four equal bytes.
                        uint8_t v = std::max(p[3], a);
                        p[0] = p[1] = p[2] = p[3] = v;
                    }
                }
            }
            pen += g.advance;
        }
    }
    return out;
}

}  // namespace engine
