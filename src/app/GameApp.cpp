/*
 * Prepares stored values, screen geometry and sound, then shows the title scene, and later stops
 * and restarts animation and music as the app leaves and returns. The launch runs once from the
 * first surfaceCreated(), after the frame size is set, because the design resolution is computed
 * from it. The design globals are filled before the title scene is built.
 */
#include "app/GameApp.h"

#include "engine/app/Director.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Random.h"
#include "engine/platform/Store.h"
#include "kit/Screens.h"
#include "kit/Utilities.h"
#include "shell/DesignGlobals.h"
#include "shell/JQAD.h"
#include "shell/JQSpread.h"
#include "shell/StoredKeys.h"

using namespace engine;

namespace {

constexpr const char* kMusic[] = {"game.mp3", "baby_sleep.mp3"};
constexpr const char* kEffects[] = {"sub_button.wav", "main_button.wav", "babylaugh.mp3", "xindiantu.mp3",
                                    "xintiao.mp3",    "babycry.mp3",     "shower.mp3",    "jianzi.mp3",
                                    "machine1.mp3",   "cheer.mp3"};

struct DeviceClass {
    Size device;
    float scale;
    const char* folder;  // null leaves the engine's default
};

// The design size, art scale and resource folder of each device class.
DeviceClass deviceClassFor(TargetPlatform platform, Size window) {
    switch (platform) {
        case TargetPlatform::IPad:
            return {{768, 1024}, 1.0f, "ipad"};
        case TargetPlatform::IPhone:
            // An iPhone window 640 wide takes the large design and the ipad art, while one exactly
            // 320 wide stays with the small set.
            if (window.width > 320) return {{640, 960}, 1.0f, "ipad"};
            return {{320, 480}, 0.5f, "iphone"};
        default:
            return {{320, 480}, 0.5f, nullptr};
    }
}

}  // namespace

bool GameApp::applicationDidFinishLaunching() {
    JQAD::loadAD();
    JQAD::cacheInterstritial();
    JQSpread::saveStartGameFlurryEvent();
    FileUtils::get()->setPopupNotify(false);
    sys::srand48(long(sys::time()));

    Store* store = Store::get();
    // A missing key reads as 0.0, so this block runs until a real time has been stored and is
    // skipped on later launches.
    if (store->getDouble(keys::kBonusPreSaveTime, 0.0) < 1.0) {
        store->setDouble(keys::kBonusPreSaveTime, double(sys::time()));
        store->flush();
        KXUtilities::sendLifeFullNotification(3600);
    }
    // The flag keeps the coins from being set back to zero at every start.
    if (store->getInt(keys::kAppFirstLaunch, 0) == 0) {
        store->setInt(keys::kAppFirstLaunch, 1);
        store->setInt(keys::kMyCoins, 0);
        store->flush();
    }

    Director* director = Director::get();
    Size window = director->getFrameSize();
    DeviceClass dc = deviceClassFor(director->getTargetPlatform(), window);
    kSizeDevice = dc.device;
    sizeScale = dc.scale;
    if (dc.folder) FileUtils::get()->setSearchResolutionsOrder({dc.folder});
    // Keeps the design width and lets the height follow the window's shape: a 480 x 800 window
    // with a 320 wide design gives 320 * 800 / 480, about 533. With equal proportions NoBorder has
    // nothing to crop. The iPad height is fixed instead, so a window of another shape loses an
    // edge.
    float designHeight = dc.device.width * window.height / window.width;
    if (director->getTargetPlatform() == TargetPlatform::IPad) designHeight = 1024;
    director->setDesignResolution({dc.device.width, designHeight}, ResolutionPolicy::NoBorder);
    kMiniGameSizeDevice = kSizeDevice;

    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);

    Audio* audio = Audio::get();
    for (const char* m : kMusic) audio->preloadBackgroundMusic(m);
    for (const char* e : kEffects) audio->preloadEffect(e);
    audio->playBackgroundMusic("game.mp3", true);
    audio->setBackgroundMusicVolume(0.5f);

    director->runWithScene(screens::title());
    return true;
}

void GameApp::applicationDidEnterBackground() {
    Director::get()->stopAnimation();
    Audio::get()->pauseBackgroundMusic();
}

// Reverses both steps of applicationDidEnterBackground() before it posts the note, so listeners
// run with animation and music already restarted.
void GameApp::applicationWillEnterForeground() {
    Director::get()->startAnimation();
    Audio::get()->resumeBackgroundMusic();
    NotificationCenter::get()->postNotification(notes::kShareButtonEnable);
}
