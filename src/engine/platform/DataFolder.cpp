// The data folder's checks over plain system calls, whose every result is seen.
#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "engine/platform/Log.h"

namespace fs = std::filesystem;

namespace engine {

bool canKeepFiles(const std::string& dir) {
    const std::string probe = (fs::path(dir) / ".write-test").string();
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const std::vector<char> block(4096, 'x');
    bool ok = ::write(fd, block.data(), block.size()) == ssize_t(block.size()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    std::error_code ec;
    fs::remove(probe, ec);
    return ok;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool FolderLock::take(const std::string& dir) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return true;  // no folder to hold; the write check speaks of it
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
    const bool held = errno == EWOULDBLOCK;
    if (!held)
        log("data folder: %s cannot be locked; a second copy of the game would not be kept out", dir.c_str());
    ::close(fd_);
    fd_ = -1;
    return !held;
}

std::string claimDataFolder(const std::string& dir, FolderLock& lock) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!lock.take(dir)) return "the data folder " + dir + " is in use by another copy of the game";
    if (!canKeepFiles(dir)) return "the data folder " + dir + " cannot be written";
    return "";
}

}  // namespace engine
