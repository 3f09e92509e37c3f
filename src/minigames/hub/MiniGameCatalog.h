// The games that the hub offers, by hub id, and the scene each one starts with.
// Each game defines `static engine::Scene* scene()` on its game layer class:
// MiniGameJumpLadderScene (1), MiniGameJumpScene (2), MiniGameBirdFlyScene (3)
// and MiniGameBreakOutScene (4).
#pragma once

namespace engine {
class Scene;
}

class MiniGameCatalog {
public:
    MiniGameCatalog() = delete;
    using SceneFactory = engine::Scene* (*)();

    static constexpr int kGameCount = 4;

    // The factory of a hub id, or null for an id without a game in this build.
    static SceneFactory factory(int gameId);
    // A new scene of the game, or null.
    static engine::Scene* sceneFor(int gameId);
    // Puts another factory under an id (a host or a test with a game of its
    // own); returns the one it replaces.
    static SceneFactory setFactory(int gameId, SceneFactory f);
};
