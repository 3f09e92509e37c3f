// One place that hears of every asset the game asked for and could not find.
#pragma once

#include <functional>
#include <string>

namespace engine {

// Logs the name the first time it is reported and tells the hook, once per name.
void reportMissingAsset(const std::string& name);

using MissingAssetHook = std::function<void(const std::string& name)>;
// Installing a hook (or none) starts a fresh record of names already reported.
void setMissingAssetHook(MissingAssetHook hook);

}  // namespace engine
