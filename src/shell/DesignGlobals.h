// The layout globals that every screen reads, fixed once by the launch sequence.
#pragma once

#include "engine/base/Types.h"

// The game's design size in points (320 x 480 on a phone).
extern engine::Size kSizeDevice;
// The mini-games' design size, a copy of kSizeDevice after launch.
extern engine::Size kMiniGameSizeDevice;
// Multiplies art distances, offsets and hit rectangles (0.5 on a phone).
extern float sizeScale;

namespace JQConstant {
// The doodle module's UI scale; never written.
extern float s_scale;
}  // namespace JQConstant
