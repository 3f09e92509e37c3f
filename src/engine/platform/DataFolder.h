// The start-up checks of the writable data folder that every host makes before
// the game runs: that it can keep files, and that no other copy of the game is
// using it.
#pragma once

#include <string>

namespace engine {

// Writes, syncs and closes a file of one block in dir: a full disk or a folder
// that refuses files fails here, not at the first save. The file is removed again.
bool canKeepFiles(const std::string& dir);

// Holds a data folder for this process, so that two copies of the game never
// play on one save. The hold belongs to the open folder, not to a file, so it
// ends with the process however it ends and leaves nothing behind.
class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False when another process holds dir. A folder whose file system cannot
    // be locked is played on unlocked.
    bool take(const std::string& dir);

private:
    int fd_ = -1;
};

// Why a copy of the game cannot play on the data folder dir, or "" when it can:
// the folder is made when missing, held by lock and proved to keep files.
std::string claimDataFolder(const std::string& dir, FolderLock& lock);

}  // namespace engine
