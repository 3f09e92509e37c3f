// The launch sequence and the application's life cycle.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "GameTest.h"
#include "common/DamagedAssets.h"
#include "common/RecordingAudio.h"
#include "engine/app/Director.h"
#include "engine/platform/Audio.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Store.h"
#include "shell/DesignGlobals.h"

using namespace engine;
using offscreen::Event;
using offscreen::GameTest;
using offscreen::Harness;
using offscreen::Options;
using offscreen::sized;

namespace {

class LaunchTest : public GameTest {};

TEST_F(LaunchTest, DesignSizeFollowsTheSurfaceWidth) {
    struct Case {
        int w, h;
        float designH;
    } cases[] = {{480, 800, 320.f * 800 / 480}, {1200, 1920, 512}, {768, 1024, 320.f * 1024 / 768}};
    for (auto c : cases) {
        start(sized(c.w, c.h));
        EXPECT_EQ(kSizeDevice, (Size{320, 480}));
        EXPECT_EQ(kMiniGameSizeDevice, kSizeDevice);
        EXPECT_FLOAT_EQ(sizeScale, 0.5f);
        EXPECT_NEAR(Director::get()->getWinSize().height, c.designH, 1e-3);
        EXPECT_FLOAT_EQ(Director::get()->getWinSize().width, 320);
        TearDown();
    }
}

TEST_F(LaunchTest, FirstRunSetsItsKeysOnceAndSchedulesTheBonus) {
    Options o;
    o.data = scratchFolder("launch-first-run");
    start(o);
    Store* s = Store::get();
    EXPECT_EQ(s->getInt("App_first_launch"), 1);
    EXPECT_EQ(s->getInt("My_Coins", -1), 0);
    EXPECT_DOUBLE_EQ(s->getDouble("PLOMTA_BONUS_PRE_SAVE_TIME"), o.time);
    EXPECT_EQ(h().javaCalls("setLocalNotification"),
              (std::vector<std::string>{"1,,Your Daily Bonus is ready! Get it Now!,3600",
                                        "2,,Your Daily Bonus is ready! Get it Now!,90000",
                                        "3,,Your Daily Bonus is ready! Get it Now!,176400"}));
    s->setInt("My_Coins", 250);
    s->flush();
    TearDown();

    o.time += 1000;
    start(o);
    EXPECT_EQ(Store::get()->getInt("My_Coins"), 250);
    EXPECT_DOUBLE_EQ(Store::get()->getDouble("PLOMTA_BONUS_PRE_SAVE_TIME"), o.time - 1000);
    EXPECT_TRUE(h().javaCalls("setLocalNotification").empty());

    // A stored time below one second counts as never stored.
    Store::get()->setDouble("PLOMTA_BONUS_PRE_SAVE_TIME", 0.5);
    Store::get()->flush();
    TearDown();
    o.time += 1000;
    start(o);
    EXPECT_DOUBLE_EQ(Store::get()->getDouble("PLOMTA_BONUS_PRE_SAVE_TIME"), o.time);
    EXPECT_EQ(h().javaCalls("setLocalNotification").size(), 3u);
    EXPECT_EQ(Store::get()->getInt("My_Coins"), 250);
}

TEST_F(LaunchTest, MusicStartsAndFollowsTheLifeCycle) {
    std::vector<std::string> sound;
    Audio::get()->setBackend(std::make_unique<testaudio::RecordingBackend>(sound, true));
    sound.clear();
    start();
    const std::vector<std::string> launch = {"preload music game.mp3",   "preload music baby_sleep.mp3",
                                             "preload sub_button.wav",   "preload main_button.wav",
                                             "preload babylaugh.mp3",    "preload xindiantu.mp3",
                                             "preload xintiao.mp3",      "preload babycry.mp3",
                                             "preload shower.mp3",       "preload jianzi.mp3",
                                             "preload machine1.mp3",     "preload cheer.mp3",
                                             "play music game.mp3 loop", "music volume 50"};
    ASSERT_GE(sound.size(), launch.size());
    EXPECT_EQ(std::vector<std::string>(sound.begin(), sound.begin() + long(launch.size())), launch);
    auto ev = h().takeEvents();
    EXPECT_TRUE(std::any_of(ev.begin(), ev.end(),
                            [](auto& e) { return e.kind == Event::Kind::Music && e.name == "game.mp3"; }));
    EXPECT_EQ(h().javaCalls("loadAD").size(), 1u);

    int shareEnabled = 0;
    Ref<Object> watcher = new Object();
    watcher->release();
    NotificationCenter::get()->addObserver(
        watcher, [&](Object*) { ++shareEnabled; }, "NOTIFICATION_SHAREBUTTON_ENABLE");
    auto frames = Director::get()->frameCount();
    sound.clear();
    // The background pauses the music and leaves the effects alone.
    h().pause();
    h().step(10);
    EXPECT_EQ(Director::get()->frameCount(), frames);  // no frames in the background
    EXPECT_EQ(sound, std::vector<std::string>{"pause music"});
    EXPECT_FALSE(Audio::get()->isBackgroundMusicPlaying());
    sound.clear();
    h().resume();
    h().step(1);
    EXPECT_EQ(sound, std::vector<std::string>{"resume music"});
    EXPECT_EQ(shareEnabled, 1);
    NotificationCenter::get()->removeAllObservers(watcher);
}

// A data folder that cannot keep the game is refused before play, in one line:
// a full disk, or another copy of the game playing on it. That copy's hold ends
// with it, however it ends.
TEST_F(LaunchTest, ADataFolderThatCannotKeepTheGameIsRefused) {
    Options o;
    o.data = scratchFolder("launch-data-folder");
    {
        // Every write to a file fails as on a full disk (root writes even where
        // the permissions say no, so a read-only folder would prove nothing).
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit full = saved;
        full.rlim_cur = 0;
        auto oldSignal = signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
        offscreen::Harness refused(o);
        const bool launched = refused.launch();
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, oldSignal);
        EXPECT_FALSE(launched);
        EXPECT_EQ(refused.error(), "the data folder " + o.data + " cannot be written");
    }

    int ready[2], hold[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(hold), 0);
    pid_t copy = fork();
    ASSERT_GE(copy, 0);
    if (copy == 0) {
        // Another copy of the game claims the folder the way every host does,
        // then plays on until it is killed.
        FolderLock lock;
        char claimed = claimDataFolder(o.data, lock).empty() ? 1 : 0;
        if (write(ready[1], &claimed, 1) != 1) _exit(1);
        [[maybe_unused]] ssize_t never = read(hold[0], &claimed, 1);
        _exit(0);
    }
    char claimed = 0;
    ASSERT_EQ(read(ready[0], &claimed, 1), 1);
    ASSERT_EQ(claimed, 1);
    {
        offscreen::Harness refused(o);
        EXPECT_FALSE(refused.launch());
        EXPECT_EQ(refused.error(), "the data folder " + o.data + " is in use by another copy of the game");
    }
    kill(copy, SIGKILL);
    waitpid(copy, nullptr, 0);
    for (int fd : {ready[0], ready[1], hold[0], hold[1]}) close(fd);
    start(o);
    EXPECT_EQ(Store::get()->getInt("App_first_launch"), 1);
}

TEST_F(LaunchTest, ANewSurfaceKeepsTheRunningScene) {
    start();
    Scene* running = Director::get()->getRunningScene();
    h().takeEvents();
    h().loseSurface();
    h().step(1);
    EXPECT_EQ(Director::get()->getRunningScene(), running);
    for (auto& e : h().takeEvents()) EXPECT_NE(e.kind, Event::Kind::Music) << e.name;
}

// What the desktop program says and its exit status when started on a folder.
std::pair<std::string, int> runDesktop(const std::string& assets) {
    namespace fs = std::filesystem;
    fs::path bin = fs::read_symlink("/proc/self/exe").parent_path() / "nursery";
    std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY " + bin.string() + " --assets '" + assets + "' 2>&1";
    std::string said;
    FILE* out = popen(command.c_str(), "r");
    if (!out) return {"", -1};
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, out)) said += buffer;
    int status = pclose(out);
    return {said, WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)};
}

// An asset folder that would fail the game later is refused at start by both
// hosts, naming what is wrong: a torn, emptied or scrambled picture, a folder
// without its list of files, an empty folder, no folder at all.
TEST_F(LaunchTest, AFolderThatCannotServeTheGameIsRefusedAtStart) {
    namespace fs = std::filesystem;
    const std::string real = std::getenv("NURSERY_ASSETS");
    std::vector<unsigned char> play;
    {
        std::ifstream in(real + "/pt_play4.png", std::ios::binary);
        play.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_GT(play.size(), 100u);
    std::mt19937 rng(5);
    std::vector<unsigned char> noise(play.size());
    for (auto& b : noise) b = static_cast<unsigned char>(rng());
    struct Case {
        const char* what;
        std::vector<unsigned char> picture;  // what pt_play4.png holds
        bool dropList;                       // assets.json taken away
        const char* said;
    } cases[] = {
        {"cut", {play.begin(), play.begin() + 100}, false, "pt_play4.png"},
        {"empty", {}, false, "pt_play4.png"},
        {"noise", noise, false, "pt_play4.png"},
        {"no list", play, true, "assets.json"},
    };
    for (const Case& c : cases) {
        const std::string dir = scratchFolder("assets") + "/assets";
        testing_assets::damagedAssets(dir, "pt_play4.png", {c.picture.begin(), c.picture.end()});
        if (c.dropList) fs::remove(dir + "/assets.json");
        Options o;
        o.assets = dir;
        Harness h(o);
        EXPECT_FALSE(h.launch()) << c.what;
        EXPECT_NE(h.error().find(c.said), std::string::npos) << c.what << ": " << h.error();
        auto [said, status] = runDesktop(dir);
        EXPECT_NE(status, 0) << c.what;
        EXPECT_NE(said.find(c.said), std::string::npos) << c.what << ": " << said;
    }
    const std::string empty = scratchFolder("no-assets");
    const std::string file = empty + "/a-file";
    std::ofstream(file) << "not a folder";
    for (const std::string& dir : {empty, file, empty + "/none"}) {
        Options o;
        o.assets = dir;
        Harness h(o);
        EXPECT_FALSE(h.launch()) << dir;
        EXPECT_NE(runDesktop(dir).second, 0) << dir;
    }
    // The intact folder still starts.
    const std::string whole = scratchFolder("assets") + "/assets";
    testing_assets::damagedAssets(whole, "pt_play4.png", {play.begin(), play.end()});
    Options o;
    o.assets = whole;
    start(o);
}

}  // namespace
