// nursery-toddler: the shake test. Plays every screen (or one) at the three
// surface shapes with a seeded toddler and stops at the first fault, printing
// the line that replays it; --kill runs the kill test instead.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <thread>

#include "KillTest.h"
#include "Toddler.h"
#include "app/SceneTable.h"
#include "engine/base/Object.h"
#include "minigames/framework/MiniGameSharedService.h"
#include "shell/GameSharedService.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#include <sanitizer/lsan_interface.h>
#define NURSERY_HAS_SANITIZER_HOOKS 1
#endif

namespace {

void say(std::initializer_list<const char*> parts) {
    ssize_t ignored = 0;
    for (const char* p : parts) ignored = write(2, p, std::strlen(p));
    ignored = write(2, "\n", 1);
    (void)ignored;
}

struct sigaction previous[32];

// What the process is at, for a crash or a sanitizer's stop to name.
enum class Stage { Playing, CheckingLeaks, Exiting };
std::atomic<Stage> stage{Stage::Playing};

void sayWhere(const char* what) {
    switch (stage.load()) {
        case Stage::CheckingLeaks:
            // A leak found is answered in finish(); a stop here is the
            // checker's own breakdown.
            say(
                {"nursery-toddler: the leak checker itself failed (its own error is above), not the game; "
                 "the runs' results are above, and leaks were neither found nor ruled out"});
            return;
        case Stage::Exiting:
            say({"nursery-toddler: ", what, " on the way out, after the play and its leak check"});
            return;
        case Stage::Playing:
            break;
    }
    if (*toddler::currentReplay())
        say({"nursery-toddler: ", what, ", replay with ", toddler::currentReplay()});
    else
        say({"nursery-toddler: ", what, " outside any run"});
}

// A crash prints what was being played, then lets the crash go on as before
// (the sanitizers' own report included).
void onCrash(int sig) {
    sayWhere("crashed");
    sigaction(sig, &previous[sig], nullptr);
    if (sig == SIGABRT) raise(sig);
}

void onDeath() { sayWhere("failed"); }

// A frame that does not come back within the budget is a hang; the leak check
// and the exit after the play play no frames.
void watch(int seconds) {
    std::thread([seconds] {
        long seen = -1;
        auto since = std::chrono::steady_clock::now();
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            long now = toddler::framesSoFar();
            if (now != seen || stage != Stage::Playing) {
                seen = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(seconds)) {
                say({"nursery-toddler: hung, replay with ", toddler::currentReplay()});
                _exit(3);
            }
        }
    }).detach();
}

bool parseSize(const std::string& s, int& w, int& h) { return std::sscanf(s.c_str(), "%dx%d", &w, &h) == 2; }

// Ends the process with the status of the play, once the leak checker has
// looked over the memory that is left. The check is made here, before the one
// at exit, so that a checker that breaks down is told apart from the game.
[[noreturn]] void finish(int status) {
    toddler::clearCurrent();
    std::fflush(stdout);
#ifdef NURSERY_HAS_SANITIZER_HOOKS
    stage = Stage::CheckingLeaks;
    const int leaked = __lsan_do_recoverable_leak_check();
    if (leaked) {
        std::printf("FAIL: memory leaked (the leak checker's report is above)\n");
        std::fflush(stdout);
        std::_Exit(1);  // not a second report at exit
    }
#endif
    stage = Stage::Exiting;
    std::exit(status);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays every screen with a seeded toddler and stops at the first fault."};
    long seed = 1, frames = 3000;
    int rounds = 1, hangSeconds = 60, kills = 0;
    bool keepGoing = false;
    std::vector<std::string> screens, sizes;
    app.add_option("--seed", seed, "first seed");
    app.add_option("--rounds", rounds, "seeds to play, from --seed on");
    app.add_option("--frames", frames, "frames per screen and size");
    app.add_option("--screen", screens, "screens to play (default: every screen)");
    app.add_option("--size", sizes, "surface sizes WxH (default: 480x800 1080x2400 768x1024)");
    app.add_option("--hang", hangSeconds, "seconds without a frame that count as a hang");
    app.add_flag("--keep-going", keepGoing, "report every fault, not only the first");
    app.add_option("--kill", kills,
                   "instead: kill a player this many times around payments and check the save");
    CLI11_PARSE(app, argc, argv);

    struct sigaction sa {};
    sa.sa_handler = onCrash;
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigaction(sig, &sa, &previous[sig]);
#ifdef NURSERY_HAS_SANITIZER_HOOKS
    __sanitizer_set_death_callback(onDeath);
#else
    (void)onDeath;
#endif

    if (kills > 0) finish(toddler::killTest(seed, kills));

    if (screens.empty()) screens = app::sceneNames();
    if (sizes.empty()) sizes = {"480x800", "1080x2400", "768x1024"};
    watch(hangSeconds);

    GameSharedService::getGameInstance();
    MiniGameSharedService::getGameInstance();
    const std::size_t baseline = engine::Object::liveCount();
    long played = 0, runs = 0, faults = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (long s = seed; s < seed + rounds; ++s) {
        for (auto& size : sizes) {
            for (auto& screen : screens) {
                toddler::Run run{s, screen, 480, 800, frames};
                if (!parseSize(size, run.width, run.height)) {
                    std::fprintf(stderr, "nursery-toddler: --size must be WxH, such as 480x800\n");
                    finish(2);
                }
                auto failure = toddler::play(run, &played);
                // A closed game leaves no engine object behind but the
                // services that live as long as the process, once the values
                // they carry between screens are let go (the delivery room's
                // tool items), as the map's home button does.
                ++runs;
                GameSharedService::getGameInstance()->resetAll();
                const std::size_t live = engine::Object::liveCount();
                if (!failure && live > baseline)
                    failure = toddler::Failure{
                        "leak: " + std::to_string(live - baseline) + " engine objects outlived the game", 0};
                if (failure) {
                    std::printf("FAIL %s at step %ld: %s\nreplay: nursery-toddler %s\n", screen.c_str(),
                                failure->step, failure->what.c_str(), toddler::replayLine(run).c_str());
                    std::fflush(stdout);
                    ++faults;
                    if (!keepGoing) finish(1);
                }
            }
        }
    }
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%s: %ld runs, %ld frames in %.1f s, %ld faults\n", faults ? "FAIL" : "ok", runs, played,
                secs, faults);
    finish(faults ? 1 : 0);
}
