// What swims, lies and rises in the fishing game's water: the fish, the shells
// on the sea floor and the bubbles. Each runs its own update and reads the game
// for the hook.
#pragma once

#include "engine/base/Types.h"
#include "engine/node/Sprite.h"
#include "engine/render/Texture2D.h"

class MiniGameFishingScene;

class FishTag : public engine::Sprite {
public:
    enum class State { Swimming = 0, Hooked = 1, Flying = 2 };
    static FishTag* create(const std::string& file, MiniGameFishingScene* game);
    bool init(const std::string& file, MiniGameFishingScene* game);
    void update(float dt) override;

    int kind = 1;  // the picture number, 1 to 16
    bool special = false;
    float speed = 0;  // points per frame, signed
    engine::Size size;
    State state = State::Swimming;

    const char* className() const override { return "FishTag"; }

private:
    MiniGameFishingScene* game_ = nullptr;  // the parent
};

class ShellTag : public engine::Sprite {
public:
    enum class State { OnFloor = 0, Hooked = 1, Flying = 2, Fading = 3 };
    static constexpr int kOpensAt = 90;
    static ShellTag* create(const std::string& file, MiniGameFishingScene* game);
    bool init(const std::string& file, MiniGameFishingScene* game);
    void update(float dt) override;

    State state = State::OnFloor;
    int lifetime = 0;  // frames
    int counter = 0;

    const char* className() const override { return "ShellTag"; }

private:
    MiniGameFishingScene* game_ = nullptr;
};

class BubbleTag : public engine::Sprite {
public:
    enum class State { Rising = 0, Fading = 1 };
    static BubbleTag* create(const std::string& file);
    bool init(const std::string& file);
    void update(float dt) override;

    State state = State::Rising;
    int counter = 0;
    float top = 0;

    const char* className() const override { return "BubbleTag"; }
};
