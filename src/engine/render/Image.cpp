// Decoding and encoding pictures. The only place that compiles the picture codecs.
#include <cstring>
#include <fstream>

#include "engine/platform/WholeFile.h"
#include "engine/render/Texture2D.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
// No picture of the game comes near this; a header that claims more is damaged.
#define STBI_MAX_DIMENSIONS 16384
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
// The encoder only hands back bytes; writing them is ours, checked at every step.
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

bool Image::initWithFile(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return false;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return initWithData(bytes.data(), bytes.size());
}

bool Image::initWithData(const unsigned char* bytes, std::size_t n) {
    // The codec takes its length as an int, so a buffer longer than INT32_MAX is refused before
    // the casts below could turn it negative.
    if (!bytes || n == 0 || n > std::size_t(INT32_MAX)) return false;
    int w = 0, h = 0, channels = 0;
    // Reads the header alone, so a picture of a bad size is refused before memory is taken for its
    // pixels.
    if (!stbi_info_from_memory(bytes, int(n), &w, &h, &channels)) return false;
    if (w <= 0 || h <= 0 || w > STBI_MAX_DIMENSIONS || h > STBI_MAX_DIMENSIONS) return false;
    // The final 4 asks for RGBA whatever the file holds: a picture without alpha gets 255 there,
    // while channels still reports the file's own count.
    unsigned char* data = stbi_load_from_memory(bytes, int(n), &w, &h, &channels, 4);
    if (!data) return false;
    std::vector<uint8_t> rgba(data, data + std::size_t(w) * h * 4);
    stbi_image_free(data);
    // The codec gives straight alpha, hence the false; with true, premultiply() would return at
    // once and leave the colours unscaled.
    initWithRGBA(w, h, std::move(rgba), false);
    premultiply();
    return true;
}

bool Image::initWithRGBA(int w, int h, std::vector<uint8_t> rgba, bool premultiplied) {
    // Other methods index the pixels by width and height, so the size must match exactly. A
    // mismatch leaves the former picture untouched.
    if (w <= 0 || h <= 0 || rgba.size() != std::size_t(w) * h * 4) return false;
    w_ = w;
    h_ = h;
    rgba_ = std::move(rgba);
    premultiplied_ = premultiplied;
    return true;
}

void Image::premultiply() {
    // Scaling twice would darken translucent pixels: 200 at alpha 128 becomes 100, and a second
    // pass would make it 50.
    if (premultiplied_) return;
    for (std::size_t i = 0; i + 3 < rgba_.size(); i += 4) {
        unsigned a = rgba_[i + 3];
        if (a == 255) continue;  // most pixels of a picture are opaque or clear
        for (int c = 0; c < 3; ++c) rgba_[i + c] = a ? uint8_t((rgba_[i + c] * a + 127) / 255) : 0;
    }
    premultiplied_ = true;
}

bool Image::saveToFile(const std::string& path, bool withAlpha) const {
    if (w_ <= 0 || h_ <= 0) return false;
    std::vector<uint8_t> out;
    out.reserve(std::size_t(w_) * h_ * (withAlpha ? 4 : 3));
    for (std::size_t i = 0; i + 3 < rgba_.size(); i += 4) {
        unsigned a = rgba_[i + 3];
        for (int c = 0; c < 3; ++c) {
            // Undoing the scaling loses a little: 100 at alpha 128 gives (25500 + 64) / 128 = 199,
            // where 200 went in. The cap at 255 catches a colour greater than its alpha, which
            // would otherwise wrap in the cast to a byte.
            unsigned v = rgba_[i + c];
            // Files hold straight alpha; without alpha the picture stays as it
            // looks over black.
            if (withAlpha && premultiplied_) v = a ? std::min(255u, (v * 255 + a / 2) / a) : 0;
            out.push_back(uint8_t(v));
        }
        if (withAlpha) out.push_back(uint8_t(a));
    }
    int comp = withAlpha ? 4 : 3;
    std::vector<unsigned char> png;
    // The encoder wants a plain function pointer, so the lambda captures nothing and reaches the
    // vector through context. Appending works for one chunk or several.
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<unsigned char>*>(context);
        const auto* from = static_cast<const unsigned char*>(data);
        bytes->insert(bytes->end(), from, from + size);
    };
    // The last argument is the length of a row in bytes: 10 pixels take 40 with alpha, 30 without.
    if (!stbi_write_png_to_func(append, &png, w_, h_, comp, out.data(), w_ * comp)) return false;
    // The whole PNG is in memory by now, so a failed encoding never touches the file at path.
    return writeWholeFile(path, png.data(), png.size());
}

}  // namespace engine
