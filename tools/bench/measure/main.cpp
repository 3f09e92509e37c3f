// nursery-measure: the game's performance figures, each beside its floor from
// the same run, as one table. Run it from the build folder's programs:
//   build/bin/nursery-measure
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Figures.h"

namespace fs = std::filesystem;

namespace measure {

// Runs both sets of measurements, merges their rows into one Markdown table on stdout and turns
// the outcome into an exit status. The statistics and number formatting that both sets share live
// here too, with median being the 0.5 case of percentile. In-process figures come first, and an
// error there ends the run before any desktop program is started.
double median(std::vector<double> v) { return percentile(std::move(v), 0.5); }

// Takes the nearest rank, with no interpolation: 7 values at 0.5 give ceil(3.5) = 4, index 3, the
// middle one; 240 at 0.99 give index 237. An even count yields the lower middle value. The vector
// is a copy, so sorting leaves the caller's order alone.
double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // At p = 0 the rank is already 0, and subtracting 1 would wrap the unsigned index.
    std::size_t i = std::size_t(std::ceil(p * double(v.size()))) - (p > 0 ? 1 : 0);
    return v[std::min(i, v.size() - 1)];
}

std::string fixed(double v, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, v);
    return text;
}

}  // namespace measure

namespace {

std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one;
    in >> one;
    return one.empty() ? "unknown" : one;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"The game's performance figures, each beside its floor.", "nursery-measure"};
    int rounds = 50, starts = 7;
    bool inProcessOnly = false;
    app.add_option("--rounds", rounds, "Rounds of map, level, hub and game")->check(CLI::Range(1, 1000));
    app.add_option("--starts", starts, "Starts of the desktop host and of the bare window")
        ->check(CLI::Range(1, 100));
    std::vector<std::string> only;
    app.add_option("--screen", only, "Measure only this screen of the scene table (may be repeated)");
    app.add_flag("--in-process-only", inProcessOnly, "Leave out the desktop host's figures");
    CLI11_PARSE(app, argc, argv);

    std::error_code ec;
    // The folder of the running program, so its sibling programs are found from any working
    // directory.
    std::string bin = fs::read_symlink("/proc/self/exe", ec).parent_path().string();
    std::string error;
    std::fprintf(stderr, "screens at 480x800:\n");
    std::vector<measure::Figure> rows = measure::measureInProcess(480, 800, rounds, only, error);
    if (!error.empty()) {
        std::fprintf(stderr, "nursery-measure: %s\n", error.c_str());
        return 1;
    }
    if (!inProcessOnly) {
        std::vector<measure::Figure> desktop = measure::measureDesktop(bin, starts, error);
        if (!error.empty()) {
            std::fprintf(stderr, "nursery-measure: %s\n", error.c_str());
            return 1;
        }
        // Rows are placed by position: the start-up row becomes the fourth, after the two frame
        // figures and the logic, and the minimised row goes last. A change of order in either
        // measuring function has to be matched here.
        rows.insert(rows.begin() + 3, desktop.begin(), desktop.begin() + 1);
        rows.insert(rows.end(), desktop.begin() + 1, desktop.end());
    }

    std::printf("| what | to reach | measured | floor | reached |\n|---|---|---|---|---|\n");
    bool all = true;
    for (const measure::Figure& f : rows) {
        std::printf("| %s | %s | %s | %s | %s |\n", f.what.c_str(), f.goal.c_str(), f.measured.c_str(),
                    f.floor.c_str(), f.reached ? "yes" : "no");
        all = all && f.reached;
    }
    // Timings on a shared machine are only as good as its quiet.
    std::printf("\nload average over the last minute: %s, on %u cores\n", loadAverage().c_str(),
                std::thread::hardware_concurrency());
    // 3 means measured but short of a goal, apart from the 1 of a run that failed.
    return all ? 0 : 3;
}
