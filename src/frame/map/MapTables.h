// Where things stand on the level map, in the map picture's art units (multiply
// by the map scale for the map sprite's points): the car's road, the level
// markers, the touch areas around them, the decorations and the bubbles.
#pragma once

#include "engine/base/Types.h"

namespace map_tables {

constexpr int kLevels = 6;

// Path points per level's segment; the segments lie one after another in levelUpPoints.
constexpr int levelUpPointCounts[kLevels] = {4, 2, 3, 3, 3, 3};

constexpr int segmentStart(int segment) {
    int start = 0;
    for (int i = 0; i < segment && i < kLevels; ++i) start += levelUpPointCounts[i];
    return start;
}

constexpr engine::Vec2 levelUpPoints[] = {
    {0, 157},   {166, 59},  {340, 168}, {366, 159},  // to level 1
    {392, 138}, {287, 202},                          // to level 2, from beside level 1
    {287, 202}, {230, 237}, {346, 310},              // to level 3
    {346, 310}, {398, 347}, {282, 418},              // to level 4
    {282, 418}, {226, 452}, {407, 562},              // to level 5
    {407, 562}, {462, 594}, {283, 715},              // to level 6
};
static_assert(std::size(levelUpPoints) == segmentStart(kLevels));

constexpr engine::Vec2 levelItemPositions[kLevels] = {{415, 122}, {230, 237}, {392, 347},
                                                      {226, 452}, {454, 594}, {235, 735}};

// A touch here opens the level as well as one on its marker.
constexpr engine::Rect levelTouchRects[kLevels] = {
    {440, 170, 174, 194}, {0, 256, 182, 200},   {389, 395, 195, 122},
    {0, 520, 283, 152},   {484, 621, 155, 190}, {257, 753, 177, 206},
};

constexpr engine::Vec2 kCarStart{0, 136};
constexpr engine::Vec2 kCarAnchorRight{17.f / 29, 0.4f};
constexpr engine::Vec2 kCarAnchorUpLeft{12.f / 29, 47.f / 88};
constexpr engine::Vec2 kCarAnchorUpRight{17.f / 29, 47.f / 88};

struct Decoration {
    const char* picture;
    engine::Vec2 anchor;
    engine::Vec2 position;
};
constexpr Decoration kDecorations[] = {
    {"Q1.png", {0, 0}, {472, 262}}, {"Q2.png", {1, 0}, {127, 425}}, {"Q3.png", {0, 0}, {494, 479}},
    {"Q4.png", {1, 0}, {166, 660}}, {"Q5.png", {1, 0}, {544, 744}}, {"Q6.png", {1, 0}, {309, 838}},
};

// The unlock bubble of levels 2 to 6 (index level - 2).
enum class BubbleFlip { Mirror, Plain, UpsideDown };
struct BubblePlace {
    engine::Vec2 anchor;
    engine::Vec2 position;
    BubbleFlip flip;
};
constexpr BubblePlace kBubbles[kLevels - 1] = {
    {{47.f / 313, 22.f / 251}, {127, 403}, BubbleFlip::Mirror},
    {{266.f / 313, 22.f / 251}, {457, 442}, BubbleFlip::Plain},
    {{47.f / 313, 22.f / 251}, {165, 620}, BubbleFlip::Mirror},
    {{266.f / 313, 22.f / 251}, {517, 655}, BubbleFlip::Plain},
    {{266.f / 313, 229.f / 251}, {296, 770}, BubbleFlip::UpsideDown},
};

}  // namespace map_tables
