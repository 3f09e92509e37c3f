// The progress store: what survives a reopen, a damaged file, a failed flush
// and a kill in the middle of a write.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Store.h"

namespace fs = std::filesystem;
using engine::Store;

namespace {

class StoreTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/nursery-store-XXXXXX";
        dir_ = mkdtemp(pattern);
        sink_ = engine::addLogSink([this](const std::string& line) { logged_.push_back(line); });
    }
    void TearDown() override {
        engine::removeLogSink(sink_);
        Store::close();
        fs::remove_all(dir_);
    }
    std::string db() const { return dir_ + "/progress.db"; }
    bool logged(const std::string& word) const {
        for (const auto& line : logged_)
            if (line.find(word) != std::string::npos) return true;
        return false;
    }

    std::string dir_;
    int sink_ = 0;
    std::vector<std::string> logged_;
};

TEST_F(StoreTest, ValuesSurviveReopenOnlyOnceFlushed) {
    Store* s = Store::reopen(dir_);
    s->setInt("My_Coins", 120);
    s->setInt("my_coins", -7);
    s->setBool("LEVEL_2_UNLOCKED", true);
    s->setDouble("PLOMTA_BONUS_PRE_SAVE_TIME", 1767000000.25);
    s->setString("name", "it's \"ok\"");
    EXPECT_EQ(s->getInt("My_Coins"), 120);  // read before any flush
    ASSERT_TRUE(s->flush());
    s->setInt("My_Coins", 999);  // never flushed

    s = Store::reopen(dir_);
    EXPECT_EQ(s->getInt("My_Coins"), 120);
    EXPECT_EQ(s->getInt("my_coins"), -7);
    EXPECT_TRUE(s->getBool("LEVEL_2_UNLOCKED"));
    EXPECT_DOUBLE_EQ(s->getDouble("PLOMTA_BONUS_PRE_SAVE_TIME"), 1767000000.25);
    EXPECT_EQ(s->getString("name"), "it's \"ok\"");
    EXPECT_EQ(s->getInt("My_Level", 1), 1);
    EXPECT_FALSE(s->hasUnflushedWrites());

    // Booleans are 0 and 1 in the file, so another reader sees them as such.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db().c_str(), &raw), SQLITE_OK);
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(raw, "SELECT value FROM kv WHERE key='LEVEL_2_UNLOCKED'", -1, &q, nullptr);
    ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_type(q, 0), SQLITE_INTEGER);
    EXPECT_EQ(sqlite3_column_int(q, 0), 1);
    sqlite3_finalize(q);
    sqlite3_close(raw);
}

// A whole number reads as a double, and a real that holds a whole number (250.0,
// as another program may keep the coins) as an int or a bool.
TEST_F(StoreTest, ValueOfAnotherTypeReadsAsDefaultButAWholeNumberReadsAsEither) {
    Store* s = Store::reopen(dir_);
    s->setString("text", "12");
    s->setDouble("real", 3.5);
    s->setInt("whole", 3);
    s->setDouble("My_Coins", 250.0);
    s->setDouble("App_first_launch", 1.0);
    s->setDouble("zero", -0.0);
    s->setDouble("past the int range", 3e9);
    s->setDouble("past every whole number", 1e19);
    ASSERT_TRUE(s->flush());
    s = Store::reopen(dir_);  // the types come back from the file too
    EXPECT_EQ(s->getInt("text", -1), -1);
    EXPECT_FALSE(s->getBool("text", false));
    EXPECT_DOUBLE_EQ(s->getDouble("text", -1.0), -1.0);
    EXPECT_EQ(s->getInt("real", -1), -1);
    EXPECT_TRUE(s->getBool("real", true));
    EXPECT_DOUBLE_EQ(s->getDouble("whole", -1.0), 3.0);
    EXPECT_EQ(s->getString("whole", "none"), "none");
    EXPECT_EQ(s->getInt("My_Coins"), 250);
    EXPECT_EQ(s->getInt("App_first_launch"), 1);
    EXPECT_TRUE(s->getBool("App_first_launch"));
    EXPECT_EQ(s->getInt("zero", -1), 0);
    EXPECT_FALSE(s->getBool("zero", true));
    EXPECT_EQ(s->getInt("past the int range"), 2147483647);
    EXPECT_EQ(s->getInt("past every whole number", -1), -1);
}

// The value column's declared type decides what SQLite keeps: TEXT turns every
// number into text, which would read as its default, so the file is set aside;
// an integer column keeps a whole double as an integer, which reads as it was.
TEST_F(StoreTest, AValueColumnOfAnotherTypeIsSetAsideOrReadsAsTheGameWroteIt) {
    struct Case {
        const char* table;
        bool setAside;
    } cases[] = {
        {"CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT)", true},
        {"CREATE TABLE kv(key TEXT PRIMARY KEY, value INTEGER)", false},
        {"CREATE TABLE kv(key TEXT PRIMARY KEY, value INT) STRICT", false},
        // Keeps 250 as 250.0, which reads as the whole number it is.
        {"CREATE TABLE kv(key TEXT PRIMARY KEY, value REAL)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        logged_.clear();
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(db().c_str(), &raw), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw, c.table, nullptr, nullptr, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw,
                               "INSERT INTO kv VALUES('My_Coins', 250), "
                               "('PLOMTA_BONUS_PRE_SAVE_TIME', 1798761600.0)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(raw);

        Store* s = Store::reopen(dir_);
        EXPECT_EQ(logged("damaged"), c.setAside);
        EXPECT_EQ(fs::exists(db() + ".damaged"), c.setAside);
        EXPECT_EQ(s->getInt("My_Coins", -1), c.setAside ? -1 : 250);
        EXPECT_DOUBLE_EQ(s->getDouble("PLOMTA_BONUS_PRE_SAVE_TIME"), c.setAside ? 0.0 : 1798761600.0);
        // What the game writes there comes back after a restart.
        s->setInt("My_Coins", 300);
        ASSERT_TRUE(s->flush());
        EXPECT_EQ(Store::reopen(dir_)->getInt("My_Coins", -1), 300);
    }
}

TEST_F(StoreTest, DamagedFileIsSetAsideAndTheGameStartsFresh) {
    // Garbage where the database should be, and a database cut short.
    auto garbage = [&] { std::ofstream(db(), std::ios::binary) << std::string(8192, 'x'); };
    auto truncated = [&] {
        Store* s = Store::reopen(dir_);
        for (int i = 0; i < 2000; ++i) s->setString("key" + std::to_string(i), std::string(100, 'v'));
        ASSERT_TRUE(s->flush());
        Store::close();
        fs::resize_file(db(), fs::file_size(db()) / 2);
    };
    for (auto damage : {std::function<void()>(garbage), std::function<void()>(truncated)}) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        logged_.clear();
        damage();
        std::uintmax_t damagedSize = fs::file_size(db());

        Store* s = Store::reopen(dir_);
        EXPECT_TRUE(logged("damaged"));
        ASSERT_TRUE(fs::exists(db() + ".damaged"));
        EXPECT_EQ(fs::file_size(db() + ".damaged"), damagedSize);
        EXPECT_EQ(s->getString("key1", "fresh"), "fresh");
        s->setInt("My_Coins", 5);
        ASSERT_TRUE(s->flush());
        EXPECT_EQ(Store::reopen(dir_)->getInt("My_Coins"), 5);
    }
}

// A kv table that reads but refuses the flush's write would lose every flush
// until the game ends; it is set aside like any damaged file when the store opens.
TEST_F(StoreTest, AKvTableThatRefusesWritesIsSetAside) {
    const char* schemas[] = {
        "CREATE TABLE data(key TEXT PRIMARY KEY, value); INSERT INTO data VALUES('My_Coins', 40);"
        "CREATE VIEW kv AS SELECT key, value FROM data",
        "CREATE TABLE kv(key TEXT PRIMARY KEY, value, owner TEXT NOT NULL);"
        "INSERT INTO kv VALUES('My_Coins', 40, 'x')",
        "CREATE TABLE kv(key TEXT PRIMARY KEY, value); INSERT INTO kv VALUES('My_Coins', 40);"
        "CREATE TRIGGER refuse BEFORE INSERT ON kv BEGIN SELECT RAISE(ABORT, 'refused'); END",
        // Takes the write and drops it.
        "CREATE TABLE data(key TEXT PRIMARY KEY, value); INSERT INTO data VALUES('My_Coins', 40);"
        "CREATE VIEW kv AS SELECT key, value FROM data;"
        "CREATE TRIGGER drop_it INSTEAD OF INSERT ON kv BEGIN SELECT 1; END",
    };
    for (const char* schema : schemas) {
        SCOPED_TRACE(schema);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        logged_.clear();
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(db().c_str(), &raw), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw, schema, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);

        Store* s = Store::reopen(dir_);
        EXPECT_TRUE(logged("damaged"));
        EXPECT_TRUE(fs::exists(db() + ".damaged"));
        EXPECT_EQ(s->getInt("My_Coins", -1), -1);
        s->setInt("My_Coins", 7);
        EXPECT_TRUE(s->flush());
        EXPECT_EQ(Store::reopen(dir_)->getInt("My_Coins"), 7);
        EXPECT_FALSE(fs::exists(db() + ".damaged-1"));  // the fresh file takes the write
    }

    // A sound file opened and closed holds only what the game wrote.
    Store::close();
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db().c_str(), &raw), SQLITE_OK);
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(raw, "SELECT count(*) FROM kv", -1, &q, nullptr);
    ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(q, 0), 1);
    sqlite3_finalize(q);
    sqlite3_close(raw);
}

// A file written by another hand can hold any whole number: it reads as the
// nearest int, never wrapped round to another sign.
TEST_F(StoreTest, WholeNumbersBeyondTheIntRangeReadAsTheNearestInt) {
    Store::reopen(dir_);
    Store::close();
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db().c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw,
                           "INSERT INTO kv VALUES('wraps to -5', 4294967291), ('just over', 2147483648),"
                           "('far under', -4294967296), ('edge', -2147483648)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    Store* s = Store::reopen(dir_);
    EXPECT_EQ(s->getInt("wraps to -5"), 2147483647);
    EXPECT_EQ(s->getInt("just over"), 2147483647);
    EXPECT_EQ(s->getInt("far under"), -2147483648LL);
    EXPECT_EQ(s->getInt("edge"), -2147483648LL);
    EXPECT_TRUE(s->getBool("far under"));
}

TEST_F(StoreTest, FailedFlushGoesOutWithTheNext) {
    Store* s = Store::reopen(dir_);
    s->setInt("My_Coins", 1);
    ASSERT_TRUE(s->flush());

    // Another connection holds the file, so the store cannot write.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    s->setInt("My_Coins", 2);
    s->setInt("My_Gems", 3);
    EXPECT_FALSE(s->flush());
    EXPECT_TRUE(logged("flush"));
    EXPECT_EQ(s->getInt("My_Coins"), 2);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    s->setInt("My_Level", 4);
    ASSERT_TRUE(s->flush());
    s = Store::reopen(dir_);
    EXPECT_EQ(s->getInt("My_Coins"), 2);
    EXPECT_EQ(s->getInt("My_Gems"), 3);
    EXPECT_EQ(s->getInt("My_Level"), 4);
}

// A save that cannot be opened and read (here another program holds it) plays in
// memory and is never written, not even once it is free: the game's writes
// without the file's values under them would put a first run over its progress.
TEST_F(StoreTest, AFileThatDidNotOpenIsNeverWritten) {
    Store* s = Store::reopen(dir_);
    s->setInt("My_Coins", 250);
    ASSERT_TRUE(s->flush());
    Store::close();

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    Store::setBusyWait(20);
    s = Store::reopen(dir_);
    Store::setBusyWait(5000);
    EXPECT_EQ(s->fault(), "is in use by another program");
    EXPECT_EQ(s->getInt("My_Coins", -1), -1);
    s->setInt("App_first_launch", 1);
    s->setInt("My_Coins", 0);
    EXPECT_FALSE(s->flush());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_FALSE(s->flush());
    EXPECT_TRUE(s->hasUnflushedWrites());
    s = Store::reopen(dir_);
    EXPECT_EQ(s->fault(), "");
    EXPECT_EQ(s->getInt("My_Coins"), 250);
    EXPECT_EQ(s->getInt("App_first_launch"), 0);
}

// Passes every file operation to the real file system and kills the process
// at a chosen write, so that a crash can land on every step of a flush.
namespace crash {

sqlite3_vfs* real = nullptr;
sqlite3_vfs shim;
sqlite3_io_methods methods;
int writesLeft = 0;

struct File {
    sqlite3_file base;
    sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
sqlite3_file* inner(sqlite3_file* f) { return reinterpret_cast<File*>(f)->inner(); }

int xWrite(sqlite3_file* f, const void* data, int n, sqlite3_int64 at) {
    if (--writesLeft == 0) raise(SIGKILL);
    return inner(f)->pMethods->xWrite(inner(f), data, n, at);
}

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    int rc = real->xOpen(real, name, file->inner(), flags, outFlags);
    if (rc != SQLITE_OK) {
        f->pMethods = nullptr;
        return rc;
    }
    f->pMethods = &methods;
    return SQLITE_OK;
}

// Makes the shim the default file system of this (child) process.
void install(int killAtWrite) {
    methods = {};
    methods.iVersion = 1;
    methods.xClose = [](sqlite3_file* f) { return inner(f)->pMethods->xClose(inner(f)); };
    methods.xRead = [](sqlite3_file* f, void* d, int n, sqlite3_int64 at) {
        return inner(f)->pMethods->xRead(inner(f), d, n, at);
    };
    methods.xWrite = xWrite;
    methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) {
        return inner(f)->pMethods->xTruncate(inner(f), n);
    };
    methods.xSync = [](sqlite3_file* f, int flags) { return inner(f)->pMethods->xSync(inner(f), flags); };
    methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) {
        return inner(f)->pMethods->xFileSize(inner(f), n);
    };
    methods.xLock = [](sqlite3_file* f, int l) { return inner(f)->pMethods->xLock(inner(f), l); };
    methods.xUnlock = [](sqlite3_file* f, int l) { return inner(f)->pMethods->xUnlock(inner(f), l); };
    methods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
        return inner(f)->pMethods->xCheckReservedLock(inner(f), out);
    };
    methods.xFileControl = [](sqlite3_file* f, int op, void* arg) {
        return inner(f)->pMethods->xFileControl(inner(f), op, arg);
    };
    methods.xSectorSize = [](sqlite3_file* f) { return inner(f)->pMethods->xSectorSize(inner(f)); };
    methods.xDeviceCharacteristics = [](sqlite3_file* f) {
        return inner(f)->pMethods->xDeviceCharacteristics(inner(f));
    };
    real = sqlite3_vfs_find(nullptr);
    shim = *real;
    shim.zName = "crash";
    shim.szOsFile = int(sizeof(File)) + real->szOsFile;
    shim.xOpen = xOpen;
    writesLeft = killAtWrite;
    sqlite3_vfs_register(&shim, 1);
}

}  // namespace crash

TEST_F(StoreTest, KillAtAnyWriteLeavesTheLastFlushWhole) {
    // Three flushes of many keys that must agree; the process dies at write k.
    constexpr int kFlushes = 3, kKeys = 30;
    int lastSurvivedAll = 0;
    for (int k = 1; k < 200; ++k) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Store::close();  // no connection may cross the fork
        int pipefd[2];
        ASSERT_EQ(pipe(pipefd), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipefd[0]);
            crash::install(k);
            Store* s = Store::reopen(dir_);
            for (int i = 1; i <= kFlushes; ++i) {
                s->setInt("a", i);
                s->setString("b", std::to_string(i));
                s->setDouble("c", i * 0.5);
                for (int key = 0; key < kKeys; ++key) s->setInt("pad" + std::to_string(key), i);
                if (!s->flush()) _exit(2);
                if (write(pipefd[1], &i, sizeof i) != sizeof i) _exit(3);
            }
            _exit(0);
        }
        close(pipefd[1]);
        int flushed = 0, got = 0;
        while (read(pipefd[0], &got, sizeof got) == sizeof got) flushed = got;
        close(pipefd[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFEXITED(status)) {
            ASSERT_EQ(WEXITSTATUS(status), 0);
            lastSurvivedAll = k;
            break;  // k is past the last write: every step has been tried
        }
        ASSERT_TRUE(WIFSIGNALED(status));

        Store* s = Store::reopen(dir_);
        int a = s->getInt("a");
        EXPECT_GE(a, flushed) << "write " << k;
        EXPECT_EQ(s->getString("b", "0"), std::to_string(a)) << "write " << k;
        EXPECT_DOUBLE_EQ(s->getDouble("c"), a * 0.5) << "write " << k;
        for (int key = 0; key < kKeys; ++key)
            EXPECT_EQ(s->getInt("pad" + std::to_string(key)), a) << "write " << k;
        EXPECT_FALSE(fs::exists(db() + ".damaged")) << "write " << k;
    }
    EXPECT_GT(lastSurvivedAll, 3) << "the writer never got through";
}

}  // namespace
