// The game's application object: the launch sequence and the reaction to the
// app going to the background and coming back.
#pragma once

#include "engine/app/Application.h"

class GameApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
