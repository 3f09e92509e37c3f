// The shake test: a seeded toddler that plays one screen at one surface size
// with up to five fingers, keys, tilt and the application's life cycle, and
// says what went wrong and when.
#pragma once

#include <optional>
#include <string>

namespace toddler {

struct Run {
    long seed = 1;
    std::string screen;
    int width = 480, height = 800;
    long frames = 3000;  // frames to play the screen for
};

struct Failure {
    std::string what;
    long step = 0;  // the action that found it, counted from 0
};

// What is being played now, for a crash or a hang to print.
void setCurrent(const Run& run, long step);
// The replay line of the run in play, for the crash and hang reports; "" when
// no run is in play.
const char* currentReplay();
void clearCurrent();

// Frames that have come back so far, of every run: the hang watch's feed.
long framesSoFar();

// Plays the run on a fresh game; nothing when every check held. Frames played
// are added to *framesPlayed.
std::optional<Failure> play(const Run& run, long* framesPlayed = nullptr);

// The command line that plays the run again.
std::string replayLine(const Run& run);

}  // namespace toddler
