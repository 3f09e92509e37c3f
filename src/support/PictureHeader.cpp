// The decoder's header reader, for the formats the engine shows.
#include "support/PictureHeader.h"

#include <cstdint>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace KXSupports {

bool pictureHeaderSize(const unsigned char* bytes, std::size_t n, int* width, int* height) {
    // The reader takes its length as an int, so a larger n is refused before the cast below could
    // change its value.
    if (!bytes || n == 0 || n > std::size_t(INT32_MAX)) return false;
    int channels = 0;
    // Zero means that no enabled format recognised the header; width and height mean something
    // only after true. The channel count is read and dropped.
    return stbi_info_from_memory(bytes, int(n), width, height, &channels) != 0;
}

}  // namespace KXSupports
