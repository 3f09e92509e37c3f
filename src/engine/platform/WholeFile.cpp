// Writing a file whole, through a file beside it that is renamed into place.
#include "engine/platform/WholeFile.h"

#include <cstdio>
#include <filesystem>

namespace engine {

namespace {

bool writeAndClose(std::FILE* f, const void* bytes, std::size_t size) {
    const bool written = size == 0 || std::fwrite(bytes, 1, size, f) == size;
    return std::fclose(f) == 0 && written;
}

}  // namespace

bool writeWholeFile(const std::string& path, const void* bytes, std::size_t size) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        return f && writeAndClose(f, bytes, size);
    }
    fs::path target = path;
    if (fs::is_symlink(target, ec)) {
        fs::path real = fs::weakly_canonical(target, ec);
        if (!ec) target = real;
    }
    const std::string part = target.string() + ".part";
    std::FILE* f = std::fopen(part.c_str(), "wb");
    if (!f) return false;
    if (!writeAndClose(f, bytes, size) || std::rename(part.c_str(), target.c_str()) != 0) {
        std::remove(part.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
