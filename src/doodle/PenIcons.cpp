// The layers of the pen pictures.
#include "doodle/PenIcons.h"

#include <algorithm>

#include "doodle/ResourcesLoader.h"

namespace ZembraDraw {

// Maps a pen kind to its picture layers, listed from the bottom up, and turns each layer's tint
// role and a colour index into an actual colour.
const std::vector<IconLayer>& penIcon(int penType) {
    static const std::vector<IconLayer> kIcons[] = {
        {{"draw_qbicd.png", Tint::Color}, {"draw_qbic.png", Tint::None}},
        {{"draw_ygbicd.png", Tint::Color}, {"draw_ygbic.png", Tint::None}, {"draw_ygbicg.png", Tint::Color}},
        {{"draw_ssicd1.png", Tint::Outside},
         {"draw_ssicd2.png", Tint::Inside},
         {"draw_ssic.png", Tint::None}},
        {{"draw_fbicd.png", Tint::Color}, {"draw_fbic.png", Tint::None}},
        {{"draw_sbic.png", Tint::None}},
    };
    static const std::vector<IconLayer> kNone;
    // The bound must match the number of entries above; a new kind needs both changed.
    return penType >= 0 && penType < 5 ? kIcons[penType] : kNone;
}

engine::Color3B tintFor(int colorIndex, Tint tint) {
    const ResourcesLoader* r = resources();
    switch (tint) {
        case Tint::Color:
            return r->getUsedColorAtIndex(colorIndex);
        case Tint::Outside:
        case Tint::Inside: {
            const auto& pairs = r->getDoubleColors();
            // Clamps to the pair list, which must not be empty: with 8 pairs, -1 gives pair 0 and
            // 10 gives pair 7.
            std::size_t i = colorIndex < 0 ? 0 : std::min(std::size_t(colorIndex), pairs.size() - 1);
            return tint == Tint::Outside ? pairs[i].outsideColor : pairs[i].insideColor;
        }
        default:
            return engine::colors::White;
    }
}

}  // namespace ZembraDraw
