// nursery-journey: plays the whole game through off screen, as the journey test
// does, and saves a picture of each screen it passes into a folder it prints.
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <string>

#include "journey.h"

int main(int argc, char** argv) {
    CLI::App app{"Plays Little Nursery through off screen and keeps a picture of each screen."};
    std::string folder = (std::filesystem::temp_directory_path() / "nursery-journey").string();
    std::string size = "480x800";
    app.add_option("--shots", folder, "folder for the pictures");
    app.add_option("--size", size, "surface size, WIDTHxHEIGHT");
    // Returns from main at once for --help or an option it cannot read.
    CLI11_PARSE(app, argc, argv);
    int width = 0, height = 0;
    // Both numbers must be read: "480" alone gives 1 and is refused, as is a zero or negative
    // side.
    if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "nursery-journey: --size wants WIDTHxHEIGHT, not %s\n", size.c_str());
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "nursery-journey: cannot make %s: %s\n", folder.c_str(), ec.message().c_str());
        return 2;
    }
    // Made absolute so the folder stays the same whatever the working directory becomes, and is
    // printed in full.
    journey::shotsFolder = std::filesystem::absolute(folder).string();

    // GoogleTest is shown only the program's name, since CLI11 has already read the options.
    int gtestArgc = 1;
    // The tests must be registered before they are run. The name "Asked" is what the filter below
    // selects, so only the journey at this size is played.
    journey::registerAt("Asked", width, height);
    ::testing::GTEST_FLAG(filter) = "Asked/Journey.*";
    ::testing::InitGoogleTest(&gtestArgc, argv);
    const int failed = RUN_ALL_TESTS();
    std::printf("nursery-journey: %s; the pictures of its screens are in %s\n",
                failed ? "the journey failed" : "the journey passed", journey::shotsFolder.c_str());
    return failed ? 1 : 0;
}
