// The checks of the writable data folder that every host makes: before the game
// runs, that no other copy of the game is using it, that it has room for a
// save and that the save opens; and when the game ends, that all of it was kept.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Writes, syncs and closes a new file of the given size in dir: a full disk or a
// folder that refuses files fails here, not at the first save. The file is
// removed again, as the save's journal is after every flush.
bool canKeepFiles(const std::string& dir, std::uintmax_t bytes);

// The room that the longest flush of the save in dir takes: the save itself, at
// least as large as a new one, and its journal.
std::uintmax_t roomForAFlush(const std::string& dir);

// Holds a data folder for this process, so that two copies of the game never
// play in one folder (the store holds the save itself as well, for a copy that
// reaches it through a link). The hold belongs to the open folder, not to a
// file, so it ends with the process however it ends and leaves nothing behind.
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
// the folder is made when missing, held by lock, proved to have room for a
// flush, and its save opened as the store.
std::string claimDataFolder(const std::string& dir, FolderLock& lock);

// Flushes what the game has not yet written, waiting for the file if another
// program holds it. Why some of it could not be kept, naming it, or "" when
// all of it is in the save. Hosts call it as the game ends.
std::string keepProgress();

}  // namespace engine
