/*
 * Makes the latest constructed application reachable through shared() and turns the launch result
 * into an exit code.
 */
#include "engine/app/Application.h"

namespace engine {
namespace {
Application* gShared = nullptr;
}

Application::Application() { gShared = this; }
Application::~Application() {
    if (gShared == this) gShared = nullptr;
}
Application* Application::shared() { return gShared; }
int Application::run() { return applicationDidFinishLaunching() ? 0 : 1; }

}  // namespace engine
