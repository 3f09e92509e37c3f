// The three brick walls of breakout: twelve columns each, row 0 at the top. A
// cell holds the brick's colour slot, 1 to 5, or 0 where no brick stands.
#pragma once

namespace breakout {

inline constexpr int kColumns = 12;
inline constexpr int kLayouts = 3;

struct Layout {
    int rows;
    const char* const* cells;  // rows strings of kColumns characters: '1'..'5' or '.'
};

const Layout* layout(int n);
// The colour slot at a place, or 0 where there is no brick (or no such layout).
int slotAt(int layout, int row, int column);

}  // namespace breakout
