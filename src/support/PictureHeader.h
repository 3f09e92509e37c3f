// The size that a picture file's header claims, read before anything is decoded.
#pragma once

#include <cstddef>

namespace KXSupports {

// False when the bytes are no picture the game can show.
bool pictureHeaderSize(const unsigned char* bytes, std::size_t n, int* width, int* height);

}  // namespace KXSupports
