// One place that hears of every asset the game asked for and could not find.
#pragma once

#include <functional>
#include <string>

namespace engine {

// Tells the hook every time; logs the name the first time it is reported, or
// shows it in a message box while the file utilities' pop-ups are on.
void reportMissingAsset(const std::string& name);

using MissingAssetHook = std::function<void(const std::string& name)>;
// Installing a hook (or none) also forgets which names were logged.
void setMissingAssetHook(MissingAssetHook hook);

}  // namespace engine
