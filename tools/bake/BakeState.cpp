// Remembers, between runs, the digest of the inputs each output was made from.
#include "BakeState.h"

#include <nlohmann/json.hpp>

#include "Process.h"

namespace bake {

// Loads the digests of the earlier run from a JSON object and collects those of the current run in
// a separate map, which save writes back. Because upToDate looks only at the loaded map, a call to
// record never changes its answer within the run.
BakeState::BakeState(std::filesystem::path file) : file_(std::move(file)) {
    // Exceptions are off, so an empty or malformed file leaves old_ empty and upToDate then
    // answers false.
    auto json = nlohmann::json::parse(readFile(file_), nullptr, false);
    if (json.is_object())
        for (auto& [key, value] : json.items())
            if (value.is_string()) old_[key] = value.get<std::string>();
}

bool BakeState::upToDate(const std::string& output, const std::string& digest,
                         const std::filesystem::path& outDir) const {
    auto it = old_.find(output);
    return it != old_.end() && it->second == digest && std::filesystem::exists(outDir / output);
}

void BakeState::record(const std::string& output, const std::string& digest) {
    std::lock_guard lock(mutex_);
    now_[output] = digest;
}

bool BakeState::save() const {
    std::lock_guard lock(mutex_);
    // The new map replaces the old one whole, so an output not recorded in this run drops out of
    // the file.
    if (now_ == old_) return true;
    return writeFileAtomic(file_, nlohmann::json(now_).dump(1) + "\n");
}

}  // namespace bake
