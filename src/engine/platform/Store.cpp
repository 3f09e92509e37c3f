// The progress store over SQLite, with the file set aside when it is damaged.
#include "engine/platform/Store.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <memory>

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

// Only a file that is not a database, or a broken one, is set aside; a busy or
// unreadable one is left alone.
Store::Opened outcome(int rc) {
    if (rc == SQLITE_OK) return Store::Opened::Ok;
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? Store::Opened::Damaged
                                                                 : Store::Opened::Failed;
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

Store::Store(std::string path) : path_(std::move(path)) {
    Opened result = openFile();
    if (result == Opened::Ok) result = load();
    if (result == Opened::Ok) result = tryWrite();
    if (result == Opened::Ok) return;
    closeFile();
    values_.clear();
    if (result == Opened::Damaged) {
        setAside();
        if (openFile() == Opened::Ok) return;
        closeFile();
    }
    log("store: cannot open %s; progress waits in memory", path_.c_str());
}

Store::~Store() { closeFile(); }

Store::Opened Store::openFile() {
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // A rollback journal with full syncs: a kill at any moment leaves the last
    // committed flush whole.
    for (const char* sql : {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=FULL",
                            "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value)"})
        if (rc == SQLITE_OK) rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    return outcome(rc);
}

void Store::closeFile() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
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
    if (rc != SQLITE_OK) return outcome(rc);

    sqlite3_stmt* rows = nullptr;
    // A kv table of another shape fails here and counts as damage.
    rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM kv", -1, &rows, nullptr);
    if (rc != SQLITE_OK) return rc == SQLITE_ERROR ? Opened::Damaged : outcome(rc);
    while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
        if (sqlite3_column_type(rows, 0) != SQLITE_TEXT) continue;
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)),
                        std::size_t(sqlite3_column_bytes(rows, 0)));
        switch (sqlite3_column_type(rows, 1)) {
            case SQLITE_INTEGER:
                values_[key] = std::int64_t(sqlite3_column_int64(rows, 1));
                break;
            case SQLITE_FLOAT:
                values_[key] = sqlite3_column_double(rows, 1);
                break;
            case SQLITE_TEXT:
                values_[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows, 1)),
                                           std::size_t(sqlite3_column_bytes(rows, 1)));
                break;
            default:
                break;  // null or blob: no value the game could have written
        }
    }
    sqlite3_finalize(rows);
    return outcome(rc == SQLITE_DONE ? SQLITE_OK : rc);
}

// A kv table that reads but refuses the flush's own write (a view, a column the
// game does not fill, a trigger that aborts) would lose every flush until the
// game ends: it is damage. A write refused for want of room or of a lock is not,
// and the file is kept.
Store::Opened Store::tryWrite() {
    if (!exec(db_, "BEGIN IMMEDIATE")) return Opened::Ok;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* back = nullptr;
    int rc = sqlite3_prepare_v2(db_, kPutSql, -1, &put, nullptr);
    if (rc == SQLITE_OK) rc = write(put, kProbeKey, std::int64_t(1));
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db_, "SELECT value FROM kv WHERE key = ?", -1, &back, nullptr);
    bool readBack = false;
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(back, 1, kProbeKey, -1, SQLITE_STATIC);
        readBack = sqlite3_step(back) == SQLITE_ROW && sqlite3_column_int64(back, 0) == 1;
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
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return Opened::Damaged;
        default:
            return Opened::Ok;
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
void Store::setAside() {
    std::error_code ec;
    if (!fs::exists(path_, ec)) return;
    std::string aside = path_ + ".damaged";
    for (int n = 1; fs::exists(aside, ec); ++n) aside = path_ + ".damaged-" + std::to_string(n);
    fs::rename(path_, aside, ec);
    if (ec) {
        log("store: %s is damaged and cannot be set aside (%s)", path_.c_str(), ec.message().c_str());
        return;
    }
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        if (fs::exists(path_ + suffix, ec)) fs::rename(path_ + suffix, aside + suffix, ec);
    log("store: %s was damaged; kept as %s, starting fresh", path_.c_str(), aside.c_str());
}

int Store::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::int64_t>(it->second)) return fallback;
    // A whole number beyond the int range (a file written by hand) reads as the
    // nearest int, not wrapped round to another sign.
    return int(std::clamp<std::int64_t>(std::get<std::int64_t>(it->second), INT_MIN, INT_MAX));
}

bool Store::getBool(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::int64_t>(it->second)) return fallback;
    return std::get<std::int64_t>(it->second) != 0;
}

double Store::getDouble(const std::string& key, double fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<double>(it->second)) return fallback;
    return std::get<double>(it->second);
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

bool Store::flush() {
    if (dirty_.empty()) return true;
    if (!db_ && openFile() != Opened::Ok) {
        closeFile();
        log("store: cannot open %s; %zu writes wait for the next flush", path_.c_str(), dirty_.size());
        return false;
    }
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
