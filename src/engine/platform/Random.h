// The one source of random numbers: a 48-bit linear congruential generator of
// our own, so that one seed replays a whole run, whatever the C library does.
#pragma once

#include <cstdint>

namespace engine::sys {

void srand48(long seed);
// Uniform in [0, 2^31).
long lrand48();
// Uniform in [0, 1).
double drand48();
// Uniform 32 bits, from the same generator.
std::uint32_t arc4random();

// For particle systems: uniform in [0, 1) and in [-1, 1).
float randomUnit();
float randomSigned();

}  // namespace engine::sys
