// Flags of the desktop host, read with CLI11.
#include "Options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <regex>

namespace desktop {

namespace {

// Turns the command line into an Options struct, or into an exit code when the program should not
// go on. CLI11 writes most values straight into the struct; the window size arrives as text and
// goes through readSize() after parsing, and the flags for a given seed or time are set from the
// option counts.
constexpr int kMinSide = 100;
constexpr int kMaxSide = 8192;

// The whole text must match, and five digits at most keep stoi from overflowing. "480x800" gives
// 480 and 800; "99x800" matches the pattern but fails the range. w and h are then already written,
// so callers must heed the result.
bool readSize(const std::string& text, int& w, int& h) {
    static const std::regex pattern("([0-9]{1,5})x([0-9]{1,5})");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) return false;
    w = std::stoi(m[1]);
    h = std::stoi(m[2]);
    return w >= kMinSide && h >= kMinSide && w <= kMaxSide && h <= kMaxSide;
}

}  // namespace

bool parseOptions(int argc, char** argv, Options& options, int& exitCode) {
    CLI::App app{"Little Nursery: look after a mother and her twins.", "nursery"};
    std::string size;
    app.add_option("--size", size, "Window size in pixels, WxH (default 480x800, fitted to the screen)");
    app.add_option("--data", options.data, "Folder for saved progress (default: the XDG data folder)");
    app.add_option("--assets", options.assets, "Folder of the game's pictures and sounds");
    CLI::Option* seed = app.add_option("--seed", options.seed, "Seed of the random numbers");
    CLI::Option* time =
        app.add_option("--time", options.time, "Start the wall clock at this time (seconds since 1970)");
    app.add_option("--language", options.language, "Language of the texts")
        ->check(CLI::IsMember({"en", "ja"}));
    app.add_option("--scene", options.scene, "Screen to open after the title screen");
    app.add_flag("--java-log", options.javaLog, "Print what the Java part is asked to do");
    app.add_flag("--first-frame-only", options.firstFrameOnly,
                 "Quit, silently, once the first frame is shown");
    app.add_flag(
        "--count-frames", options.countFrames,
        "Print \"pause N\" and \"resume N\", N the frames drawn so far, as the game pauses and resumes");
    // The help exception derives from ParseError, so its handler has to come first, or --help
    // would end as a bad flag with exit code 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        exitCode = 0;
        return false;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "nursery: %s (see --help)\n", e.what());
        exitCode = 2;
        return false;
    }
    // Zero is a valid seed and a valid time, so the count tells whether one was given, not the
    // value.
    options.hasSeed = seed->count() > 0;
    options.hasTime = time->count() > 0;
    // Without --size both sides keep the 0 that stands for the default.
    if (!size.empty() && !readSize(size, options.width, options.height)) {
        std::fprintf(stderr, "nursery: --size %s is not a window size (WxH, each side %d to %d)\n",
                     size.c_str(), kMinSide, kMaxSide);
        exitCode = 2;
        return false;
    }
    return true;
}

}  // namespace desktop
