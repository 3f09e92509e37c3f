// Coins, gems and the other counts that the game keeps and adds up. A save can
// hold any number, so a balance is read as no less than 0, and a sum that would
// pass the int range stops at its end rather than wrapping round.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/platform/Store.h"

namespace amounts {

// a + b, held within the int range.
inline int add(int a, int b) { return int(std::clamp<std::int64_t>(std::int64_t(a) + b, INT_MIN, INT_MAX)); }

// The coins or gems stored under key ("My_Coins", "My_Gems"), never below 0.
inline int owned(const char* key) { return std::max(0, engine::Store::get()->getInt(key, 0)); }

}  // namespace amounts
