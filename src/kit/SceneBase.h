// The two base layers of the game's screens. KXKeyPadScence turns the hardware
// keys on and answers the back key with the platform's exit confirmation;
// KXIAPScene drops unused textures when a screen is built and offers the pulsing
// gift button that opens the mini-game hub.
#pragma once

#include "engine/node/Layer.h"

namespace engine {
class MenuItem;
}

class KXKeyPadScence : public engine::Layer {
public:
    bool init() override;
    void keyBackClicked() override;
    void keyMenuClicked() override {}
    const char* className() const override { return "KXKeyPadScence"; }
};

class KXIAPScene : public KXKeyPadScence {
public:
    bool init() override;
    void onEnter() override { KXKeyPadScence::onEnter(); }

    // Adds the gift button, in a menu of its own at z 10, to the layer near the
    // window's upper right corner and returns the button.
    virtual engine::MenuItem* addMiniGameButton(engine::Node* layer);
    // Opens the mini-game hub over the running scene.
    virtual void showMiniGames();

    const char* className() const override { return "KXIAPScene"; }
};
