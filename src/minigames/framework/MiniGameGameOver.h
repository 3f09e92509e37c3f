// The panel that ends a mini-game: "game over" and an OK button that hands the
// game to its result step.
#pragma once

#include "engine/node/Layer.h"

namespace MINIGAMEUI {
class MiniGamePopLayer;
}

class MiniGameGameOverDelegate {
public:
    // The player has seen the end: run the result step.
    virtual void ToResult() = 0;

protected:
    ~MiniGameGameOverDelegate() = default;
};

class MiniGameGameOver : public engine::Layer {
public:
    // A scene node holding the panel; the game adds it to its own scene at z 10.
    static engine::Scene* scene(MiniGameGameOverDelegate* delegate);
    static MiniGameGameOver* create() { return engine::create<MiniGameGameOver>(); }
    bool init() override;

    // The OK button.
    void actionEndCallback(engine::Object* sender);
    void loadADInterstitial();
    void close();
    void setDelegate(MiniGameGameOverDelegate* d) { delegate_ = d; }

    const char* className() const override { return "MiniGameGameOver"; }

private:
    MINIGAMEUI::MiniGamePopLayer* backdrop_ = nullptr;  // a child
    MiniGameGameOverDelegate* delegate_ = nullptr;
    bool done_ = false;
};
