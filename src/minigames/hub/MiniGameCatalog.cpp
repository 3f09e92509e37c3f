// The hub's table of games.
#include "minigames/hub/MiniGameCatalog.h"

#include <array>

#include "engine/node/Sprite.h"
#include "minigames/games/bird/MiniGameBirdFlyScene.h"
#include "minigames/games/breakout/MiniGameBreakOutScene.h"
#include "minigames/games/ladder/LadderProp.h"
#include "minigames/games/ladder/MiniGameJumpLadderScene.h"
#include "minigames/games/tilt/MiniGameJumpScene.h"

namespace {

// Keeps the scene factories in one table built on first use, with hub id n at index n - 1, and
// checks ids before indexing. setFactory changes this shared table, so later calls of factory and
// sceneFor see the replacement.
std::array<MiniGameCatalog::SceneFactory, MiniGameCatalog::kGameCount>& factories() {
    static std::array<MiniGameCatalog::SceneFactory, MiniGameCatalog::kGameCount> table = {
        &MiniGameJumpLadderScene::scene,
        &MiniGameJumpScene::scene,
        &MiniGameBirdFlyScene::scene,
        &MiniGameBreakOutScene::scene,
    };
    return table;
}

bool known(int gameId) { return gameId >= 1 && gameId <= MiniGameCatalog::kGameCount; }

}  // namespace

MiniGameCatalog::SceneFactory MiniGameCatalog::factory(int gameId) {
    return known(gameId) ? factories()[gameId - 1] : nullptr;
}

engine::Scene* MiniGameCatalog::sceneFor(int gameId) {
    SceneFactory f = factory(gameId);
    // A null factory put in through setFactory ends here in the same way as an unknown id.
    return f ? f() : nullptr;
}

MiniGameCatalog::SceneFactory MiniGameCatalog::setFactory(int gameId, SceneFactory f) {
    // An unknown id changes nothing, and its null result looks the same as a replaced null
    // factory.
    if (!known(gameId)) return nullptr;
    SceneFactory old = factories()[gameId - 1];
    factories()[gameId - 1] = f;
    return old;
}
