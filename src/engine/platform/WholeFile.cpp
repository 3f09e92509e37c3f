// Writing a file whole, through a file beside it that is renamed into place.
#include "engine/platform/WholeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace engine {

namespace {

bool writeAndClose(std::FILE* f, const void* bytes, std::size_t size) {
    const bool written = size == 0 || std::fwrite(bytes, 1, size, f) == size;
    return std::fclose(f) == 0 && written;
}

// A new file beside target, under the first free name: whatever already has
// one of those names (a link, a pipe, a part left by a crash) is never opened,
// so nothing is written through it and nothing waits on it.
std::FILE* newFileBeside(const std::string& target, std::string& name) {
    for (int n = 0; n < 100; ++n) {
        name = target + (n == 0 ? "" : "-" + std::to_string(n)) + ".part";
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (std::FILE* f = ::fdopen(fd, "wb")) return f;
            ::close(fd);
            std::remove(name.c_str());
            return nullptr;
        }
        if (errno != EEXIST) return nullptr;
    }
    return nullptr;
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
    std::string part;
    std::FILE* f = newFileBeside(target.string(), part);
    if (!f) return false;
    if (!writeAndClose(f, bytes, size) || std::rename(part.c_str(), target.c_str()) != 0) {
        std::remove(part.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
