// The launch sequence and the application's life cycle.
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "GameTest.h"
#include "common/DamagedAssets.h"
#include "engine/app/Director.h"
#include "engine/platform/Audio.h"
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
    start();
    auto ev = h().takeEvents();
    EXPECT_TRUE(std::any_of(ev.begin(), ev.end(),
                            [](auto& e) { return e.kind == Event::Kind::Music && e.name == "game.mp3"; }));
    EXPECT_FLOAT_EQ(Audio::get()->getBackgroundMusicVolume(), 0.5f);
    EXPECT_EQ(h().javaCalls("loadAD").size(), 1u);

    int shareEnabled = 0;
    Ref<Object> watcher = new Object();
    watcher->release();
    NotificationCenter::get()->addObserver(
        watcher, [&](Object*) { ++shareEnabled; }, "NOTIFICATION_SHAREBUTTON_ENABLE");
    auto frames = Director::get()->frameCount();
    h().pause();
    h().step(10);
    EXPECT_EQ(Director::get()->frameCount(), frames);  // no frames in the background
    h().resume();
    h().step(1);
    EXPECT_EQ(shareEnabled, 1);
    NotificationCenter::get()->removeAllObservers(watcher);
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
