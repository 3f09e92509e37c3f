// The hub's table of games.
#include "minigames/hub/MiniGameCatalog.h"

#include <array>

// Each game's own `static engine::Scene* scene()`, defined out of line in the
// game's folder, reached by its linker name as a weak reference: the table
// needs no header of any game, and a game that is not in the library leaves its
// row empty (its cell shows, its instruction screen opens, its start does
// nothing).
extern engine::Scene* jumpLadderScene() __asm__("_ZN23MiniGameJumpLadderScene5sceneEv") __attribute__((weak));
extern engine::Scene* tiltJumperScene() __asm__("_ZN17MiniGameJumpScene5sceneEv") __attribute__((weak));
extern engine::Scene* birdFlyScene() __asm__("_ZN20MiniGameBirdFlyScene5sceneEv") __attribute__((weak));
extern engine::Scene* breakOutScene() __asm__("_ZN21MiniGameBreakOutScene5sceneEv") __attribute__((weak));

namespace {

std::array<MiniGameCatalog::SceneFactory, MiniGameCatalog::kGameCount>& factories() {
    static std::array<MiniGameCatalog::SceneFactory, MiniGameCatalog::kGameCount> table = {
        jumpLadderScene,
        tiltJumperScene,
        birdFlyScene,
        breakOutScene,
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
    return f ? f() : nullptr;
}

MiniGameCatalog::SceneFactory MiniGameCatalog::setFactory(int gameId, SceneFactory f) {
    if (!known(gameId)) return nullptr;
    SceneFactory old = factories()[gameId - 1];
    factories()[gameId - 1] = f;
    return old;
}
