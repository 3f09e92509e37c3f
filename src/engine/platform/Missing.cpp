// The missing-asset hook.
#include "engine/platform/Missing.h"

namespace engine {

namespace {
MissingAssetHook& hook() {
    static MissingAssetHook h;
    return h;
}
}  // namespace

void setMissingAssetHook(MissingAssetHook h) { hook() = std::move(h); }

void reportMissingAsset(const std::string& name) {
    if (hook()) hook()(name);
}

}  // namespace engine
