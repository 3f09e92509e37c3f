// The progress store over SQLite, with the file set aside when it is damaged.
#include "engine/platform/Store.h"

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
    return int(std::get<std::int64_t>(it->second));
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
    bool ok = exec(db_, "BEGIN IMMEDIATE") &&
              sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)", -1, &put,
                                 nullptr) == SQLITE_OK;
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
        const Value& v = values_.at(*it);
        sqlite3_bind_text(put, 1, it->data(), int(it->size()), SQLITE_TRANSIENT);
        if (auto* i = std::get_if<std::int64_t>(&v))
            sqlite3_bind_int64(put, 2, *i);
        else if (auto* d = std::get_if<double>(&v))
            sqlite3_bind_double(put, 2, *d);
        else
            sqlite3_bind_text(put, 2, std::get<std::string>(v).data(), int(std::get<std::string>(v).size()),
                              SQLITE_TRANSIENT);
        ok = sqlite3_step(put) == SQLITE_DONE;
        sqlite3_reset(put);
    }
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
