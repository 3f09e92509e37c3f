// What the map, tip and bonus tests share: seeding the progress store, opening
// the map, and finding and touching its parts as a finger would.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "GameTest.h"
#include "engine/app/Director.h"
#include "engine/node/Layer.h"
#include "engine/node/Node.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Store.h"
#include "frame/map/ORB_SelectLevelScene.h"
#include "shell/StoredKeys.h"

namespace map_stage {

// One stored value: an int, or a double when `real` is set.
struct Key {
    std::string name;
    double value;
    bool real = false;
};

class MapTest : public offscreen::GameTest {
protected:
    static void seed(const std::vector<Key>& values) {
        auto* store = engine::Store::get();
        for (auto& k : values) {
            if (k.real)
                store->setDouble(k.name, k.value);
            else
                store->setInt(k.name, int(k.value));
        }
        store->flush();
    }
    // Levels 1..n passed and the car standing at level `carIn`.
    static std::vector<Key> passed(int n, int carIn) {
        std::vector<Key> v;
        for (int level = 1; level <= n; ++level) v.push_back({keys::kLevelPassed[level], 1});
        v.push_back({keys::kLevelIndexCarIn, double(carIn)});
        return v;
    }

    // Replaces the running scene with the map and runs one frame.
    ORB_SelectLevelScene* openMap() {
        engine::Director::get()->replaceScene(ORB_SelectLevelScene::scene());
        h().step(1);
        return map();
    }
    template <class T>
    T* running(const char* className) const {
        for (engine::Node* n : h().nodes())
            if (std::string(n->className()) == className) return static_cast<T*>(n);
        return nullptr;
    }
    offscreen::Harness& h() const { return const_cast<MapTest*>(this)->GameTest::h(); }
    ORB_SelectLevelScene* map() const { return running<ORB_SelectLevelScene>("ORB_SelectLevelScene"); }
    bool onTipScreen(int level) const {
        auto* tip = running<engine::Node>("ORB_SelectLevelTipLayer");
        return tip && h().find("ui_tsjm_" + std::to_string(level) + ".png");
    }

    // A point of the map picture (art units, origin lower left) in window points.
    engine::Vec2 mapPoint(engine::Vec2 art) const {
        auto* m = map();
        return m->mapSprite()->convertToWorldSpace(art * m->mapScale());
    }
    // The car's place in art units.
    engine::Vec2 carAt() const {
        auto* m = map();
        return m->car()->getPosition() * (1 / m->mapScale());
    }
    std::string carPicture() const { return map()->car()->pictureName(); }
    void tapMap(engine::Vec2 art) { h().tap(mapPoint(art)); }
    // Runs frames until the scene changes or the frames are spent.
    void stepSeconds(float seconds) { h().step(int(seconds * 60 + 0.5f)); }
};

}  // namespace map_stage
