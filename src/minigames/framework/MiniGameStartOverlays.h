// The two overlays that start a mini-game: the count-down (3, 2, 1, GO over four
// seconds) and the tap-to-start veil with its tapping hand. Each sits on the
// modal backdrop, so no touch reaches the game before it starts, and each tells
// its game through a one-operation interface.
#pragma once

#include "engine/node/Layer.h"

namespace MINIGAMEUI {
class MiniGamePopLayer;
}
namespace engine {
class Sprite;
}

class MiniGameCountDownFinishedDelegate {
public:
    virtual void goStart() = 0;

protected:
    ~MiniGameCountDownFinishedDelegate() = default;
};

class MiniGameTapLayerFinishedDelegate {
public:
    virtual void goStart() = 0;

protected:
    ~MiniGameTapLayerFinishedDelegate() = default;
};

class MiniGameCountDownLayer : public engine::Layer {
public:
    // A scene node holding the overlay; the game adds it to its own scene at z 10.
    static engine::Scene* scene(MiniGameCountDownFinishedDelegate* delegate);
    static MiniGameCountDownLayer* create() { return engine::create<MiniGameCountDownLayer>(); }
    bool init() override;

    void close();
    void actionEndCallback(engine::Object* sender);
    void setDelegate(MiniGameCountDownFinishedDelegate* d) { delegate_ = d; }

    const char* className() const override { return "MiniGameCountDownLayer"; }

private:
    void showStep(engine::Sprite* sprite, int step);

    MINIGAMEUI::MiniGamePopLayer* backdrop_ = nullptr;  // a child
    MiniGameCountDownFinishedDelegate* delegate_ = nullptr;
};

class MiniGameTapLayer : public engine::Layer {
public:
    static engine::Scene* scene(MiniGameTapLayerFinishedDelegate* delegate);
    static MiniGameTapLayer* create() { return engine::create<MiniGameTapLayer>(); }
    bool init() override;
    void update(float dt) override;

    void close();
    void setDelegate(MiniGameTapLayerFinishedDelegate* d) { delegate_ = d; }

    const char* className() const override { return "MiniGameTapLayer"; }

private:
    MINIGAMEUI::MiniGamePopLayer* backdrop_ = nullptr;  // a child
    MiniGameTapLayerFinishedDelegate* delegate_ = nullptr;
    bool started_ = false;
};
