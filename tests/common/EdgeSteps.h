// How hard a picture ends at a vertical line of the window: the largest colour
// step between neighbouring pixel columns near the line, over a band of rows.
// A picture that stops there in a hard cut, or shows a seam, steps by a large
// part of its contrast; one that fades or goes on steps by a few levels.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace offscreen {

// `rgba` is the window's pixels, rows from the top; columns x - 3 to x + 3 and
// rows top to bottom (inclusive) are looked at.
inline int stepAcross(const std::vector<std::uint8_t>& rgba, int width, int x, int top, int bottom) {
    int most = 0;
    for (int y = top; y <= bottom; ++y)
        for (int c = x - 3; c < x + 3; ++c) {
            const std::size_t a = (std::size_t(y) * std::size_t(width) + std::size_t(c)) * 4;
            for (std::size_t k = 0; k < 3; ++k)
                most = std::max(most, std::abs(int(rgba[a + k]) - int(rgba[a + 4 + k])));
        }
    return most;
}

}  // namespace offscreen
