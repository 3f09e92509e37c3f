// The whole game played through by one scripted player. The same script runs
// as a test and in nursery-journey, which sets the folder for a picture of
// every screen it passes.
#pragma once

#include <string>

namespace journey {

// Where a picture of each screen goes; none are taken when empty.
extern std::string shotsFolder;
// Adds the journey on a surface of that size to the tests, as SUITE/Journey.
void registerAt(const char* suite, int width, int height);

}  // namespace journey
