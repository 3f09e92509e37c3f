#include "app/SceneTable.h"

#include <functional>

#include "engine/app/Director.h"
#include "engine/node/Layer.h"
#include "frame/map/ORB_SelectLevelScene.h"
#include "frame/tip/ORB_SelectLevelTipLayer.h"
#include "frame/title/ORB_StartScene.h"
#include "kit/Screens.h"
#include "levels/bath/ORB_BabySpaScene.h"
#include "levels/clinic/ORB_BabyClinicScene.h"
#include "levels/newborn/ORB_NewBornScene.h"
#include "levels/ultrasound/RZ_BUltrasoundTestScene.h"
#include "minigames/framework/MiniGameGlobals.h"
#include "minigames/hub/MiniGameCatalog.h"
#include "minigames/hub/MiniGameMainPage.h"

using engine::Director;
using engine::Scene;

namespace screens {

Scene* title() { return ORB_StartScene::scene(); }
Scene* levelMap() { return ORB_SelectLevelScene::scene(); }
Scene* level(int number) {
    switch (number) {
        case 2:
            return ORB_NewBornScene::scene();
        case 3:
            return ORB_BabyClinicScene::scene();
        case 4:
            return ORB_BabySpaScene::scene();
        default:
            return nullptr;
    }
}
Scene* miniGameHub(int unused, bool keepProp) { return MiniGameMainPage::scene(unused, keepProp); }

}  // namespace screens

namespace app {
namespace {

// The hub lies over the title screen, as when the title opens it.
void overTitle(Scene* s) {
    Director::get()->replaceScene(screens::title());
    Director::get()->pushScene(s);
}

// A hub game lies over the hub with its hub id, as when its cell was tapped.
void overHub(int gameId) {
    overTitle(screens::miniGameHub(4, false));
    globle_GameId = gameId;
    targetScore = target[gameId - 1];
    if (Scene* game = MiniGameCatalog::sceneFor(gameId)) Director::get()->pushScene(game);
}

struct Entry {
    const char* name;
    std::function<void()> open;  // lays the screen, and what lies under it
};

const std::vector<Entry>& table() {
    static const std::vector<Entry> t = {
        {"title", [] { Director::get()->replaceScene(screens::title()); }},
        {"map", [] { Director::get()->replaceScene(screens::levelMap()); }},
        {"tip:1", [] { Director::get()->replaceScene(ORB_SelectLevelTipLayer::scene(1)); }},
        {"tip:2", [] { Director::get()->replaceScene(ORB_SelectLevelTipLayer::scene(2)); }},
        {"tip:3", [] { Director::get()->replaceScene(ORB_SelectLevelTipLayer::scene(3)); }},
        {"tip:4", [] { Director::get()->replaceScene(ORB_SelectLevelTipLayer::scene(4)); }},
        {"tip:5", [] { Director::get()->replaceScene(ORB_SelectLevelTipLayer::scene(5)); }},
        {"tip:6", [] { Director::get()->replaceScene(ORB_SelectLevelTipLayer::scene(6)); }},
        {"hub", [] { overTitle(screens::miniGameHub(4, false)); }},
        {"ladder", [] { overHub(1); }},
        {"tilt", [] { overHub(2); }},
        {"bird", [] { overHub(3); }},
        {"breakout", [] { overHub(4); }},
        {"level:2", [] { Director::get()->replaceScene(screens::level(2)); }},
        {"ultrasound",
         [] {
             Director::get()->replaceScene(screens::level(2));
             Director::get()->pushScene(RZ_BUltrasoundTestScene::scene());
         }},
        {"level:3", [] { Director::get()->replaceScene(screens::level(3)); }},
        {"level:4", [] { Director::get()->replaceScene(screens::level(4)); }},
    };
    return t;
}

}  // namespace

std::string openSceneByName(const std::string& name) {
    for (auto& e : table()) {
        if (name == e.name) {
            e.open();
            return {};
        }
    }
    std::string known;
    for (auto& e : table()) known += std::string(known.empty() ? "" : ", ") + e.name;
    return "unknown scene '" + name + "' (known: " + known + ")";
}

std::vector<std::string> sceneNames() {
    std::vector<std::string> v;
    for (auto& e : table()) v.push_back(e.name);
    return v;
}

}  // namespace app
