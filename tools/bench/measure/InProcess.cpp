// The figures measured inside the process, on the off-screen host's GL: every
// screen of the scene table is opened, settled, drawn and stepped, then played
// round after round to see that nothing piles up.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string_view>

#include "Figures.h"
#include "Harness.h"
#include "app/SceneTable.h"
#include "engine/app/Director.h"
#include "engine/base/Object.h"
#include "engine/node/Layer.h"
#include "engine/node/Sprite.h"
#include "engine/render/Texture2D.h"

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace measure {
namespace {

constexpr int kSettleFrames = 90;  // opening animations run out
constexpr int kDrawnFrames = 240;
constexpr int kSteppedFrames = 240;
constexpr int kRoundFrames = 20;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr double kLogicBudgetMs = 0.1;
constexpr double kChangeBudgetMs = 100;
constexpr double kTextureBudgetMB = 48;
constexpr double kHeaviestFactor = 6;

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}
double megabytes(std::size_t bytes) { return double(bytes) / (1024.0 * 1024.0); }

struct ScreenTimes {
    std::string name;
    double medianMs = 0, p99Ms = 0, logicMs = 0, changeMs = 0;
    double layerMs = 0;  // the floor, drawn just before
    double layers() const { return medianMs / layerMs; }
};

// The screens that a round of play goes through: the map, every level, the hub
// and every game. The rest (title, tips, show, spare screens) are visited on the
// way or are not part of the loop.
bool inRound(std::string_view name) {
    if (name == "map" || name == "hub" || name.starts_with("level:")) return true;
    for (std::string_view other : {"title", "template", "show", "ultrasound"})
        if (name == other) return false;
    return !name.starts_with("tip:");
}

// The floor of the frame figures: one blended full-screen layer and nothing
// else, as a picture (what every layer of the game is) or as a flat colour.
// It is made anew each time, so that it holds no texture while a screen is
// measured.
std::vector<double> layerFrames(offscreen::Harness& game, bool picture) {
    // Frames drain the autorelease pool: the stack is emptied before the layer is made.
    if (Director::get()->sceneStackDepth() > 1) {
        Director::get()->popToRootScene();
        game.step(1);
    }
    Size window = game.windowSize();
    Node* layer = nullptr;
    if (picture) {
        int w = game.options().width, h = game.options().height;
        std::vector<std::uint8_t> half(std::size_t(w) * h * 4);
        for (std::size_t i = 0; i < half.size(); i += 4) {
            half[i] = half[i + 1] = half[i + 2] = std::uint8_t((i / 4) % w * 255 / w / 2);
            half[i + 3] = 128;
        }
        Ref<Texture2D> texture = new Texture2D();
        texture->release();
        texture->initWithRGBA(w, h, half.data(), float(w) / window.width);
        layer = Sprite::createWithTexture(texture.get());
        layer->setPosition({window.width / 2, window.height / 2});
    } else {
        layer = LayerColor::create({40, 120, 200, 128}, window.width, window.height);
    }
    Scene* scene = Scene::create();
    scene->addChild(layer);
    Director::get()->replaceScene(scene);
    game.step(2);
    game.draw(10);
    return game.draw(kDrawnFrames);
}

// Opens a screen as the scene table lays it, on an emptied stack: the table
// replaces only the top scene, and what lay under a game would pile up.
void open(offscreen::Harness& game, const std::string& name) {
    if (Director::get()->sceneStackDepth() > 1) {
        Director::get()->popToRootScene();
        game.step(1);
    }
    app::openSceneByName(name);
}

}  // namespace

std::vector<Figure> measureInProcess(int width, int height, int rounds, const std::vector<std::string>& only,
                                     std::string& error) {
    offscreen::Harness game(offscreen::sized(width, height));
    if (!game.launch()) {
        error = game.error();
        return {};
    }
    std::size_t peakTextures = Texture2D::liveBytes();
    std::string peakAt = "title";
    auto sampleTextures = [&](const std::string& where) {
        if (Texture2D::liveBytes() > peakTextures) {
            peakTextures = Texture2D::liveBytes();
            peakAt = where;
        }
    };

    std::vector<ScreenTimes> screens;
    std::vector<double> allLayerFrames;
    std::vector<std::string> names = only.empty() ? app::sceneNames() : only;
    for (const std::string& name : names) {
        ScreenTimes t{name};
        // The floor is drawn just before each screen, as the machine's load drifts.
        std::vector<double> layer = layerFrames(game, true);
        t.layerMs = median(layer);
        allLayerFrames.insert(allLayerFrames.end(), layer.begin(), layer.end());
        open(game, name);
        game.step(kSettleFrames);
        sampleTextures(name);
        game.draw(10);
        std::vector<double> drawn = game.draw(kDrawnFrames);
        t.medianMs = median(drawn);
        t.p99Ms = percentile(drawn, 0.99);
        sampleTextures(name);
        auto t0 = Clock::now();
        game.step(kSteppedFrames);
        t.logicMs = msSince(t0) / kSteppedFrames;

        // Its pictures are loaded now: leave it, then come back.
        open(game, name == "title" ? "map" : "title");
        game.step(kRoundFrames);
        t0 = Clock::now();
        open(game, name);
        t.changeMs = msSince(t0);
        sampleTextures(name);  // the screen that is left still holds its pictures
        t0 = Clock::now();
        game.draw(1);
        t.changeMs += msSince(t0);
        game.step(kRoundFrames);
        sampleTextures(name);
        std::fprintf(
            stderr, "  %-12s median %6.2f ms (%4.1f layers)  p99 %6.2f ms  logic %6.3f ms  change %6.1f ms\n",
            name.c_str(), t.medianMs, t.layers(), t.p99Ms, t.logicMs, t.changeMs);
        screens.push_back(t);
    }
    if (screens.empty()) {
        error = "the scene table is empty";
        return {};
    }

    // Rounds of play; the count is read back on the title screen, where every
    // screen of the round has been left and freed.
    // Each screen is left for the title screen, so that a screen which leaves
    // something behind is found by name.
    std::size_t objectsAfterOne = 0, bytesAfterOne = 0;
    std::map<std::string, long> grownBy;  // objects, over the rounds after the first
    auto backToTitle = [&] {
        open(game, "title");
        game.step(kRoundFrames);
        game.draw(1);
    };
    for (int round = 1; round <= rounds; ++round) {
        for (const std::string& name : names) {
            if (!inRound(name)) continue;
            std::size_t before = Object::liveCount();
            open(game, name);
            game.step(kRoundFrames);
            game.draw(1);
            sampleTextures(name);
            backToTitle();
            if (round > 1) grownBy[name] += long(Object::liveCount()) - long(before);
        }
        if (round == 1) {
            objectsAfterOne = Object::liveCount();
            bytesAfterOne = Texture2D::liveBytes();
        }
    }
    std::size_t objectsAfterAll = Object::liveCount(), bytesAfterAll = Texture2D::liveBytes();
    bool same = objectsAfterAll == objectsAfterOne && bytesAfterAll == bytesAfterOne;
    // Caches filled on one screen and emptied on another even out; only a
    // growing total is worth naming screens for.
    std::string growers;
    for (auto& [name, grown] : grownBy)
        if (!same)
            if (grown != 0)
                growers += (growers.empty() ? "; grown on " : ", ") + name + " " + std::to_string(grown);

    double flatMs = median(layerFrames(game, false));

    auto byMedian = std::max_element(screens.begin(), screens.end(),
                                     [](auto& a, auto& b) { return a.layers() < b.layers(); });
    auto byP99 =
        std::max_element(screens.begin(), screens.end(), [](auto& a, auto& b) { return a.p99Ms < b.p99Ms; });
    auto byLogic = std::max_element(screens.begin(), screens.end(),
                                    [](auto& a, auto& b) { return a.logicMs < b.logicMs; });
    auto byChange = std::max_element(screens.begin(), screens.end(),
                                     [](auto& a, auto& b) { return a.changeMs < b.changeMs; });

    std::vector<Figure> rows;
    rows.push_back({"median drawn frame, on the heaviest screen",
                    fixed(byMedian->medianMs, 2) + " ms (" + byMedian->name + "), " +
                        fixed(byMedian->layers(), 1) + " layers",
                    "one blended full-screen layer, drawn just before: " + fixed(byMedian->layerMs, 2) +
                        " ms (as a flat colour " + fixed(flatMs, 2) + " ms)",
                    "at most 6 layers", byMedian->layers() <= kHeaviestFactor});
    rows.push_back({"99th-percentile frame, on any screen",
                    fixed(byP99->p99Ms, 2) + " ms (" + byP99->name + ")",
                    "a frame at 60 Hz " + fixed(kFrameBudgetMs, 1) + " ms; the one layer's own " +
                        fixed(percentile(allLayerFrames, 0.99), 2) + " ms",
                    "under 16.7 ms", byP99->p99Ms < kFrameBudgetMs});
    rows.push_back({"game logic per frame, without drawing",
                    fixed(byLogic->logicMs, 3) + " ms (" + byLogic->name + ")", "goal 0.1 ms", "under 0.1 ms",
                    byLogic->logicMs < kLogicBudgetMs});
    rows.push_back({"slowest change of screen, pictures loaded",
                    fixed(byChange->changeMs, 1) + " ms (" + byChange->name + ")", "goal 100 ms",
                    "under 100 ms", byChange->changeMs < kChangeBudgetMs});
    rows.push_back({"textures held at once", fixed(megabytes(peakTextures), 1) + " MB (" + peakAt + ")",
                    "goal 48 MB", "under 48 MB", megabytes(peakTextures) < kTextureBudgetMB});
    rows.push_back(
        {"live objects and texture bytes after " + std::to_string(rounds) +
             " rounds of map, level, hub and game",
         std::to_string(objectsAfterAll) + " objects, " + std::to_string(bytesAfterAll) + " bytes" + growers,
         "after one: " + std::to_string(objectsAfterOne) + " objects, " + std::to_string(bytesAfterOne) +
             " bytes",
         "the same as after one", objectsAfterAll == objectsAfterOne && bytesAfterAll == bytesAfterOne});
    return rows;
}

}  // namespace measure
