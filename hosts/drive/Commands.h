// The driver's commands, apart from its input and output so that tests can
// give them lines.
#pragma once

#include <string>

namespace offscreen {
class Harness;
}

namespace drive {

// Runs one command line on the game and answers it with one line of JSON: {}
// when there is nothing to say, {"error": ...} for a bad line, which changes
// nothing.
std::string answer(offscreen::Harness& h, const std::string& line);

}  // namespace drive
