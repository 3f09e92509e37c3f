// The launch sequence and the application's life cycle.
#include <algorithm>
#include <filesystem>

#include "GameTest.h"
#include "engine/app/Director.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Store.h"
#include "shell/DesignGlobals.h"

using namespace engine;
using offscreen::Event;
using offscreen::GameTest;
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

}  // namespace
