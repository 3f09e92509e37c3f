// Wall-clock time through one seam.
#include "engine/platform/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine::sys {
namespace {

struct State {
    bool fixed = false;
    double start = 0;
    std::function<double()> elapsed;
    double offset = 0;
};

State& clock() {
    static State s;
    return s;
}

}  // namespace

double now() {
    State& s = clock();
    double base;
    if (s.fixed) {
        base = s.start + (s.elapsed ? s.elapsed() : 0.0);
    } else {
        auto since = std::chrono::system_clock::now().time_since_epoch();
        base = std::chrono::duration<double>(since).count();
    }
    return base + s.offset;
}

std::time_t time() {
    // A clock moved absurdly far still reads as a time_t near the end of its
    // range: converting a double beyond it is undefined.
    constexpr double kLimit = 9.2e18;
    const double t = std::floor(now());
    return std::isnan(t) ? 0 : std::time_t(std::clamp(t, -kLimit, kLimit));
}

void setStartTime(double epochSeconds, std::function<double()> elapsed) {
    State& s = clock();
    s.fixed = true;
    s.start = epochSeconds;
    s.elapsed = std::move(elapsed);
}

void useSystemClock() {
    State& s = clock();
    s.fixed = false;
    s.elapsed = nullptr;
}

void setTimeOffset(double seconds) { clock().offset = seconds; }
void addTimeOffset(double seconds) { clock().offset += seconds; }

}  // namespace engine::sys
