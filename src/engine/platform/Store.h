// The key-value store that keeps the player's progress: progress.db in the
// writable folder, one SQLite table kv(key TEXT PRIMARY KEY, value).
//
// Reads come from memory and see writes that are not flushed yet. flush() is one
// durable transaction; a flush that fails keeps its writes for the next one.
// Keys are case-sensitive; a value of another type reads as the default, except
// that a whole number reads as a double and a double that holds a whole number
// reads as an int or a bool. A file that cannot be opened and read is never
// written: its store plays in memory and says why in fault(). One copy of the
// game at a time holds the file, by whatever path it reaches it.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace engine {

class Store {
public:
    // Opens the store in the writable folder on first use.
    static Store* get();
    // Closes the open store, dropping writes not flushed, and opens the one in
    // dir (a folder). Tests and hosts use it to pick and reset the store.
    static Store* reopen(const std::string& dir);
    // Closes the open store, dropping writes not flushed.
    static void close();
    // How long the open and a flush that is asked to wait give another program
    // to let go of the file, in milliseconds (5000). Tests shorten it.
    static void setBusyWait(int ms);

    int getInt(const std::string& key, int fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    double getDouble(const std::string& key, double fallback = 0.0) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;

    void setInt(const std::string& key, int value);
    void setBool(const std::string& key, bool value) { setInt(key, value ? 1 : 0); }
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, const std::string& value);

    // Writes what changed since the last good flush; false (and a log line)
    // when the file could not take it. A flush in play does not wait for a lock
    // that another program holds: its writes go out with the next one.
    bool flush(bool waitForLock = false);
    bool hasUnflushedWrites() const { return !dirty_.empty(); }
    const std::set<std::string>& unflushedKeys() const { return dirty_; }
    const std::string& path() const { return path_; }
    // Why the file could not be opened for play ("is in use by another
    // program"), or "" when it was; and the file that it speaks of, the save
    // or its journal or write-ahead files.
    const std::string& fault() const { return fault_; }
    const std::string& faultFile() const { return faultFile_; }
    static constexpr const char* kHeldByAnotherCopy = "is in use by another copy of the game";

    ~Store();

    enum class Opened { Ok, Damaged, Failed };
    using Value = std::variant<std::int64_t, double, std::string>;

private:
    explicit Store(std::string path);
    Opened openFile();
    Opened load();
    Opened tryWrite();
    // One row through the flush's statement; an SQLite result code.
    int write(sqlite3_stmt* put, const std::string& key, const Value& v);
    void closeFile();
    bool setAside();
    void set(const std::string& key, Value value);

    Opened judge(int rc);
    bool isFile();
    bool holdFile();
    std::optional<std::int64_t> wholeNumber(const std::string& key) const;

    std::string path_;
    std::string fault_;
    std::string faultFile_;
    sqlite3* db_ = nullptr;
    int hold_ = -1;  // the file, held for this copy of the game
    std::map<std::string, Value> values_;
    std::set<std::string> dirty_;
};

}  // namespace engine
