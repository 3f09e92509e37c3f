// nursery-drive: the real game off screen on a simulated clock, steered one
// command a line through standard input and answered one JSON line each.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include "Commands.h"
#include "Harness.h"
#include "app/SceneTable.h"
#include "engine/platform/DataFolder.h"

using offscreen::Harness;

int main(int argc, char** argv) {
    // A write past the file-size limit fails as on a full disk, and is said so,
    // rather than killing the process with nothing said.
    std::signal(SIGXFSZ, SIG_IGN);
    CLI::App app{"Runs Little Nursery off screen, steered one command a line on standard input."};
    offscreen::Options o;
    std::string size = "480x800", scene;
    app.add_option("--size", size, "surface size in pixels, WxH");
    app.add_option("--data", o.data, "writable folder (default: a temporary one)");
    app.add_option("--assets", o.assets, "asset folder");
    app.add_option("--seed", o.seed, "random seed");
    app.add_option("--time", o.time, "wall clock at start, seconds since the epoch");
    app.add_option("--language", o.language, "en or ja")->check(CLI::IsMember({"en", "ja"}));
    app.add_option("--scene", scene, "screen to open after launch");
    CLI11_PARSE(app, argc, argv);

    if (std::sscanf(size.c_str(), "%dx%d", &o.width, &o.height) != 2) {
        std::fprintf(stderr, "nursery-drive: --size must be WxH, such as 480x800\n");
        return 2;
    }
    Harness h(o);
    if (!h.launch()) {
        std::fprintf(stderr, "nursery-drive: %s\n", h.error().c_str());
        return 1;
    }
    if (!scene.empty()) {
        std::string why = app::openSceneByName(scene);
        if (!why.empty()) {
            std::fprintf(stderr, "nursery-drive: %s\n", why.c_str());
            return 2;
        }
        h.step(1);
    }
    std::string line;
    while (std::getline(std::cin, line)) { std::cout << drive::answer(h, line) << std::endl; }
    if (std::string lost = engine::keepProgress(); !lost.empty()) {
        std::fprintf(stderr, "nursery-drive: %s\n", lost.c_str());
        return 1;
    }
    return 0;
}
