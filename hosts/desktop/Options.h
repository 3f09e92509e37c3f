// The desktop host's command line.
#pragma once

#include <string>

namespace desktop {

struct Options {
    int width = 0, height = 0;  // 0: the default size, fitted to the display
    std::string data;           // "": the XDG data folder
    std::string assets;         // "": the engine's default asset folder
    bool hasSeed = false;
    long seed = 0;
    bool hasTime = false;
    double time = 0;
    std::string language;  // "", "en" or "ja"
    std::string scene;
    bool javaLog = false;
    bool firstFrameOnly = false;  // quit at once after the first frame is shown
    bool countFrames = false;     // print the frames drawn so far at each pause and resume
};

// Fills `options`; false with `exitCode` set when the program should stop now
// (--help: 0, a bad flag: 2, with one line on stderr).
bool parseOptions(int argc, char** argv, Options& options, int& exitCode);

}  // namespace desktop
