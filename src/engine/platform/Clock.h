// The one source of wall-clock time. Normally the system clock; a host can fix
// the start (replays, the driver's --time) and move the clock by an offset.
#pragma once

#include <ctime>
#include <functional>

namespace engine::sys {

// Seconds since the epoch, whole and with their fraction.
std::time_t time();
double now();

// From now on the clock reads start + elapsed() + offset, where elapsed is the
// installed source (none: 0, the clock stands still).
void setStartTime(double epochSeconds, std::function<double()> elapsed = {});
// Back to the system clock (the offset is kept).
void useSystemClock();
void setTimeOffset(double seconds);
void addTimeOffset(double seconds);

}  // namespace engine::sys
