// The whole game played through by one scripted player. The same script runs
// as a test and in nursery-journey, which sets the folder for a picture of
// every screen it passes.
#pragma once

#include <string>

namespace journey {

// Where a picture of each screen goes; none are taken when empty.
extern std::string shotsFolder;
// The surface the journey plays on.
extern int surfaceWidth, surfaceHeight;

}  // namespace journey
