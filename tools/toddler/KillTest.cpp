/*
 * Kills a forked player at random moments around a payment and checks that the save holds the
 * whole trade or none of it. Each round seeds a fresh save and forks a child that plays one paying
 * path by touch, reporting through a pipe. The parent listens, kills the child, reads what is left
 * in the pipe and only then reopens the save to judge it. The first rounds, one for each path,
 * measure how long it plays after its "ready", and later kills are drawn from that span. The
 * parent holds the store open only while no child runs.
 */
#include "KillTest.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Harness.h"
#include "app/SceneTable.h"
#include "engine/app/Director.h"
#include "engine/node/Layer.h"
#include "engine/node/Node.h"
#include "engine/platform/Store.h"
#include "levels/clinic/ORB_BabyClinicScene.h"
#include "minigames/framework/MiniGameResult.h"
#include "shell/StoredKeys.h"

using engine::Store;
using offscreen::Harness;
namespace fs = std::filesystem;

namespace toddler {
namespace {

// Count is the number of paths, used to size the spans and to cycle through the rounds. The names
// below follow the same order.
enum class Path { LevelPayment, ToolPurchase, Payout, Count };
const char* const kPathNames[] = {"level payment", "tool purchase", "mini-game payout"};

constexpr int kStartCoins = 250, kStartGems = 100;
// What judge expects the two purchases to cost; they have to agree with the game's own prices. A
// whole trade leaves 250 - 100 = 150 coins, or 100 - 60 = 40 gems.
constexpr int kLevelTwoCoins = 100, kTissueGems = 60;
constexpr int kPayouts = 4;
// A key the save had before the player started: it is gone only when the
// save was lost or set aside as damaged.
constexpr const char* kSentinel = "LEVEL_1_PASSED";

// The save a player starts from: past the first launch, level 1 passed, the
// car beside it, and a wallet.
void seedSave(const std::string& dir) {
    // Runs in the parent before the fork, and closes the store again so that the child opens the
    // save from disk by itself.
    Store* store = Store::reopen(dir);
    store->setInt(keys::kAppFirstLaunch, 1);
    store->setDouble(keys::kBonusPreSaveTime, 1798761600);
    store->setBool(keys::kLevelPassed[1], true);
    store->setInt(keys::kLevelIndexCarIn, 1);
    store->setInt(keys::kMyCoins, kStartCoins);
    store->setInt(keys::kMyGems, kStartGems);
    store->flush();
    Store::close();
}

// --- the player, in the child ---------------------------------------------------

void tell(int fd, const std::string& line) {
    // Written straight to the pipe with no buffer in between, so a line once told survives the
    // kill.
    std::string l = line + "\n";
    ssize_t ignored = write(fd, l.data(), l.size());
    (void)ignored;
}

// Leaves with _exit, so the child runs none of the exit handlers it shares with the parent.
[[noreturn]] void giveUp(int fd, const std::string& why) {
    tell(fd, "error " + why);
    _exit(2);
}

template <class T>
T* onStage(Harness& h, const char* className) {
    // The cast is unchecked and rests on the name alone, so className must be the name that T
    // itself reports.
    for (engine::Node* n : h.nodes())
        if (std::string(n->className()) == className) return static_cast<T*>(n);
    return nullptr;
}

bool waitFor(Harness& h, const std::string& picture, int frames) {
    // Looks before each step, so a picture already there costs no frames, and once more after the
    // last step.
    for (int i = 0; i < frames; ++i) {
        if (h.find(picture)) return true;
        h.step(1);
    }
    return h.find(picture) != nullptr;
}

// Plays one path by touch, saying "ready" just before the paying touch and
// "paid" once the payment is on disk, and goes on playing what follows.
[[noreturn]] void player(Path path, const std::string& dir, int fd, long seed) {
    offscreen::Options o;
    o.data = dir;
    o.seed = seed;
    Harness h(o);
    if (!h.launch()) giveUp(fd, h.error());
    Store* store = Store::get();
    // "paid" is said only when the goods are there and nothing waits to be written. From then on
    // the parent holds the save to it; a payment not yet on disk is not reported, and losing it
    // whole is no fault.
    auto onDisk = [&] { return !store->hasUnflushedWrites(); };
    switch (path) {
        case Path::LevelPayment:
            app::openSceneByName("map");
            if (!waitFor(h, "ul1.png", 120)) giveUp(fd, "the map shows no unlock bubble");
            tell(fd, "ready");
            h.tapPicture("ul1.png");
            if (store->getBool(keys::kLevelUnlocked[2]) && onDisk()) tell(fd, "paid");
            h.step(600);  // the show, the drive and the level's tip
            break;
        case Path::ToolPurchase: {
            app::openSceneByName("level:3");
            h.step(2);
            auto* clinic = onStage<ORB_BabyClinicScene>(h, "ORB_BabyClinicScene");
            if (!clinic || !clinic->getTissueBox()) giveUp(fd, "the clinic has no tissue box");
            h.tap(Harness::centerOf(clinic->getTissueBox()));
            if (!waitFor(h, "js_unlock1.png", 120)) giveUp(fd, "the tissue box opens no shop");
            h.step(30);
            tell(fd, "ready");
            h.tapPicture("js_unlock1.png");
            if (store->getBool(keys::kUnlockDoctorTissue) && onDisk()) tell(fd, "paid");
            h.step(300);
            break;
        }
        case Path::Payout:
            for (int i = 0; i < kPayouts; ++i) {
                app::openSceneByName("breakout");
                h.step(2);
                int best = 0;
                // Brings up the result panel directly, without playing the game; the gems are
                // banked by the touch that leaves it.
                MiniGameResult::ToResult(10000, best, keys::kBestHitBrick);
                if (!waitFor(h, "MiniGames/UICommon/quit1.png", 10)) giveUp(fd, "no result panel");
                h.step(40);
                tell(fd, "ready");
                h.tapPicture("MiniGames/UICommon/quit1.png");
                // The sum goes along because this path pays several times, and the parent must
                // know how much was safe at the last report.
                if (onDisk()) tell(fd, "paid " + std::to_string(store->getInt(keys::kMyGems)));
                h.step(120);
            }
            break;
        case Path::Count:
            break;
    }
    tell(fd, "end");
    _exit(0);
}

// --- the parent -----------------------------------------------------------------

struct Heard {
    bool ready = false, paid = false, end = false;
    // Stays at -1 until a payout is reported, which no sum of gems can fall below.
    int bankedGems = -1;
    std::string error;
};

void hear(const std::string& line, Heard& heard) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word == "ready") heard.ready = true;
    if (word == "end") heard.end = true;
    // Skips "error " with its space, 6 characters.
    if (word == "error") heard.error = line.substr(6);
    if (word == "paid") {
        heard.paid = true;
        in >> heard.bankedGems;
    }
}

// Reads whole lines from the player until `until` passes, it ends, or its
// first "ready" arrives.
void listen(int fd, std::string& buffer, Heard& heard, std::chrono::steady_clock::time_point until) {
    for (;;) {
        // Worked out anew on each pass, so the time limit covers the whole call however many
        // pieces arrive.
        auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, int(left.count())) <= 0) return;
        char chunk[256];
        ssize_t n = read(fd, chunk, sizeof chunk);
        // Zero means the player has ended, since the parent keeps no writing end of its own.
        if (n <= 0) return;
        buffer.append(chunk, std::size_t(n));
        for (std::size_t nl; (nl = buffer.find('\n')) != std::string::npos;) {
            // Only the first "ready" ends the listening. The payout path says it again before each
            // touch, and those later ones are read past.
            bool wasReady = heard.ready;
            hear(buffer.substr(0, nl), heard);
            buffer.erase(0, nl + 1);
            if (heard.ready && !wasReady) return;
        }
    }
}

// What the save says after the kill; empty when it holds.
std::string judge(Path path, const std::string& dir, const Heard& heard) {
    Store* store = Store::reopen(dir);
    std::string fault;
    // A missing sum reads as -1, which is never a right amount.
    const int coins = store->getInt(keys::kMyCoins, -1), gems = store->getInt(keys::kMyGems, -1);
    // Checked first, because the sums of a save that was lost would only give a misleading fault.
    if (!store->getBool(kSentinel)) {
        fault = "the save did not open whole";
    } else if (path == Path::LevelPayment) {
        const bool open = store->getBool(keys::kLevelUnlocked[2]);
        // Money and goods must match: level 2 shut with 250 coins or open with 150, and 100 gems
        // either way. An open level without a "paid" is fine, since the kill can fall between the
        // write and the report.
        if (gems != kStartGems || coins != (open ? kStartCoins - kLevelTwoCoins : kStartCoins))
            fault = "level 2 is " + std::string(open ? "open" : "shut") + " with " + std::to_string(coins) +
                    " coins and " + std::to_string(gems) + " gems";
        else if (heard.paid && !open)
            fault = "the paid level is shut again";
    } else if (path == Path::ToolPurchase) {
        const bool bought = store->getBool(keys::kUnlockDoctorTissue);
        // Here the gems pay: 100 without the tissue or 40 with it, and the coins untouched.
        if (coins != kStartCoins || gems != (bought ? kStartGems - kTissueGems : kStartGems))
            fault = "the tissue is " + std::string(bought ? "bought" : "not bought") + " with " +
                    std::to_string(gems) + " gems";
        else if (heard.paid && !bought)
            fault = "the bought tissue is lost";
    } else {
        // Each payout adds 30, so 100, 130, 160, 190 and 220 are the only sums that hold. If 160
        // were reported as banked, 130 would still be a fault.
        const int most = kStartGems + kPayouts * 30;
        if (coins != kStartCoins || gems < kStartGems || gems > most || (gems - kStartGems) % 30 != 0)
            fault = "the payouts left " + std::to_string(gems) + " gems";
        else if (gems < heard.bankedGems)
            fault =
                std::to_string(heard.bankedGems) + " gems were banked, " + std::to_string(gems) + " are left";
    }
    Store::close();
    return fault;
}

}  // namespace

int killTest(long seed, int kills) {
    std::mt19937_64 rng{std::uint64_t(seed)};
    using clock = std::chrono::steady_clock;
    // How long each path plays from its "ready" on, measured on a first whole
    // run; the kills fall anywhere in it, and a few before it.
    double spanMs[int(Path::Count)] = {};
    int failures = 0, landed = 0;
    // Starts at -3 so that each path is measured before any kill needs its span. Round -3 gives
    // (-3 + 3) % 3 = 0, the level payment, and rounds 0, 1 and 2 go through the paths in the same
    // order.
    for (int round = -int(Path::Count); round < kills; ++round) {
        const bool measuring = round < 0;
        const Path path = Path((round + int(Path::Count)) % int(Path::Count));
        char pattern[] = "/tmp/nursery-kill-XXXXXX";
        if (!mkdtemp(pattern)) return 2;
        const std::string dir = pattern;
        seedSave(dir);

        int pipeFd[2];
        if (pipe(pipeFd) != 0) return 2;
        // Pending output would otherwise be copied into the child and could be printed twice.
        std::fflush(nullptr);
        pid_t pid = fork();
        if (pid == 0) {
            close(pipeFd[0]);
            player(path, dir, pipeFd[1], seed + round);
        }
        // Without this the pipe would never read as ended after the player is gone.
        close(pipeFd[1]);
        Heard heard;
        std::string buffer;
        const auto start = clock::now();
        // About one kill in ten falls within 400 ms of the fork, during the launch or the way to
        // the payment.
        const bool early = !measuring && std::bernoulli_distribution(0.1)(rng);
        if (early) {
            listen(pipeFd[0], buffer, heard,
                   start + std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 400)(rng)));
        } else {
            listen(pipeFd[0], buffer, heard, start + std::chrono::seconds(60));
            const auto ready = clock::now();
            if (measuring) {
                // With "ready" already heard, this returns when the player ends or after a minute,
                // and so times the whole rest of the path.
                listen(pipeFd[0], buffer, heard, ready + std::chrono::seconds(60));
                spanMs[int(path)] = std::chrono::duration<double, std::milli>(clock::now() - ready).count();
            } else {
                const double ms = std::uniform_real_distribution<double>(0, spanMs[int(path)])(rng);
                // Whatever the player says up to the kill still counts.
                auto until = ready + std::chrono::microseconds(long(ms * 1000));
                listen(pipeFd[0], buffer, heard, until);
            }
        }
        // A player that has already ended keeps its process number until waitpid, so the signal
        // cannot hit another process.
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        // Lines written before the kill are still in the pipe.
        listen(pipeFd[0], buffer, heard, clock::now() + std::chrono::milliseconds(50));
        close(pipeFd[0]);
        // A player that finished before the signal shows its exit status instead and is not
        // counted.
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ++landed;

        // The player's own error comes first, then a crash, and the save is judged only when there
        // was neither.
        std::string fault = heard.error;
        if (fault.empty() && WIFSIGNALED(status) && WTERMSIG(status) != SIGKILL)
            fault = "the player crashed with signal " + std::to_string(WTERMSIG(status));
        if (fault.empty()) fault = judge(path, dir, heard);
        // A measuring round is meant to play through, so a missing "paid" there means that the
        // path itself does not work.
        if (fault.empty() && measuring && !heard.paid) fault = "the player never paid";
        if (!fault.empty()) {
            ++failures;
            std::printf("FAIL %s, kill %d (seed %ld): %s\n", kPathNames[int(path)], round, seed,
                        fault.c_str());
        }
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::printf("%s: %d players killed (%d before they ended), %d faults; seed %ld\n",
                failures ? "FAIL" : "ok", kills, landed, failures, seed);
    return failures ? 1 : 0;
}

}  // namespace toddler
