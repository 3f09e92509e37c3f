/*
 * Plays one seeded run of a game inside an offscreen harness and looks for breakage after every
 * action. play() launches the game, fills the store with a random purse and map progress, opens
 * the screen, then lets a Toddler act until the frame budget is spent. Each Toddler action turns
 * random draws into harness input and steps frames itself, while brokenNow() judges the state
 * between actions and stillAnswers() tries the title at the end. Two things are shared with the
 * crash and hang reports: the replay text, set before each action, and the process-wide frame
 * count.
 */
#include "Toddler.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <random>
#include <set>
#include <vector>

#include "Harness.h"
#include "app/SceneTable.h"
#include "engine/app/Director.h"
#include "engine/node/Layer.h"
#include "engine/node/Node.h"
#include "engine/platform/Store.h"
#include "shell/StoredKeys.h"

using engine::Director;
using engine::Node;
using engine::Store;
using engine::Vec2;
using offscreen::Harness;

namespace toddler {
namespace {

// A fixed buffer, so a crash handler can read it without allocating; a longer line is cut to 511
// characters.
char replay[512] = "";
// Atomic because the hang watch polls it from a thread of its own.
std::atomic<long> framesBack{0};

// Frames one at a time, each counted as it comes back, so that the hang watch
// times a single frame and never a whole run.
void stepFrames(Harness& h, int n) {
    for (int i = 0; i < n; ++i) {
        h.step(1);
        ++framesBack;
    }
}

void drawFrame(Harness& h) {
    h.draw(1);
    ++framesBack;
}

class Toddler {
public:
    Toddler(Harness& h, std::uint64_t seed) : h_(h), rng_(seed) {}

    long frames() const { return frames_; }

    // One thing a small child does to the phone; every finger is off the glass
    // again at its end.
    void act() {
        // A weight's position is the case number, and the weights add up to 104, so a tap comes
        // about 30 times in 104. Adding, moving or changing one makes old seeds play differently.
        switch (pick({30, 12, 6, 8, 5, 3, 1, 5, 2, 1, 2, 20, 5, 4})) {
            case 0:
                tapSomething();
                break;
            case 1:
                dragSomething();
                break;
            case 2:
                doubleTap();
                break;
            case 3:
                manyFingers();
                break;
            case 4:
                cancelledTouch();
                break;
            case 5:
                h_.keyBack();
                run(between(1, 20));
                break;
            case 6:
                h_.keyMenu();
                run(1);
                break;
            case 7:
                shake();
                break;
            case 8:
                pauseAndResume();
                break;
            case 9:
                h_.loseSurface();
                run(1);
                break;
            case 10:
                jumpClock();
                break;
            case 11:
                run(between(1, 90));
                break;
            case 13:
                interruptedTouch();
                break;
            default:
                // Case 12 lands here: one drawn frame, counted by hand because run() only steps.
                drawFrame(h_);
                ++frames_;
                break;
        }
    }

    // Keeps this player's own count beside the process-wide one that stepFrames() raises; n may be
    // 0, which lets two inputs fall in the same frame.
    void run(int n) {
        stepFrames(h_, n);
        frames_ += n;
    }

private:
    // Both ends are included, and lo must not exceed hi.
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    float real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    std::size_t pick(std::initializer_list<double> weights) {
        std::discrete_distribution<std::size_t> d(weights);
        return d(rng_);
    }
    int finger() { return between(0, 4); }

    Vec2 anywhere() {
        auto w = h_.windowSize();
        // Braces evaluate from left to right, so x is always drawn before y and a seed gives the
        // same point again.
        return {real(0, w.width), real(0, w.height)};
    }

    // Mostly where the pictures are, buttons and draggable tools first, as a
    // child goes for what it sees; now and then anywhere at all.
    Vec2 somewhere() {
        if (chance(0.15)) return anywhere();
        auto w = h_.windowSize();
        std::vector<Vec2> buttons, pictures;
        for (Node* n : h_.nodes()) {
            if (!n->isVisibleOnStage()) continue;
            engine::NodeInfo info;
            n->inspect(info);
            // A node that reports an enabled state counts as a button, one without it as a plain
            // picture; disabled buttons and nodes without a picture are passed over.
            if (info.picture.empty() || (info.enabled && !*info.enabled)) continue;
            engine::Rect box = Harness::boxOf(n);
            // On a 480x800 window the limit is 230400 square units: a 480x500 panel is skipped, a
            // 400x400 one stays.
            if (box.size.width * box.size.height > 0.6f * w.width * w.height) continue;  // a backdrop
            Vec2 c{box.midX(), box.midY()};
            if (c.x < 0 || c.y < 0 || c.x > w.width || c.y > w.height) continue;
            (info.enabled ? buttons : pictures).push_back(c);
        }
        // With both kinds on screen, buttons win six times in ten. The chosen list is empty only
        // when both are, and then the touch goes anywhere.
        auto& from = !buttons.empty() && (pictures.empty() || chance(0.6)) ? buttons : pictures;
        if (from.empty()) return anywhere();
        Vec2 c = from[std::size_t(between(0, int(from.size()) - 1))];
        return c + Vec2{real(-6, 6), real(-6, 6)};
    }

    void tapSomething() {
        int id = finger();
        Vec2 p = somewhere();
        h_.down(id, p);
        run(between(0, 3));
        h_.up(id, p);
        run(between(1, 3));
    }

    void dragSomething() {
        int id = finger();
        Vec2 a = somewhere(), b = chance(0.5) ? somewhere() : anywhere();
        int moves = between(2, 24);
        h_.down(id, a);
        run(1);
        for (int i = 1; i <= moves; ++i) {
            // Walks the straight line from a to b with a little tremble: from x 100 to x 300 in 4
            // moves, the first aims at 150, and the last at b itself.
            h_.move(id, a + (b - a) * (float(i) / float(moves)) + Vec2{real(-3, 3), real(-3, 3)});
            // One move in five plays no frame, so several moves can reach the game within one
            // frame.
            run(chance(0.2) ? 0 : 1);
        }
        if (chance(0.1))
            h_.cancel(id);
        else
            h_.up(id, b);
        run(1);
    }

    void doubleTap() {
        Vec2 p = somewhere();
        for (int i = 0; i < 2; ++i) {
            h_.down(0, p);
            run(chance(0.3) ? 0 : 1);
            h_.up(0, p);
            run(between(0, 4));
        }
    }

    void manyFingers() {
        // Holds each finger's latest position, so that it lifts where it last moved to and not
        // where it landed.
        std::vector<std::pair<int, Vec2>> down;
        int n = between(2, 5);
        for (int id = 0; id < n; ++id) {
            Vec2 p = somewhere();
            h_.down(id, p);
            down.push_back({id, p});
            run(between(0, 2));
        }
        for (int i = between(0, 10); i > 0; --i) {
            for (auto& [id, p] : down) {
                p = p + Vec2{real(-20, 20), real(-20, 20)};
                h_.move(id, p);
            }
            run(1);
        }
        // Fingers lift in a different order from the one they landed in.
        std::shuffle(down.begin(), down.end(), rng_);
        for (auto& [id, p] : down) {
            if (chance(0.2))
                h_.cancel(id);
            else
                h_.up(id, p);
            run(between(0, 1));
        }
        run(1);
    }

    void cancelledTouch() {
        int id = finger();
        Vec2 p = somewhere();
        h_.down(id, p);
        run(between(0, 3));
        if (chance(0.5)) h_.move(id, p + Vec2{real(-40, 40), real(-40, 40)});
        h_.cancel(id);
        run(1);
    }

    // A finger held on the glass while the back key, the life cycle or a long
    // wait happens, lifted only afterwards.
    void interruptedTouch() {
        int id = finger();
        Vec2 p = somewhere();
        h_.down(id, p);
        run(1);
        h_.move(id, p + Vec2{real(-10, 10), real(-10, 10)});
        // Value 4 does nothing here, leaving just the long hold that follows.
        switch (between(0, 4)) {
            case 0:
                h_.keyBack();
                break;
            case 1:
                h_.pause();
                run(between(0, 5));
                h_.resume();
                break;
            case 2:
                h_.loseSurface();
                break;
            case 3:
                h_.moveClock(real(60, 86400));
                break;
            default:
                break;
        }
        run(between(1, 120));
        // The lifting point is picked only now, from whatever is on screen after the interruption,
        // which may be another screen than the one touched.
        if (chance(0.3))
            h_.cancel(id);
        else
            h_.up(id, somewhere());
        run(1);
    }

    void shake() {
        float x = real(-1, 1), y = real(-1, 1);
        for (int i = between(1, 60); i > 0; --i) {
            if (chance(0.3)) x = real(-1.5f, 1.5f), y = real(-1.5f, 1.5f);
            h_.tilt(x, y, real(-1, 1));
            run(1);
        }
    }

    void pauseAndResume() {
        h_.pause();
        // Frames are stepped while the game is paused, and the surface or the clock may change
        // before it resumes.
        run(between(0, 30));
        if (chance(0.3)) h_.loseSurface();
        if (chance(0.3)) h_.moveClock(real(0, 7200));
        h_.resume();
        run(1);
    }

    void jumpClock() {
        static const double jumps[] = {1, 59, 3600, 86400, 3 * 86400, -60, -3600, -86400, 400 * 86400.0};
        // Seconds, forwards or backwards. Half the jumps are stretched by 0.5 to 2, so an hour
        // becomes anything from 1800 to 7200.
        h_.moveClock(jumps[between(0, int(std::size(jumps)) - 1)] * (chance(0.5) ? 1 : real(0.5f, 2)));
        run(1);
    }

    Harness& h_;
    // The single source of this player's choices: one extra draw anywhere shifts all that follow
    // it.
    std::mt19937_64 rng_;
    long frames_ = 0;
};

// Folds seed, screen and size together, so one seed plays differently on each screen. Width goes
// in the upper half, which keeps 480x800 apart from 800x480. The frame count is left out, so a
// shorter replay begins with the same actions.
std::uint64_t mix(const Run& r) {
    std::uint64_t x = std::uint64_t(r.seed) * 0x9E3779B97F4A7C15ull;
    for (char c : r.screen) x = (x ^ std::uint8_t(c)) * 0x100000001B3ull;
    return x ^ (std::uint64_t(r.width) << 32) ^ std::uint64_t(r.height);
}

// What a player or the platform would call broken, as it stands now.
std::optional<std::string> brokenNow(Harness& h) {
    if (!h.missingAssets().empty()) return "missing asset: " + h.missingAssets().front();
    Store* store = Store::get();
    for (const char* key : {keys::kMyCoins, keys::kMyGems})
        if (int v = store->getInt(key, 0); v < 0) return std::string(key) + " fell to " + std::to_string(v);
    if (!Director::get()->getRunningScene()) return std::string("no screen is running");
    return std::nullopt;
}

// The game can still be played on: a fresh title screen opens, draws, and its
// start button leads on to another screen. A change of screen that the game
// itself had under way (a tip screen opens its level 0.6 s after the tap) may
// land on top of the title; then the title is opened once more.
std::optional<std::string> stillAnswers(Harness& h) {
    stepFrames(h, 30);
    drawFrame(h);
    // Skipped altogether when the start button is already showing.
    for (int attempt = 0; attempt < 2 && !h.find("stare1.png"); ++attempt) {
        if (auto why = app::openSceneByName("title"); !why.empty()) return why;
        stepFrames(h, 60);
    }
    engine::Scene* title = Director::get()->getRunningScene();
    if (!title) return std::string("the title screen did not open");
    // The id is kept rather than the pointer, since the title may be gone after the tap and its
    // address used again.
    const auto titleId = title->objectId();
    drawFrame(h);
    if (!h.tapPicture("stare1.png")) return std::string("the title screen shows no start button");
    stepFrames(h, 5);
    engine::Scene* next = Director::get()->getRunningScene();
    if (!next || next->objectId() == titleId) return std::string("the title's start button does not answer");
    return brokenNow(h);
}

}  // namespace

void setCurrent(const Run& run, long step) {
    // The step is for the reader only; replayLine() leaves it out, as it is no option.
    std::snprintf(replay, sizeof replay, "--seed %ld --screen %s --size %dx%d --frames %ld (step %ld)",
                  run.seed, run.screen.c_str(), run.width, run.height, run.frames, step);
}

const char* currentReplay() { return replay; }

// Emptying the first character is enough, as readers test that one for "no run".
void clearCurrent() { replay[0] = 0; }

long framesSoFar() { return framesBack.load(); }

// Names one screen and one size, so the replay plays this run alone. The option names must match
// those main() accepts.
std::string replayLine(const Run& run) {
    return "--seed " + std::to_string(run.seed) + " --screen " + run.screen + " --size " +
           std::to_string(run.width) + "x" + std::to_string(run.height) + " --frames " +
           std::to_string(run.frames);
}

std::optional<Failure> play(const Run& run, long* framesPlayed) {
    // Set before the launch, so that a crash while launching also names its run.
    setCurrent(run, 0);
    offscreen::Options o = offscreen::sized(run.width, run.height);
    o.seed = run.seed;
    Harness h(o);
    if (!h.launch()) return Failure{"the game did not launch: " + h.error(), 0};

    Toddler t(h, mix(run));
    // Some runs start poor and some rich, so that both the shortage and the
    // paying sides of the shops are met, and some far along the map.
    {
        // A generator of its own, so that changes to the purse leave the toddler's actions as they
        // were.
        std::mt19937_64 wallet(mix(run) + 1);
        static const int amounts[] = {0, 3, 150, 5000};
        Store* store = Store::get();
        store->setInt(keys::kMyCoins, amounts[wallet() % 4]);
        store->setInt(keys::kMyGems, amounts[wallet() % 4]);
        // From 1 to 6, where 1 leaves the map untouched. With 3, levels 2 and 3 are unlocked and 1
        // and 2 passed, so level 3 is open but not yet done.
        const int open = int(wallet() % 6) + 1;
        if (open > 1) {
            store->setInt(keys::kMyLevel, open);
            for (int level = 1; level <= open; ++level) {
                if (level > 1) store->setBool(keys::kLevelUnlocked[level], true);
                if (level < open) store->setBool(keys::kLevelPassed[level], true);
            }
            store->setInt(keys::kLevelIndexCarIn, int(wallet() % unsigned(open)) + 1);
        }
        store->flush();
    }
    if (auto why = app::openSceneByName(run.screen); !why.empty()) return Failure{why, 0};
    t.run(1);

    // Every screen links to others (the hub above all), so a toddler left alone
    // soon plays somewhere else: after a while away it is brought back.
    std::mt19937_64 leash(mix(run) + 2);
    // Needs a running scene; after each action brokenNow() has just made sure of one.
    auto runningId = [] { return Director::get()->getRunningScene()->objectId(); };
    auto home = runningId();
    // leftAt is the frame count when the toddler was first seen away, or -1 while it is at home.
    long leftAt = -1, awayFor = 0;

    long step = 0;
    std::optional<Failure> failure;
    // Checked between actions only, so the last action may run past the budget.
    while (t.frames() < run.frames) {
        setCurrent(run, step);
        t.act();
        if (auto why = brokenNow(h)) {
            failure = Failure{*why, step};
            break;
        }
        ++step;
        if (runningId() == home) {
            leftAt = -1;
        } else if (leftAt < 0) {
            leftAt = t.frames();
            // Between 60 and 959 frames. Left at frame 1000 with 100 allowed, the toddler is
            // fetched after the first action that ends past frame 1100.
            awayFor = long(leash() % 900) + 60;
        } else if (t.frames() - leftAt > awayFor) {
            Director::get()->popToRootScene();
            t.run(1);
            if (auto why = app::openSceneByName(run.screen); !why.empty()) return Failure{why, step};
            t.run(1);
            // The reopened screen is a new scene with a new id; keeping the old one would make the
            // toddler look away from home for good.
            home = runningId();
            leftAt = -1;
        }
    }
    if (!failure) {
        // Here step equals the number of actions completed, since no action is at fault.
        setCurrent(run, step);
        if (auto why = stillAnswers(h)) failure = Failure{"afterwards: " + *why, step};
    }
    // Leaves out the frames stillAnswers() stepped, which count only towards framesSoFar().
    if (framesPlayed) *framesPlayed += t.frames();
    return failure;
}

}  // namespace toddler
