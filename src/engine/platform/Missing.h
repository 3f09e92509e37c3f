// Pictures and other assets that the game asked for and could not load. Tests
// fail on them; the driver reports them.
#pragma once

#include <functional>
#include <string>

namespace engine {

using MissingAssetHook = std::function<void(const std::string& name)>;
// Replaces the hook (an empty one turns reporting off).
void setMissingAssetHook(MissingAssetHook hook);
void reportMissingAsset(const std::string& name);

}  // namespace engine
