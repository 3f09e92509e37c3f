// The doodle's layout values: design points times the UI scale, with a larger
// value that the large-art screens use instead.
#pragma once

#include "kit/Utilities.h"
#include "shell/DesignGlobals.h"

namespace ZembraDraw {

inline float dp(float phone, float large) {
    return (KXUtilities::shouldShowHighRetinaImages() ? large : phone) * JQConstant::s_scale;
}

}  // namespace ZembraDraw
