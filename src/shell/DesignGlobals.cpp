/*
 * Gives the shared layout values their starting sizes and scales.
 */
#include "shell/DesignGlobals.h"

engine::Size kSizeDevice{320, 480};
engine::Size kMiniGameSizeDevice{320, 480};
float sizeScale = 1.0f;

namespace JQConstant {
float s_scale = 1.0f;
}
