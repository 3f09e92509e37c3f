// A finger for the care levels: it drags a tool so that the tool's working
// point lands on a spot, waits for what the level does, and plays the end of a
// level (congratulations, the final tool book) back to the map.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "GameTest.h"
#include "app/SceneTable.h"
#include "engine/app/Director.h"
#include "engine/node/Layer.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Store.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemSprite.h"
#include "levels/care/ORB_CareScene.h"
#include "shell/GameSharedService.h"
#include "shell/StoredKeys.h"

namespace caretest {

using care::Boy;
using care::Girl;
using engine::Node;
using engine::Vec2;

// The running scene's child of a class, or null.
template <class T>
T* onStage() {
    engine::Scene* scene = engine::Director::get()->getRunningScene();
    if (!scene) return nullptr;
    for (Node* n : scene->getChildren())
        if (auto* t = dynamic_cast<T*>(n)) return t;
    return nullptr;
}

inline std::string runningLayerClass() {
    engine::Scene* scene = engine::Director::get()->getRunningScene();
    if (!scene) return "";
    for (Node* n : scene->getChildren())
        if (std::string name = n->className(); name != "KXBgLayer" && name != "Layer") return name;
    return "";
}

inline Vec2 world(const Node* n, Vec2 local) { return n->convertToWorldSpace(local); }
inline Vec2 worldOfPosition(const Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }

// The window's x of the first and past the last column that the picture draws
// (with any opacity) when it fills the node's box; empty when it draws nothing.
inline std::optional<std::pair<float, float>> drawnColumns(const Node* n, const char* picture) {
    engine::Ref<engine::Image> image = new engine::Image();
    image->release();
    if (!image->initWithFile(engine::FileUtils::get()->fullPathForFilename(picture))) return {};
    const int w = image->width();
    int first = w, last = -1;
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < w; ++x)
            if (image->pixels()[(std::size_t(y) * w + x) * 4 + 3] > 16) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    if (last < first) return {};
    const engine::Rect box = offscreen::Harness::boxOf(n);
    const float k = box.size.width / float(w);
    return std::pair{box.minX() + k * float(first), box.minX() + k * float(last + 1)};
}

// Whether what the picture draws lies between the window's sides.
inline bool drawnInsideWindow(const Node* n, const char* picture, engine::Size window) {
    const auto drawn = drawnColumns(n, picture);
    return drawn && drawn->first >= 0 && drawn->second <= window.width;
}

// Whether what the picture draws reaches both of the window's sides.
inline bool drawnAcrossWindow(const Node* n, const char* picture, engine::Size window) {
    const auto drawn = drawnColumns(n, picture);
    return drawn && drawn->first <= 0 && drawn->second >= window.width;
}

inline void setPurse(int coins, int gems) {
    auto* store = engine::Store::get();
    store->setInt(keys::kMyCoins, coins);
    store->setInt(keys::kMyGems, gems);
    store->setInt(keys::kMyLevel, 3);
    store->flush();
}

// The windows a level is played through on: a phone, a tall phone and a
// tablet, with the baby served first changing from one to the next. On the tall
// phone a slow child keeps the finger still for a moment before letting go.
struct Surface {
    int w, h;
    bool boyFirst;
    float hold = 0;  // seconds between a drag's last point and its release
};
inline constexpr Surface kSurfaces[] = {{480, 800, true}, {1080, 2400, false, 0.5f}, {768, 1024, true}};
inline std::string nameOf(Surface s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

// The level ended with the coins banked and its passed key stored.
inline void expectBankedAndPassed(int level, int coins) {
    EXPECT_EQ(engine::Store::get()->getInt(keys::kMyCoins), coins);
    EXPECT_TRUE(engine::Store::get()->getBool(keys::kLevelPassed[level]));
}

// When the locked tool is bought: once it is due, before its turn, or on an
// earlier visit.
enum class When { Due, Early, EarlierVisit };

// Opens level n straight away with a purse of gems and the level's lock key
// stored as bought or not; nothing of an earlier level is handed over.
inline void enterLevel(int n, int gems, const char* lockKey, bool bought, int myLevel = 3) {
    setPurse(0, gems);
    auto* store = engine::Store::get();
    store->setInt(keys::kMyLevel, myLevel);
    store->setBool(lockKey, bought);
    store->flush();
    GameSharedService::getGameInstance()->lastPassedLevel = 0;
    EXPECT_EQ(app::openSceneByName("level:" + std::to_string(n)), "");
}

// How a level is interrupted in the middle of an effect: another scene pushed
// over it for two seconds, or the game paused for as long.
enum class Break { Cover, Pause };
inline const char* breakName(Break how) { return how == Break::Cover ? "cover" : "pause"; }

// Where a monkey's fingers go: onto a tool, anywhere, and the spot a finger
// that wanders off jumps part of the way towards (pull is how far).
struct Monkey {
    std::function<Vec2()> onATool, anywhere, wanderTo;
    float pull = 0.3f;
};

class Finger {
public:
    // hold: how long the finger rests on a drag's last point before it lets go.
    explicit Finger(offscreen::Harness& h, float hold = 0) : h_(h), hold_(hold) {}

    // Steps frame by frame until the condition holds; false after the time is up.
    bool waitFor(const std::function<bool()>& done, float seconds = 15) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            if (done()) return true;
            h_.step();
        }
        return done();
    }
    void wait(float seconds) { h_.step(int(seconds * 60 + 0.5f)); }

    // Picks the tool up at its middle and moves it, in small steps, so that the
    // point that workPoint reports ends on target (all in window points).
    void dragPointTo(Node* tool, const std::function<Vec2()>& workPoint, Vec2 target, int moves = 10) {
        const Vec2 start = offscreen::Harness::centerOf(tool);
        h_.down(1, start);
        h_.step();
        const Vec2 by = target - workPoint();
        for (int i = 1; i <= moves; ++i) {
            h_.move(1, start + by * (float(i) / float(moves)));
            h_.step();
        }
        rest();
        h_.up(1, start + by);
        h_.step();
    }
    // Picks the tool up and brings its working point over each spot in turn
    // (spots are asked for as the finger gets to them), then lets go.
    void dragThrough(Node* tool, const std::function<Vec2()>& workPoint,
                     const std::vector<std::function<Vec2()>>& spots, int movesEach = 6) {
        Vec2 finger = offscreen::Harness::centerOf(tool);
        h_.down(1, finger);
        h_.step();
        for (auto& spot : spots) {
            const Vec2 by = spot() - workPoint();
            const Vec2 from = finger;
            for (int i = 1; i <= movesEach; ++i) {
                finger = from + by * (float(i) / float(movesEach));
                h_.move(1, finger);
                h_.step();
            }
        }
        rest();
        h_.up(1, finger);
        h_.step();
    }
    // The tool's own anchor onto the target.
    void dragTo(Node* tool, Vec2 target) {
        dragPointTo(
            tool, [tool] { return worldOfPosition(tool); }, target);
    }

    // Level n from its tip screen: past the first visit's tip, the start button,
    // until entered says the level is on stage.
    void startFromTip(int n, const std::function<bool()>& entered) {
        ASSERT_EQ(app::openSceneByName("tip:" + std::to_string(n)), "");
        wait(1.0f);
        if (h_.find("jbbz_ok1.png")) {  // the first visit's tip
            h_.tapPicture("jbbz_ok1.png");
            wait(1.0f);
        }
        ASSERT_TRUE(h_.tapPicture("ui_tsjm_qq_3.png"));
        ASSERT_TRUE(waitFor(entered, 3));
        h_.step(2);
    }

    // One round of random fingers: one to three land (mostly on a tool), wander
    // a little or jump towards a spot, then lift or are cancelled; now and then
    // the game is paused and resumed.
    void scramble(std::mt19937& random, const Monkey& m) {
        const int fingers = 1 + int(random() % 3);
        Vec2 at[3];
        for (int i = 0; i < fingers; ++i) {
            at[i] = random() % 3 ? m.onATool() : m.anywhere();
            h_.down(i + 1, at[i]);
        }
        const int moves = int(random() % 12);
        for (int k = 0; k < moves; ++k) {
            for (int i = 0; i < fingers; ++i) {
                const Vec2 to = random() % 2 ? m.wanderTo()
                                             : at[i] + Vec2{float(int(random() % 81) - 40),
                                                            float(int(random() % 81) - 40)};
                at[i] = at[i] + (to - at[i]) * m.pull;
                h_.move(i + 1, at[i]);
            }
            h_.step(1 + int(random() % 3));
        }
        for (int i = 0; i < fingers; ++i) {
            if (random() % 8 == 0)
                h_.cancel(i + 1);
            else
                h_.up(i + 1, at[i]);
        }
        h_.step(int(random() % 40));
        if (random() % 60 == 0) {
            h_.pause();
            h_.resume();
        }
    }

    // After a monkey: an open tool book is closed and the level's effects run out.
    void settle(ORB_CareScene* level, float after) {
        if (level->getToolBook()->isOpen()) {
            wait(1.0f);
            h_.tapPicture("td_close_1.png");
        }
        ASSERT_TRUE(waitFor([&] { return !level->isBusy(); }, 15)) << "stuck in an effect";
        wait(after);
    }

    // The running level is covered by another scene for a moment; what happens
    // while it is covered is up to the caller.
    void coverAndUncover(const std::function<void()>& whileCovered = [] {}) {
        engine::Director::get()->pushScene(engine::Scene::create());
        h_.step(2);
        whileCovered();
        engine::Director::get()->popScene();
        h_.step(2);
    }

    void interrupt(Break how) {
        if (how == Break::Cover) {
            engine::Director::get()->pushScene(engine::Scene::create());
            h_.step(120);
            engine::Director::get()->popScene();
        } else {
            h_.pause();
            h_.step(120);
            h_.resume();
        }
        h_.step(1);
    }

    // The tool can be picked up: back on its desk, nothing acting.
    bool ready(ORB_CareScene* level, int i) {
        WVTouchableSprite* tool = level->toolAt(i);
        return !level->isBusy() && tool->isTouchEnabled() && tool->isVisibleOnStage() &&
               tool->getPosition() == level->homePoint(i);
    }

    bool skipShown(ORB_CareScene* level) {
        engine::MenuItem* skip = level->getTopBar()->skipButton;
        return skip && skip->getScale() == 1.0f && skip->isEnabled();
    }

    // From the last tool's end (or a skip) to the map: OK on the congratulations,
    // then the final book's close button.
    void playEndToMap(const char* ok = "cong_done1.png") {
        ASSERT_TRUE(waitFor([&] { return h_.find(ok) != nullptr; }, 20)) << "no congratulations";
        wait(0.5f);
        h_.tapPicture(ok);
        ASSERT_TRUE(waitFor([&] { return h_.find("exit1.png") != nullptr; }, 10)) << "no final book";
        wait(2.0f);
        h_.tapPicture("exit1.png");
        ASSERT_TRUE(waitFor([] { return runningLayerClass() == "ORB_SelectLevelScene"; }, 10))
            << "still on " << runningLayerClass();
    }

private:
    void rest() { wait(hold_); }

    offscreen::Harness& h_;
    float hold_;
};

}  // namespace caretest
