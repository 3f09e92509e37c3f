// Remembers which missing assets were already reported, so each is logged once.
#include "engine/platform/Missing.h"

#include <mutex>
#include <set>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

struct Record {
    std::mutex mutex;
    std::set<std::string> seen;
    MissingAssetHook hook;
};

Record& record() {
    static Record r;
    return r;
}

}  // namespace

void reportMissingAsset(const std::string& name) {
    Record& r = record();
    MissingAssetHook hook;
    {
        std::lock_guard lock(r.mutex);
        if (!r.seen.insert(name).second) return;
        hook = r.hook;
    }
    log("missing asset: %s", name.c_str());
    if (FileUtils::get()->isPopupNotify()) messageBox(name, "Missing file");
    if (hook) hook(name);
}

void setMissingAssetHook(MissingAssetHook hook) {
    Record& r = record();
    std::lock_guard lock(r.mutex);
    r.hook = std::move(hook);
    r.seen.clear();
}

}  // namespace engine
