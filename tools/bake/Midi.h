// Reads how long a standard MIDI file plays, to cut music loops at the end of one pass.
#pragma once

#include <string>

namespace bake {

// Seconds from the start to the last note ending, honouring tempo changes; negative when unreadable.
double midiDuration(const std::string& bytes);

}  // namespace bake
