/*
 * Maps screen names to functions that lay out the matching scenes, and supplies the factories that
 * build the individual scenes. openSceneByName walks one static table, runs the matching entry and
 * answers with an empty string, or with a message listing the known names. Entries either replace
 * the running scene or first rebuild the stack a screen normally sits on, such as title, then hub,
 * then game, so that leaving the screen has something to return to. The hub games also depend on
 * the globals globle_GameId and targetScore, which are written before the game scene is built.
 */
#include "app/SceneTable.h"

#include <functional>

#include "engine/app/Director.h"
#include "engine/node/Layer.h"
#include "frame/map/ORB_SelectLevelScene.h"
#include "frame/tip/ORB_SelectLevelTipLayer.h"
#include "frame/title/ORB_StartScene.h"
#include "kit/Screens.h"
#include "kit/spare/HelloWorld.h"
#include "levels/babycare/ORB_BabyCareScene.h"
#include "levels/bath/ORB_BabySpaScene.h"
#include "levels/clinic/ORB_BabyClinicScene.h"
#include "levels/dressing/ORB_NewDressedScene.h"
#include "levels/newborn/ORB_NewBornScene.h"
#include "levels/pregnancy/YL_PregnantWomenScene.h"
#include "levels/show/ORB_DisplayScene.h"
#include "levels/ultrasound/RZ_BUltrasoundTestScene.h"
#include "minigames/framework/MiniGameGlobals.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/cards/MiniGameCardMemoryLayer.h"
#include "minigames/games/fishing/MiniGameFishingScene.h"
#include "minigames/games/odd/MiniGameFindDiffScene.h"
#include "minigames/games/sorting/MiniGameSortingScene.h"
#include "minigames/games/whack/MiniGameWhackBooLayer.h"
#include "minigames/hub/MiniGameCatalog.h"
#include "minigames/hub/MiniGameMainPage.h"

using engine::Director;
using engine::Ref;
using engine::Scene;

namespace screens {

Scene* title() { return ORB_StartScene::scene(); }
Scene* levelMap() { return ORB_SelectLevelScene::scene(); }
// Levels are numbered from 1 to 6; every other number gives nullptr, so a caller with an unchecked
// number must test the result before handing it to the Director.
Scene* level(int number) {
    switch (number) {
        case 1:
            return YL_PregnantWomenScene::scene();
        case 2:
            return ORB_NewBornScene::scene();
        case 3:
            return ORB_BabyClinicScene::scene();
        case 4:
            return ORB_BabySpaScene::scene();
        case 5:
            return ORB_BabyCareScene::scene();
        case 6:
            return ORB_NewDressedScene::scene();
        default:
            return nullptr;
    }
}
Scene* miniGameHub(int unused, bool keepProp) { return MiniGameMainPage::scene(unused, keepProp); }
const char* miniGameUIPicture(const char* name) { return MiniGameUtil::getUICommonPath(name); }

}  // namespace screens

namespace app {
namespace {

// The hub lies over the title screen, as when the title opens it.
void overTitle(Scene* s) {
    // The replacement must come first: it swaps out the running scene, and the push then lays s on
    // top. In the other order the title would take the place of s.
    Director::get()->replaceScene(screens::title());
    Director::get()->pushScene(s);
}

// A hub game lies over the hub with its hub id, as when its cell was tapped.
void overHub(int gameId) {
    overTitle(screens::miniGameHub(4, false));
    // Both globals are written before sceneFor builds the game, so code that runs during
    // construction already sees the right id. Ids start at 1 and the array at 0: "tilt" passes 2
    // and takes its score from target[1].
    globle_GameId = gameId;
    targetScore = target[gameId - 1];
    // With no scene for the id nothing is pushed, and the hub stays on top.
    if (Scene* game = MiniGameCatalog::sceneFor(gameId)) Director::get()->pushScene(game);
}

// A game that the hub does not offer lies over the hub, keeping the game id.
void overHubAlone(Scene* (*scene)()) {
    // The parameter is a function and not a finished scene, so the game is built only after the
    // title and the hub have been laid.
    overTitle(screens::miniGameHub(4, false));
    Director::get()->pushScene(scene());
}

void showFreshFamily() {
    // The Ref holds the level until this function returns, so the mother body taken from it stays
    // valid while the display scene is being built. The level itself is never shown. If it could
    // not be created, the display scene gets null for the mother as well.
    Ref<ORB_NewDressedScene> level = ORB_NewDressedScene::create();
    Director::get()->replaceScene(
        ORB_DisplayScene::scene(level ? level->getMotherBody() : nullptr, nullptr, nullptr));
}

struct Entry {
    const char* name;
    std::function<void()> open;  // lays the screen, and what lies under it
};

// Built on the first call and kept for the life of the program. The entries hold only functions,
// so building the table creates no scene. Its order is also the order of sceneNames and of the
// names in the error message.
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
        {"level:1", [] { Director::get()->replaceScene(screens::level(1)); }},
        {"level:2", [] { Director::get()->replaceScene(screens::level(2)); }},
        {"ultrasound",
         [] {
             // Level 2 goes underneath, so popping the ultrasound screen leads back to that level.
             Director::get()->replaceScene(screens::level(2));
             Director::get()->pushScene(RZ_BUltrasoundTestScene::scene());
         }},
        {"level:3", [] { Director::get()->replaceScene(screens::level(3)); }},
        {"level:4", [] { Director::get()->replaceScene(screens::level(4)); }},
        {"level:5", [] { Director::get()->replaceScene(screens::level(5)); }},
        {"level:6", [] { Director::get()->replaceScene(screens::level(6)); }},
        // The family as a fresh dressing level hands it over.
        {"show", [] { showFreshFamily(); }},
        {"template", [] { Director::get()->replaceScene(HelloWorld::scene()); }},
        {"cards", [] { overHubAlone(&MiniGameCardMemoryLayer::scene); }},
        {"fishing", [] { overHubAlone(&MiniGameFishingScene::scene); }},
        {"odd", [] { overHubAlone(&MiniGameFindDiffScene::scene); }},
        {"sorting", [] { overHubAlone(&MiniGameSortingScene::scene); }},
        {"whack", [] { overHubAlone(&MiniGameWhackBooLayer::scene); }},
    };
    return t;
}

}  // namespace

std::string openSceneByName(const std::string& name) {
    for (auto& e : table()) {
        // Compares the text of the whole name, with case: "level:1" matches, "Level:1" and
        // "level:7" do not.
        if (name == e.name) {
            e.open();
            return {};
        }
    }
    std::string known;
    // The separator is empty for the first name only, which gives "title, map, tip:1" with no
    // leading comma.
    for (auto& e : table()) known += std::string(known.empty() ? "" : ", ") + e.name;
    return "unknown scene '" + name + "' (known: " + known + ")";
}

std::vector<std::string> sceneNames() {
    std::vector<std::string> v;
    for (auto& e : table()) v.push_back(e.name);
    return v;
}

}  // namespace app
