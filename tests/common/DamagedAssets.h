// A stand-in for the baked asset folder in which one file holds other bytes:
// links to every real file but that one, so a test can damage a picture
// without touching the folder that every other test reads.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_assets {

// Lays the stand-in out at `dir`; the folders on the way to `name` are made
// afresh, everything else is linked.
inline void damagedAssets(const std::filesystem::path& dir, const std::string& name,
                          const std::string& bytes) {
    namespace fs = std::filesystem;
    fs::path from = std::getenv("NURSERY_ASSETS"), to = dir;
    const fs::path target = fs::path(name);
    for (auto part = target.begin(); part != target.end(); ++part) {
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(from))
            if (entry.path().filename() != *part)
                fs::create_symlink(entry.path(), to / entry.path().filename());
        from /= *part;
        to /= *part;
    }
    std::ofstream(to, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace testing_assets
