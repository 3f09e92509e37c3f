// Remembers which missing assets were already reported, so each is logged (or
// shown in a pop-up, while those are on) once.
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
    bool first;
    {
        std::lock_guard lock(r.mutex);
        first = r.seen.insert(name).second;
        hook = r.hook;
    }
    if (first) {
        if (FileUtils::get()->isPopupNotify())
            messageBox(name, "Missing file");
        else
            log("missing asset: %s", name.c_str());
    }
    if (hook) hook(name);
}

void setMissingAssetHook(MissingAssetHook hook) {
    Record& r = record();
    std::lock_guard lock(r.mutex);
    r.hook = std::move(hook);
    r.seen.clear();
}

}  // namespace engine
