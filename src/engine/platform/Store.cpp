// The progress store over SQLite, with the file set aside when it is damaged.
#include "engine/platform/Store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

std::unique_ptr<Store>& current() {
    static std::unique_ptr<Store> store;
    return store;
}

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

int& busyWait() {
    static int ms = 5000;
    return ms;
}

// A value as SQLite holds it; none for null or a blob, which the game never writes.
std::optional<Store::Value> columnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return std::int64_t(sqlite3_column_int64(row, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(row, column);
        case SQLITE_TEXT:
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, column)),
                               std::size_t(sqlite3_column_bytes(row, column)));
        default:
            return std::nullopt;
    }
}

// A key that the game never uses, written and rolled back when the store opens.
constexpr const char* kProbeKey = "store.write-probe";
constexpr const char* kPutSql = "INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)";

}  // namespace

Store* Store::get() {
    if (!current()) reopen(FileUtils::get()->getWritablePath());
    return current().get();
}

Store* Store::reopen(const std::string& dir) {
    current().reset();
    std::error_code ec;
    fs::create_directories(dir, ec);
    std::string path = dir;
    if (!path.empty() && path.back() != '/') path += '/';
    current().reset(new Store(path + "progress.db"));
    return current().get();
}

void Store::close() { current().reset(); }

void Store::setBusyWait(int ms) { busyWait() = ms; }

// A file that cannot be opened and read is left as it is, and nothing is ever
// written into it: a write without the file's own values under it would put a
// first run's keys over the player's progress.
Store::Store(std::string path) : path_(std::move(path)), faultFile_(path_) {
    Opened result = isFile() ? openFile() : Opened::Failed;
    if (result == Opened::Ok) result = load();
    if (result == Opened::Ok) result = tryWrite();
    if (result == Opened::Damaged) {
        closeFile();
        values_.clear();
        if (setAside())
            result = openFile();
        else
            fault_ = "is damaged and cannot be set aside";
    }
    if (result == Opened::Ok) {
        sqlite3_busy_timeout(db_, 0);
        return;
    }
    closeFile();
    values_.clear();
    // The host refuses to play on it and says why; the flush logs it otherwise.
    if (fault_.empty()) fault_ = "cannot be opened";
}

Store::~Store() { closeFile(); }

// Only a database, a broken file or one of another shape is damage, set aside;
// a file that is busy, read-only or out of reach is a fault, and is left alone.
Store::Opened Store::judge(int rc) {
    switch (rc & 0xff) {
        case SQLITE_OK:
            return Opened::Ok;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return Opened::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            fault_ = "is in use by another program";
            return Opened::Failed;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_FULL:
            fault_ = "cannot be written";
            return Opened::Failed;
        default:
            fault_ = "cannot be opened";
            return Opened::Failed;
    }
}

// SQLite fails on a folder, follows a link to nothing to make a new file where
// it points, and waits for ever on a pipe; none of them is where the player's
// progress is. It opens the journal and the write-ahead files beside the save
// as it opens the save, so they are looked at alike: beside the file that the
// save links to, where SQLite keeps them.
bool Store::isFile() {
    std::error_code ec;
    const fs::path real = fs::canonical(path_, ec);
    const std::string beside = ec ? path_ : real.string();
    for (const std::string& file : {path_, beside + "-journal", beside + "-wal", beside + "-shm"}) {
        fs::file_status link = fs::symlink_status(file, ec);
        if (link.type() == fs::file_type::not_found) continue;  // a first run, or no journal
        fs::file_status target = fs::status(file, ec);
        if (fs::is_symlink(link) && target.type() == fs::file_type::not_found)
            fault_ = "is a link to a file that is not there";
        else if (!fs::is_regular_file(target))
            fault_ = "is not a file";
        if (!fault_.empty()) {
            faultFile_ = file;
            return false;
        }
    }
    return true;
}

// SQLite's own locks let a second connection in between two flushes, so a copy
// of the game that reaches the save by another path (a link from another data
// folder) would play on it too, and the last writer would win. The hold is on
// the file; it is let go only after SQLite's connection is closed, since
// closing any descriptor of the file drops SQLite's locks on it.
bool Store::holdFile() {
    hold_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (hold_ < 0) return true;  // SQLite itself says what is wrong with the file
    if (::flock(hold_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return true;
    fault_ = kHeldByAnotherCopy;
    return false;
}

Store::Opened Store::openFile() {
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK && !holdFile()) return Opened::Failed;
    // Another program may hold the file for a moment; the open waits for it.
    if (rc == SQLITE_OK) rc = sqlite3_busy_timeout(db_, busyWait());
    // SQLite opens a file that it may not write read-only, and says nothing.
    if (rc == SQLITE_OK && sqlite3_db_readonly(db_, "main") == 1) rc = SQLITE_READONLY;
    // A rollback journal with full syncs: a kill at any moment leaves the last
    // committed flush whole.
    for (const char* sql : {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=FULL",
                            "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value)"})
        if (rc == SQLITE_OK) rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    return judge(rc == SQLITE_OK ? rc : sqlite3_extended_errcode(db_));
}

void Store::closeFile() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    if (hold_ >= 0) ::close(hold_);
    hold_ = -1;
}

Store::Opened Store::load() {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(check);
    if (rc == SQLITE_ROW) {
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        rc = verdict && std::string(verdict) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_OK) return judge(rc);

    sqlite3_stmt* rows = nullptr;
    // A kv table of another shape fails here and counts as damage.
    rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM kv", -1, &rows, nullptr);
    if (rc != SQLITE_OK) return rc == SQLITE_ERROR ? Opened::Damaged : judge(rc);
    while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
        if (sqlite3_column_type(rows, 0) != SQLITE_TEXT) continue;
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)),
                        std::size_t(sqlite3_column_bytes(rows, 0)));
        if (auto value = columnValue(rows, 1)) values_[key] = std::move(*value);
    }
    sqlite3_finalize(rows);
    return judge(rc == SQLITE_DONE ? SQLITE_OK : rc);
}

// A kv table that reads but refuses the flush's own write (a view, a column the
// game does not fill, a trigger that aborts) would lose every flush until the
// game ends: it is damage. A file that cannot be written at all (read-only, held
// by another program, no room) is a fault, and is kept.
Store::Opened Store::tryWrite() {
    if (!exec(db_, "BEGIN IMMEDIATE")) return judge(sqlite3_extended_errcode(db_));
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* back = nullptr;
    const Value probe = std::int64_t(1);
    int rc = sqlite3_prepare_v2(db_, kPutSql, -1, &put, nullptr);
    if (rc == SQLITE_OK) rc = write(put, kProbeKey, probe);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db_, "SELECT value FROM kv WHERE key = ?", -1, &back, nullptr);
    bool readBack = false;
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(back, 1, kProbeKey, -1, SQLITE_STATIC);
        // Of a type that reads as what was written: a value column declared TEXT
        // keeps every number as text, which reads as the default, while one
        // declared REAL keeps a whole number as a real, which reads as it.
        if (sqlite3_step(back) == SQLITE_ROW) {
            const auto value = columnValue(back, 0);
            readBack = value == probe || value == Value(1.0);
        }
    }
    sqlite3_finalize(back);
    sqlite3_finalize(put);
    exec(db_, "ROLLBACK");
    // A write that is taken but does not read back (a trigger that drops it) is
    // lost just the same.
    if (rc == SQLITE_OK) return readBack ? Opened::Ok : Opened::Damaged;
    switch (rc & 0xff) {
        case SQLITE_ERROR:
        case SQLITE_CONSTRAINT:
        case SQLITE_MISMATCH:
            return Opened::Damaged;
        default:
            return judge(rc);
    }
}

int Store::write(sqlite3_stmt* put, const std::string& key, const Value& v) {
    sqlite3_bind_text(put, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    if (auto* i = std::get_if<std::int64_t>(&v))
        sqlite3_bind_int64(put, 2, *i);
    else if (auto* d = std::get_if<double>(&v))
        sqlite3_bind_double(put, 2, *d);
    else
        sqlite3_bind_text(put, 2, std::get<std::string>(v).data(), int(std::get<std::string>(v).size()),
                          SQLITE_TRANSIENT);
    int rc = sqlite3_step(put);
    sqlite3_reset(put);
    return rc == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db_);
}

// The damaged file and its journal keep their bytes under a new name.
bool Store::setAside() {
    std::error_code ec;
    if (!fs::exists(path_, ec)) return true;
    std::string aside = path_ + ".damaged";
    for (int n = 1; fs::exists(aside, ec); ++n) aside = path_ + ".damaged-" + std::to_string(n);
    fs::rename(path_, aside, ec);
    if (ec) {
        log("store: %s is damaged and cannot be set aside (%s)", path_.c_str(), ec.message().c_str());
        return false;
    }
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        if (fs::exists(path_ + suffix, ec)) fs::rename(path_ + suffix, aside + suffix, ec);
    log("store: %s was damaged; kept as %s, starting fresh", path_.c_str(), aside.c_str());
    return true;
}

// The whole number that a value holds: an integer, or a real such as 250.0
// (another program, or a value column of real type, keeps whole numbers so).
std::optional<std::int64_t> Store::wholeNumber(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (auto* whole = std::get_if<std::int64_t>(&it->second)) return *whole;
    // 2^63 itself is a double, but no int64.
    constexpr double kEnd = 9223372036854775808.0;
    if (auto* d = std::get_if<double>(&it->second); d && std::trunc(*d) == *d && *d >= -kEnd && *d < kEnd)
        return std::int64_t(*d);
    return std::nullopt;
}

int Store::getInt(const std::string& key, int fallback) const {
    // A whole number beyond the int range (a file written by hand) reads as the
    // nearest int, not wrapped round to another sign.
    if (auto whole = wholeNumber(key)) return int(std::clamp<std::int64_t>(*whole, INT_MIN, INT_MAX));
    return fallback;
}

bool Store::getBool(const std::string& key, bool fallback) const {
    if (auto whole = wholeNumber(key)) return *whole != 0;
    return fallback;
}

double Store::getDouble(const std::string& key, double fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // A value column of integer type keeps a whole double as an integer.
    if (auto* whole = std::get_if<std::int64_t>(&it->second)) return double(*whole);
    if (auto* d = std::get_if<double>(&it->second)) return *d;
    return fallback;
}

std::string Store::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return fallback;
    return std::get<std::string>(it->second);
}

void Store::set(const std::string& key, Value value) {
    values_[key] = std::move(value);
    dirty_.insert(key);
}

void Store::setInt(const std::string& key, int value) { set(key, std::int64_t(value)); }
void Store::setDouble(const std::string& key, double value) { set(key, value); }
void Store::setString(const std::string& key, const std::string& value) { set(key, value); }

bool Store::flush(bool waitForLock) {
    if (dirty_.empty()) return true;
    if (!db_) {
        log("store: %s %s; %zu writes are kept in memory only", faultFile_.c_str(), fault_.c_str(),
            dirty_.size());
        return false;
    }
    sqlite3_busy_timeout(db_, waitForLock ? busyWait() : 0);
    sqlite3_stmt* put = nullptr;
    bool ok =
        exec(db_, "BEGIN IMMEDIATE") && sqlite3_prepare_v2(db_, kPutSql, -1, &put, nullptr) == SQLITE_OK;
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it)
        ok = write(put, *it, values_.at(*it)) == SQLITE_OK;
    sqlite3_finalize(put);
    if (ok) ok = exec(db_, "COMMIT");
    if (!ok) {
        log("store: flush to %s failed (%s); %zu writes wait for the next flush", path_.c_str(),
            sqlite3_errmsg(db_), dirty_.size());
        exec(db_, "ROLLBACK");
        return false;
    }
    dirty_.clear();
    return true;
}

}  // namespace engine
