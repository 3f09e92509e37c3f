// The data folder's checks over plain system calls, whose every result is seen.
#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Store.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
// A save that holds every key of the game: its table and its key index, a page
// each, beside the database's first page.
constexpr std::uintmax_t kPage = 4096;
constexpr std::uintmax_t kNewSave = 3 * kPage;
}  // namespace

// The probe is a new file under a name of its own: whatever is already in the
// folder (a link to the save, a pipe, a folder) is never opened or written.
bool canKeepFiles(const std::string& dir, std::uintmax_t bytes) {
    std::string probe = (fs::path(dir) / ".write-test-XXXXXX").string();
    int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) return false;
    const std::vector<char> block(kPage, 'x');
    bool ok = true;
    for (std::uintmax_t left = bytes; ok && left > 0; left -= std::min<std::uintmax_t>(left, kPage)) {
        std::size_t n = std::size_t(std::min<std::uintmax_t>(left, kPage));
        ok = ::write(fd, block.data(), n) == ssize_t(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ::unlink(probe.c_str()) == 0 && ok;
    return ok;
}

// The journal holds the first state of every page that a flush changes, and
// one block more for its header.
std::uintmax_t roomForAFlush(const std::string& dir) {
    std::error_code ec;
    std::uintmax_t size = fs::is_regular_file(fs::path(dir) / "progress.db", ec)
                              ? fs::file_size(fs::path(dir) / "progress.db", ec)
                              : 0;
    if (ec) size = 0;
    const std::uintmax_t whole = std::max(size, kNewSave);
    return (whole - size) + whole + kPage;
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
    // Named as the player gave it, whichever host adds a slash.
    std::string named = dir;
    while (named.size() > 1 && named.back() == '/') named.pop_back();
    const std::string held = "the data folder " + named + " " + Store::kHeldByAnotherCopy;
    if (!lock.take(dir)) return held;
    if (!canKeepFiles(dir, roomForAFlush(dir))) return "the data folder " + named + " cannot be written";
    Store* store = Store::reopen(dir);
    // Another copy that plays on this save from another folder holds it as well.
    if (store->fault() == Store::kHeldByAnotherCopy) return held;
    if (!store->fault().empty()) return "the save " + store->faultFile() + " " + store->fault();
    return "";
}

std::string keepProgress() {
    Store* store = Store::get();
    if (store->flush(true)) return "";
    std::string keys;
    for (const std::string& key : store->unflushedKeys()) keys += (keys.empty() ? "" : ", ") + key;
    return "the save " + store->path() + " could not keep the last changes to " + keys;
}

}  // namespace engine
