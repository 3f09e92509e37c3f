// The application object: the host's launch and life-cycle callbacks reach the
// game through it. Exactly one exists; the game derives from it.
#pragma once

namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    static Application* shared();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Launches the game.
    int run();
};

}  // namespace engine
