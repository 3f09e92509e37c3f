// The picture of each pen kind, as the top bar and the pens menu show it: a few
// layers drawn over each other, the coloured ones tinted with the pen's colours.
#pragma once

#include <vector>

#include "engine/base/Types.h"

namespace ZembraDraw {

enum class Tint { None, Color, Outside, Inside };

struct IconLayer {
    const char* frame;
    Tint tint;
};

// By pen kind 0 to 4; empty for any other kind.
const std::vector<IconLayer>& penIcon(int penType);

// The tint of a layer for a colour index: a used colour, or one side of a pair.
engine::Color3B tintFor(int colorIndex, Tint tint);

}  // namespace ZembraDraw
