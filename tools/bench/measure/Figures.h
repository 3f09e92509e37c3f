// What nursery-measure finds: each figure of the performance table beside its
// floor, measured in the same run, and whether the goal is reached.
#pragma once

#include <string>
#include <vector>

namespace measure {

struct Figure {
    std::string what;      // the row of the table
    std::string measured;  // the figure, with its unit and where it was found
    std::string floor;     // what it is held against, as measured or as a fixed goal
    std::string goal;      // the goal in words
    bool reached = false;
};

// The in-process figures: frames, logic, changes of screen, textures, leaks.
// Runs the game on the off-screen host at width x height, on every screen of
// the scene table or on the `only` ones.
std::vector<Figure> measureInProcess(int width, int height, int rounds, const std::vector<std::string>& only,
                                     std::string& error);

// The desktop host's figures: start-up against a bare window, and minimised.
// `bin` is the folder of the programs.
std::vector<Figure> measureDesktop(const std::string& bin, int starts, std::string& error);

// Helpers shared by both.
double median(std::vector<double> v);
double percentile(std::vector<double> v, double p);
std::string fixed(double v, int digits);

}  // namespace measure
