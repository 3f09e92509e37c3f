// Remembers, between runs, the digest of the inputs each output was made from.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

namespace bake {

class BakeState {
public:
    explicit BakeState(std::filesystem::path file);

    // True when the output exists and was last made from inputs with this digest.
    bool upToDate(const std::string& output, const std::string& digest,
                  const std::filesystem::path& outDir) const;
    void record(const std::string& output, const std::string& digest);
    // Outputs of an earlier run that this run did not plan.
    std::map<std::string, std::string> previous() const { return old_; }
    bool save() const;

private:
    std::filesystem::path file_;
    std::map<std::string, std::string> old_;
    std::map<std::string, std::string> now_;
    mutable std::mutex mutex_;
};

}  // namespace bake
