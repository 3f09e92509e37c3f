// Draws one picture's SVG document into a PNG of its own size.
#pragma once

#include <filesystem>
#include <string>

#include "Sheet.h"

namespace bake {

// "" on success, else what went wrong.
std::string renderPicture(const Picture& picture, const std::filesystem::path& png);

}  // namespace bake
