// TEMPORARY stand-in until the file utilities land.
#pragma once

#include <cstdio>
#include <string>
#include <vector>
#include <sys/stat.h>

namespace engine {

class FileUtils {
public:
    static FileUtils* get() {
        static FileUtils f;
        return &f;
    }
    std::string fullPathForFilename(const std::string& name) const {
        struct stat st;
        if (!name.empty() && name[0] == '/') return stat(name.c_str(), &st) == 0 ? name : "";
        const char* root = std::getenv("NURSERY_ASSETS");
        std::string p = std::string(root ? root : ".") + "/" + name;
        return stat(p.c_str(), &st) == 0 ? p : "";
    }
    std::vector<unsigned char> getDataFromFile(const std::string& path) const {
        std::vector<unsigned char> out;
        if (FILE* f = std::fopen(path.c_str(), "rb")) {
            unsigned char buf[65536];
            std::size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
            std::fclose(f);
        }
        return out;
    }
    float assetDensity() const { return 1; }
};

}  // namespace engine
