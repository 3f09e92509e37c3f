// The launch sequence and the application's life cycle.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>

#include "GameTest.h"
#include "common/DamagedAssets.h"
#include "common/RecordingAudio.h"
#include "engine/app/Director.h"
#include "engine/platform/Audio.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Store.h"
#include "shell/DesignGlobals.h"

using namespace engine;
using offscreen::Event;
using offscreen::GameTest;
using offscreen::Harness;
using offscreen::Options;
using offscreen::sized;

namespace fs = std::filesystem;

namespace {

class LaunchTest : public GameTest {};

// A save as the game leaves it after some play: coins won, the bonus clock set.
constexpr int kSavedCoins = 250;
constexpr double kSavedBonusTime = 1798700000;

void writeSave(const std::string& db, const std::string& first = "") {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
    std::string sql = first +
                      "CREATE TABLE kv(key TEXT PRIMARY KEY, value); INSERT INTO kv VALUES"
                      "('App_first_launch', 1), ('My_Coins', " +
                      std::to_string(kSavedCoins) + "), ('PLOMTA_BONUS_PRE_SAVE_TIME', " +
                      std::to_string(kSavedBonusTime) + ")";
    EXPECT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);
}

int savedCoins(const std::string& db) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(db.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(raw, "SELECT value FROM kv WHERE key = 'My_Coins'", -1, &q, nullptr);
    int coins = sqlite3_step(q) == SQLITE_ROW ? sqlite3_column_int(q, 0) : -1;
    sqlite3_finalize(q);
    sqlite3_close(raw);
    return coins;
}

fs::path hostProgram(const std::string& name) {
    return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

// What a host program says and its exit status, started with these arguments,
// no display and nothing on its input; prefix runs it as another user.
std::pair<std::string, int> runHost(const std::string& host, const std::string& args,
                                    const std::string& prefix = "") {
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + prefix + hostProgram(host).string() + " " +
                          args + " </dev/null 2>&1";
    std::string said;
    FILE* out = popen(command.c_str(), "r");
    if (!out) return {"", -1};
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, out)) said += buffer;
    int status = pclose(out);
    return {said, WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)};
}

TEST_F(LaunchTest, DesignSizeFollowsTheSurfaceWidth) {
    struct Case {
        int w, h;
        float designH;
    } cases[] = {{480, 800, 320.f * 800 / 480}, {1200, 1920, 512}, {768, 1024, 320.f * 1024 / 768}};
    for (auto c : cases) {
        start(sized(c.w, c.h));
        EXPECT_EQ(kSizeDevice, (Size{320, 480}));
        EXPECT_EQ(kMiniGameSizeDevice, kSizeDevice);
        EXPECT_FLOAT_EQ(sizeScale, 0.5f);
        EXPECT_NEAR(Director::get()->getWinSize().height, c.designH, 1e-3);
        EXPECT_FLOAT_EQ(Director::get()->getWinSize().width, 320);
        TearDown();
    }
}

TEST_F(LaunchTest, FirstRunSetsItsKeysOnceAndSchedulesTheBonus) {
    Options o;
    o.data = scratchFolder("launch-first-run");
    start(o);
    Store* s = Store::get();
    EXPECT_EQ(s->getInt("App_first_launch"), 1);
    EXPECT_EQ(s->getInt("My_Coins", -1), 0);
    EXPECT_DOUBLE_EQ(s->getDouble("PLOMTA_BONUS_PRE_SAVE_TIME"), o.time);
    EXPECT_EQ(h().javaCalls("setLocalNotification"),
              (std::vector<std::string>{"1,,Your Daily Bonus is ready! Get it Now!,3600",
                                        "2,,Your Daily Bonus is ready! Get it Now!,90000",
                                        "3,,Your Daily Bonus is ready! Get it Now!,176400"}));
    s->setInt("My_Coins", 250);
    s->flush();
    TearDown();

    o.time += 1000;
    start(o);
    EXPECT_EQ(Store::get()->getInt("My_Coins"), 250);
    EXPECT_DOUBLE_EQ(Store::get()->getDouble("PLOMTA_BONUS_PRE_SAVE_TIME"), o.time - 1000);
    EXPECT_TRUE(h().javaCalls("setLocalNotification").empty());

    // A stored time below one second counts as never stored.
    Store::get()->setDouble("PLOMTA_BONUS_PRE_SAVE_TIME", 0.5);
    Store::get()->flush();
    TearDown();
    o.time += 1000;
    start(o);
    EXPECT_DOUBLE_EQ(Store::get()->getDouble("PLOMTA_BONUS_PRE_SAVE_TIME"), o.time);
    EXPECT_EQ(h().javaCalls("setLocalNotification").size(), 3u);
    EXPECT_EQ(Store::get()->getInt("My_Coins"), 250);
}

TEST_F(LaunchTest, MusicStartsAndFollowsTheLifeCycle) {
    std::vector<std::string> sound;
    Audio::get()->setBackend(std::make_unique<testaudio::RecordingBackend>(sound, true));
    sound.clear();
    start();
    const std::vector<std::string> launch = {"preload music game.mp3",   "preload music baby_sleep.mp3",
                                             "preload sub_button.wav",   "preload main_button.wav",
                                             "preload babylaugh.mp3",    "preload xindiantu.mp3",
                                             "preload xintiao.mp3",      "preload babycry.mp3",
                                             "preload shower.mp3",       "preload jianzi.mp3",
                                             "preload machine1.mp3",     "preload cheer.mp3",
                                             "play music game.mp3 loop", "music volume 50"};
    ASSERT_GE(sound.size(), launch.size());
    EXPECT_EQ(std::vector<std::string>(sound.begin(), sound.begin() + long(launch.size())), launch);
    auto ev = h().takeEvents();
    EXPECT_TRUE(std::any_of(ev.begin(), ev.end(),
                            [](auto& e) { return e.kind == Event::Kind::Music && e.name == "game.mp3"; }));
    EXPECT_EQ(h().javaCalls("loadAD").size(), 1u);

    int shareEnabled = 0;
    Ref<Object> watcher = new Object();
    watcher->release();
    NotificationCenter::get()->addObserver(
        watcher, [&](Object*) { ++shareEnabled; }, "NOTIFICATION_SHAREBUTTON_ENABLE");
    auto frames = Director::get()->frameCount();
    sound.clear();
    // The background pauses the music and leaves the effects alone.
    h().pause();
    h().step(10);
    EXPECT_EQ(Director::get()->frameCount(), frames);  // no frames in the background
    EXPECT_EQ(sound, std::vector<std::string>{"pause music"});
    EXPECT_FALSE(Audio::get()->isBackgroundMusicPlaying());
    sound.clear();
    h().resume();
    h().step(1);
    EXPECT_EQ(sound, std::vector<std::string>{"resume music"});
    EXPECT_EQ(shareEnabled, 1);
    NotificationCenter::get()->removeAllObservers(watcher);
}

// A data folder that cannot keep the game is refused before play, in one line:
// a full disk, or another copy of the game playing on it, from this folder or
// from another whose save is a link to the same file. That copy's hold ends
// with it, however it ends.
TEST_F(LaunchTest, ADataFolderThatCannotKeepTheGameIsRefused) {
    Options o;
    o.data = scratchFolder("launch-data-folder");
    {
        // Every write to a file fails as on a full disk (root writes even where
        // the permissions say no, so a read-only folder would prove nothing).
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit full = saved;
        full.rlim_cur = 0;
        auto oldSignal = signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
        offscreen::Harness refused(o);
        const bool launched = refused.launch();
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, oldSignal);
        EXPECT_FALSE(launched);
        EXPECT_EQ(refused.error(), "the data folder " + o.data + " cannot be written");
    }

    int ready[2], hold[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(hold), 0);
    pid_t copy = fork();
    ASSERT_GE(copy, 0);
    if (copy == 0) {
        // Another copy of the game claims the folder the way every host does,
        // then plays on until it is killed.
        FolderLock lock;
        char claimed = claimDataFolder(o.data, lock).empty() ? 1 : 0;
        if (write(ready[1], &claimed, 1) != 1) _exit(1);
        [[maybe_unused]] ssize_t never = read(hold[0], &claimed, 1);
        _exit(0);
    }
    char claimed = 0;
    ASSERT_EQ(read(ready[0], &claimed, 1), 1);
    ASSERT_EQ(claimed, 1);
    const std::string bySymlink = scratchFolder("launch-linked"), byHardLink = scratchFolder("launch-linked");
    fs::create_symlink(o.data + "/progress.db", bySymlink + "/progress.db");
    fs::create_hard_link(o.data + "/progress.db", byHardLink + "/progress.db");
    for (const std::string& data : {o.data, bySymlink, byHardLink}) {
        Options other = o;
        other.data = data;
        offscreen::Harness refused(other);
        EXPECT_FALSE(refused.launch());
        EXPECT_EQ(refused.error(), "the data folder " + data + " is in use by another copy of the game");
    }
    kill(copy, SIGKILL);
    waitpid(copy, nullptr, 0);
    for (int fd : {ready[0], ready[1], hold[0], hold[1]}) close(fd);
    start(o);
    EXPECT_EQ(Store::get()->getInt("App_first_launch"), 1);
}

// The check for room writes a file of its own: whatever already has a name in
// the data folder (a link to the save, a pipe, a folder) is left as it was, and
// the save plays as it is.
TEST_F(LaunchTest, TheRoomCheckTouchesNothingThatIsThere) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        fs::file_type type;  // what stays there
    } cases[] = {
        {"a link to the save", [](const std::string& name) { fs::create_symlink("progress.db", name); },
         fs::file_type::symlink},
        {"a pipe", [](const std::string& name) { ASSERT_EQ(mkfifo(name.c_str(), 0644), 0); },
         fs::file_type::fifo},
        {"a folder", [](const std::string& name) { fs::create_directory(name); }, fs::file_type::directory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Options o;
        o.data = scratchFolder("launch-probe");
        writeSave(o.data + "/progress.db");
        const std::string name = o.data + "/.write-test";
        c.make(name);
        // A reader on the pipe, so that a check that opened it would not wait
        // for ever but fail.
        const int reader = c.type == fs::file_type::fifo ? ::open(name.c_str(), O_RDWR | O_NONBLOCK) : -1;
        start(o);
        EXPECT_EQ(Store::get()->getInt("My_Coins"), kSavedCoins);
        TearDown();
        if (reader >= 0) close(reader);
        EXPECT_EQ(fs::symlink_status(name).type(), c.type);
        EXPECT_EQ(savedCoins(o.data + "/progress.db"), kSavedCoins);
        EXPECT_FALSE(fs::exists(o.data + "/progress.db.damaged"));
        for (const auto& entry : fs::directory_iterator(o.data))
            EXPECT_NE(entry.path().filename().string().rfind(".write-test-", 0), 0u) << entry.path();
    }
}

// A save that another program holds through the open's wait is refused and
// left whole; once it is free the game plays on it.
TEST_F(LaunchTest, ASaveHeldByAnotherProgramIsRefusedAndKept) {
    Options o;
    o.data = scratchFolder("launch-held");
    const std::string db = o.data + "/progress.db";
    writeSave(db);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    Store::setBusyWait(20);
    {
        Harness refused(o);
        EXPECT_FALSE(refused.launch());
        EXPECT_EQ(refused.error(), "the save " + db + " is in use by another program");
    }
    Store::setBusyWait(5000);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(savedCoins(db), kSavedCoins);

    start(o);
    EXPECT_EQ(Store::get()->getInt("My_Coins"), kSavedCoins);
    EXPECT_DOUBLE_EQ(Store::get()->getDouble("PLOMTA_BONUS_PRE_SAVE_TIME"), kSavedBonusTime);
    EXPECT_TRUE(h().javaCalls("setLocalNotification").empty());
}

// A data folder or a save that the game cannot play on is refused by both
// hosts in the same line, and a read-only save keeps what it holds.
TEST_F(LaunchTest, AFolderOrASaveThatCannotBePlayedOnIsRefusedByBothHostsAlike) {
    // Root writes any file, so the read-only save is tried as a user who may not.
    const std::string asAnother = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    // A host that waits for ever on a pipe is ended, and fails its case.
    const std::string kGivenUp = "timeout 60 ";
    struct Case {
        const char* what;
        const char* data;  // the data folder given, under the scratch folder
        // Lays out the scratch folder; the line that the hosts say.
        std::function<std::string(const std::string&)> make;
        std::string prefix = "";
    } cases[] = {
        {"a folder", "",
         [](const std::string& dir) {
             fs::create_directory(dir + "/progress.db");
             return "the save " + dir + "/progress.db is not a file";
         }},
        {"a link to nothing", "",
         [](const std::string& dir) {
             fs::create_symlink("gone.db", dir + "/progress.db");
             return "the save " + dir + "/progress.db is a link to a file that is not there";
         }},
        {"read-only", "",
         [](const std::string& dir) {
             writeSave(dir + "/progress.db");
             fs::permissions(dir + "/progress.db",
                             fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
             return "the save " + dir + "/progress.db cannot be written";
         },
         asAnother},
        {"a pipe for the journal", "",
         [](const std::string& dir) {
             writeSave(dir + "/progress.db");
             mkfifo((dir + "/progress.db-journal").c_str(), 0644);
             return "the save " + dir + "/progress.db-journal is not a file";
         },
         kGivenUp},
        {"a pipe for the write-ahead log of the file that the save links to", "",
         [](const std::string& dir) {
             fs::create_directory(dir + "/real");
             writeSave(dir + "/real/kept.db", "PRAGMA journal_mode=WAL;");
             fs::create_symlink("real/kept.db", dir + "/progress.db");
             mkfifo((dir + "/real/kept.db-wal").c_str(), 0644);
             return "the save " + dir + "/real/kept.db-wal is not a file";
         },
         kGivenUp},
        {"no room for any file", "",
         [](const std::string& dir) {
             writeSave(dir + "/progress.db");
             return "the data folder " + dir + " cannot be written";
         },
         "prlimit --fsize=0 "},
        {"a data folder inside a file", "/file/data",
         [](const std::string& dir) {
             std::ofstream(dir + "/file") << "not a folder";
             return "the data folder " + dir + "/file/data cannot be written";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dir = scratchFolder("launch-save");
        fs::permissions(dir, fs::perms::all);  // the folder itself can be written by anyone
        const std::string line = c.make(dir);
        for (const std::string host : {"nursery-drive", "nursery"}) {
            auto [said, status] = runHost(host, "--data '" + dir + c.data + "'", c.prefix);
            EXPECT_EQ(status, 1) << host;
            EXPECT_EQ(said, host + ": " + line + "\n") << host;
        }
        EXPECT_FALSE(fs::exists(dir + "/gone.db"));
        // The test's own look at the save would wait on a pipe as well.
        for (const char* beside : {"/progress.db-journal", "/real/kept.db-wal"})
            if (fs::is_fifo(dir + beside)) fs::remove(dir + beside);
        if (fs::is_regular_file(dir + "/progress.db")) {
            EXPECT_EQ(savedCoins(dir + "/progress.db"), kSavedCoins);
        }
    }
}

// The folder check asks for room for the longest flush of the save that is
// there (or of a new one), on a file system that is that small.
TEST_F(LaunchTest, AFolderWithoutRoomForAWholeFlushIsRefused) {
    const std::string dir = scratchFolder("launch-room");
    const std::string saved = scratchFolder("launch-room-save");
    struct Case {
        int kib;    // the file system's size
        bool save;  // a save of every key is there already
        bool refused;
    } cases[] = {{24, true, true}, {28, true, false}, {24, false, true}, {28, false, false}};
    Store::close();  // no connection may cross the fork
    int results[2];
    ASSERT_EQ(pipe(results), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(results[0]);
        if (unshare(CLONE_NEWNS) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) _exit(77);
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(77);
        auto everyKey = [](int value) {
            Store* s = Store::get();
            for (int i = 0; i < 40; ++i) s->setInt("NEW_DRESSED_UNLCOK_KEY_" + std::to_string(i), value);
            s->setDouble("PLOMTA_BONUS_PRE_SAVE_TIME", kSavedBonusTime);
            return s->flush();
        };
        Store::reopen(saved);
        if (!everyKey(1)) _exit(1);
        Store::close();
        for (const Case& c : cases) {
            const std::string size = "size=" + std::to_string(c.kib) + "k";
            if (mount("tmpfs", dir.c_str(), "tmpfs", 0, size.c_str()) != 0) _exit(77);
            if (c.save) fs::copy_file(saved + "/progress.db", dir + "/progress.db");
            char answer[2];
            {
                FolderLock lock;
                std::string why = claimDataFolder(dir, lock);
                answer[0] = why.empty() ? '0' : '1';
                answer[1] = why.empty() && everyKey(123456789) ? '1' : '0';
                Store::close();
            }
            if (write(results[1], answer, 2) != 2 || umount(dir.c_str()) != 0) _exit(1);
        }
        _exit(0);
    }
    close(results[1]);
    std::string answers(2 * std::size(cases), ' ');
    std::size_t got = 0;
    for (ssize_t n; got < answers.size() && (n = read(results[0], &answers[got], answers.size() - got)) > 0;)
        got += std::size_t(n);
    close(results[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "no file system of a chosen size here";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(std::to_string(cases[i].kib) + " KiB" + (cases[i].save ? ", with a save" : ""));
        EXPECT_EQ(answers[2 * i] == '1', cases[i].refused);
        // What the check lets through takes the whole flush.
        if (!cases[i].refused) { EXPECT_EQ(answers[2 * i + 1], '1'); }
    }
}

// A disk that fills during play: the last flush as the game ends fails too, and
// the host names what was lost and exits with a failure.
TEST_F(LaunchTest, ChangesThatTheDiskCannotTakeAtTheEndAreNamed) {
    const std::string dir = scratchFolder("launch-full");
    int in[2], out[2], err[2];
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(pipe(out), 0);
    ASSERT_EQ(pipe(err), 0);
    const std::string program = hostProgram("nursery-drive").string();
    pid_t drive = fork();
    ASSERT_GE(drive, 0);
    if (drive == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
        execl(program.c_str(), program.c_str(), "--data", dir.c_str(), "--scene", "map", nullptr);
        _exit(127);
    }
    for (int fd : {in[0], out[1], err[1]}) close(fd);
    FILE* to = fdopen(in[1], "w");
    FILE* from = fdopen(out[0], "r");
    auto ask = [&](const std::string& line) {
        std::fprintf(to, "%s\n", line.c_str());
        std::fflush(to);
        char buffer[1 << 16];
        std::string answer;
        while (std::fgets(buffer, sizeof buffer, from)) {
            answer += buffer;
            if (answer.back() == '\n') break;
        }
        return answer;
    };
    nlohmann::json tree = nlohmann::json::parse(ask("tree"));
    std::string tapLevelOne;
    for (const auto& n : tree["nodes"])
        if (n.value("picture", "") == "1.png" && n.value("visible", false)) {
            const auto& box = n["box"];
            tapLevelOne = "tap " + std::to_string(box[0].get<double>() + box[2].get<double>() / 2) + " " +
                          std::to_string(box[1].get<double>() + box[3].get<double>() / 2);
            break;
        }
    ASSERT_FALSE(tapLevelOne.empty());

    // From here on every write to a file fails.
    rlimit full{0, RLIM_INFINITY};
    ASSERT_EQ(prlimit(drive, RLIMIT_FSIZE, &full, nullptr), 0);
    ask(tapLevelOne);
    ask("step 600");  // the car arrives at level 1 and the map writes where it stands
    std::fclose(to);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;) said.append(buffer, std::size_t(n));
    std::fclose(from);
    close(err[0]);
    int status = 0;
    waitpid(drive, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string last = said.substr(said.rfind('\n', said.size() - 2) + 1);
    EXPECT_EQ(
        last.rfind("nursery-drive: the save " + dir + "/progress.db could not keep the last changes to ", 0),
        0u)
        << said;
    EXPECT_NE(last.find("LevelIndexCarIn"), std::string::npos) << said;
}

TEST_F(LaunchTest, ANewSurfaceKeepsTheRunningScene) {
    start();
    Scene* running = Director::get()->getRunningScene();
    h().takeEvents();
    h().loseSurface();
    h().step(1);
    EXPECT_EQ(Director::get()->getRunningScene(), running);
    for (auto& e : h().takeEvents()) EXPECT_NE(e.kind, Event::Kind::Music) << e.name;
}

// An asset folder that would fail the game later is refused at start by both
// hosts, naming what is wrong: a torn, emptied or scrambled picture, a folder
// without its list of files, an empty folder, no folder at all.
TEST_F(LaunchTest, AFolderThatCannotServeTheGameIsRefusedAtStart) {
    const std::string real = std::getenv("NURSERY_ASSETS");
    std::vector<unsigned char> play;
    {
        std::ifstream in(real + "/pt_play4.png", std::ios::binary);
        play.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_GT(play.size(), 100u);
    std::mt19937 rng(5);
    std::vector<unsigned char> noise(play.size());
    for (auto& b : noise) b = static_cast<unsigned char>(rng());
    struct Case {
        const char* what;
        std::vector<unsigned char> picture;  // what pt_play4.png holds
        bool dropList;                       // assets.json taken away
        const char* said;
    } cases[] = {
        {"cut", {play.begin(), play.begin() + 100}, false, "pt_play4.png"},
        {"empty", {}, false, "pt_play4.png"},
        {"noise", noise, false, "pt_play4.png"},
        {"no list", play, true, "assets.json"},
    };
    for (const Case& c : cases) {
        const std::string dir = scratchFolder("assets") + "/assets";
        testing_assets::damagedAssets(dir, "pt_play4.png", {c.picture.begin(), c.picture.end()});
        if (c.dropList) fs::remove(dir + "/assets.json");
        Options o;
        o.assets = dir;
        Harness h(o);
        EXPECT_FALSE(h.launch()) << c.what;
        EXPECT_NE(h.error().find(c.said), std::string::npos) << c.what << ": " << h.error();
        auto [said, status] = runHost("nursery", "--assets '" + dir + "'");
        EXPECT_NE(status, 0) << c.what;
        EXPECT_NE(said.find(c.said), std::string::npos) << c.what << ": " << said;
    }
    const std::string empty = scratchFolder("no-assets");
    const std::string file = empty + "/a-file";
    std::ofstream(file) << "not a folder";
    for (const std::string& dir : {empty, file, empty + "/none"}) {
        Options o;
        o.assets = dir;
        Harness h(o);
        EXPECT_FALSE(h.launch()) << dir;
        EXPECT_NE(runHost("nursery", "--assets '" + dir + "'").second, 0) << dir;
    }
    // The intact folder still starts.
    const std::string whole = scratchFolder("assets") + "/assets";
    testing_assets::damagedAssets(whole, "pt_play4.png", {play.begin(), play.end()});
    Options o;
    o.assets = whole;
    start(o);
}

}  // namespace
