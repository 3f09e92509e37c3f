// The table of screens: every screen that a host can open by name, and the
// functions through which lower folders open higher screens.
#pragma once

#include <string>
#include <vector>

namespace app {

// Opens a screen by name over what belongs under it; empty when it was opened,
// otherwise the reason.
std::string openSceneByName(const std::string& name);
std::vector<std::string> sceneNames();

}  // namespace app
