// The base of every mini-game screen: a layer with the hardware keys on, whose
// back key asks the platform for the exit confirmation.
#pragma once

#include "engine/node/Layer.h"

class MiniGameBaseLayer : public engine::Layer {
public:
    bool init() override;
    void keyBackClicked() override;
    void keyMenuClicked() override {}

    const char* className() const override { return "MiniGameBaseLayer"; }
};
