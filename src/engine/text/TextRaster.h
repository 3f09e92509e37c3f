// Lays out and rasterises text with FreeType into white, premultiplied pixels.
// Font names resolve to files through a replaceable resolver; names that have
// no file fall back to the bundled face, and characters that the face lacks
// (Japanese) to the bundled Japanese face.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalTextAlignment { Top, Center, Bottom };

struct TextStyle {
    std::string fontName;
    float fontSize = 12;  // points
    Size dimensions;      // points; zero for as large as the text
    TextAlignment hAlign = TextAlignment::Center;
    VerticalTextAlignment vAlign = VerticalTextAlignment::Top;
    float density = 2;  // pixels per point
};

struct TextBitmap {
    int width = 0, height = 0;  // pixels
    std::vector<uint8_t> rgba;  // premultiplied white, rows from the top
    bool empty() const { return width == 0 || height == 0; }
};

namespace fonts {
inline constexpr const char* kBundledFace = "fonts/Quicksand-Bold.ttf";
inline constexpr const char* kBundledJapaneseFace = "fonts/MotoyaLMaru.ttf";

// Turns a font or file name into a readable path, or "" when there is none.
using Resolver = std::function<std::string(const std::string& name)>;
void setResolver(Resolver r);
// A name through the resolver; "" when it names no readable file.
std::string resolve(const std::string& name);
// Path of the face for a font name: the name as a file, "fonts/<name>.ttf", then
// the bundled face. "" when not even the bundled face is there.
std::string facePathFor(const std::string& fontName);
}  // namespace fonts

// Code points of UTF-8 text; malformed bytes are skipped.
std::u32string decodeUtf8(const std::string& utf8);

// Empty when no face can be opened or the text is empty.
TextBitmap rasterizeText(const std::string& utf8, const TextStyle& style);

}  // namespace engine
