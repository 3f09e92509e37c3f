// nursery-sweep: empties each asset file in turn and opens every screen that
// reads it, on the off-screen host, to find the pictures whose loss crashes a
// screen or stops it in its tracks. A screen must carry on without any one
// picture: what cannot be loaded is left out.
//
// Each worker has a copy of the asset folder of its own. A first pass opens
// every screen on the whole folder and notes, through inotify, which files it
// opens; a run is deterministic (seed and clock are fixed), so a screen that
// never opened a file plays the same without it, and only the screens that
// opened a file are played again with that file emptied.
#include <fcntl.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Harness.h"
#include "app/SceneTable.h"
#include "engine/app/Director.h"
#include "engine/node/Node.h"

namespace fs = std::filesystem;

namespace {

struct Settings {
    std::string assets;
    std::vector<std::string> screens, only;
    int frames = 180;
    int taps = 6;
    int jobs = 8;
    double hangSeconds = 20;
};

// One screen played with one file emptied ("" for the whole folder).
struct Run {
    std::string file, screen;
};

// Set by Ctrl-C or a termination request: the runs under way are ended and
// the copies removed.
volatile sig_atomic_t stopping = 0;

// Exit statuses of a child run.
constexpr int kPlayed = 0, kNotOpened = 10, kNoLaunch = 11;

std::vector<std::string> listedFiles(const std::string& assets) {
    std::ifstream in(fs::path(assets) / "assets.json");
    auto json = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> files;
    if (json.is_object() && json.contains("files") && json["files"].is_array())
        for (const auto& f : json["files"])
            if (f.is_string()) files.push_back(f.get<std::string>());
    return files;
}

// Watches every folder of an asset copy for files being opened.
class OpenWatch {
public:
    explicit OpenWatch(const std::string& root) : root_(root) {
        fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        add(root);
        for (const auto& e : fs::recursive_directory_iterator(root))
            if (e.is_directory()) add(e.path().string());
    }
    ~OpenWatch() {
        if (fd_ >= 0) close(fd_);
    }
    // Takes what was opened since the last call.
    void drain(std::set<std::string>& opened) {
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            ssize_t n = read(fd_, buffer, sizeof buffer);
            if (n <= 0) return;
            for (char* p = buffer; p < buffer + n;) {
                auto* e = reinterpret_cast<inotify_event*>(p);
                if (e->len && !(e->mask & IN_ISDIR)) opened.insert(folders_[e->wd] + e->name);
                p += sizeof(inotify_event) + e->len;
            }
        }
    }

private:
    void add(const std::string& dir) {
        int wd = inotify_add_watch(fd_, dir.c_str(), IN_OPEN);
        std::string rel = fs::relative(dir, root_).string();
        folders_[wd] = rel == "." ? "" : rel + "/";
    }
    int fd_ = -1;
    std::string root_;
    std::map<int, std::string> folders_;
};

// The child's part: launch on the copy, open the screen, play it for a while
// and draw it. Writes what it opened to `openedOut` when given.
[[noreturn]] void play(const Settings& s, const std::string& copy, const std::string& data, const Run& run,
                       const std::string& openedOut) {
    std::unique_ptr<OpenWatch> watch;
    if (!openedOut.empty()) watch = std::make_unique<OpenWatch>(copy);
    int status = kPlayed;
    {
        offscreen::Options o;
        o.assets = copy;
        o.data = data;
        o.checkAssets = false;  // the damage is the point
        offscreen::Harness h(o);
        if (!h.launch()) _exit(kNoLaunch);
        if (!app::openSceneByName(run.screen).empty()) _exit(kNotOpened);
        for (int played = 0; played < s.frames; played += 30) {
            h.step(30);
            h.draw(1);
        }
        // Then a finger on the buttons, one after another in drawing order,
        // as a child tries what it sees.
        for (int tap = 0; tap < s.taps && engine::Director::get()->getRunningScene(); ++tap) {
            std::vector<engine::Node*> buttons;
            for (engine::Node* n : h.nodes()) {
                engine::NodeInfo info;
                n->inspect(info);
                if (n->isVisibleOnStage() && info.enabled && *info.enabled) buttons.push_back(n);
            }
            if (buttons.empty()) break;
            h.tap(offscreen::Harness::centerOf(buttons[std::size_t(tap) % buttons.size()]));
            h.step(20);
            h.draw(1);
        }
        if (!engine::Director::get()->getRunningScene()) status = kNotOpened;
    }
    if (watch) {
        std::set<std::string> opened;
        watch->drain(opened);
        std::ofstream out(openedOut);
        for (const auto& f : opened) out << f << "\n";
    }
    std::fflush(nullptr);
    _exit(status);
}

std::string describe(int status, bool hung) {
    if (hung) return "hangs";
    if (WIFSIGNALED(status)) return std::string("crashes (") + strsignal(WTERMSIG(status)) + ")";
    if (WIFEXITED(status)) {
        switch (WEXITSTATUS(status)) {
            case kPlayed:
                return "";
            case kNotOpened:
                return "does not open";
            case kNoLaunch:
                return "does not launch";
        }
        return "exits with status " + std::to_string(WEXITSTATUS(status));
    }
    return "ends oddly";
}

// Runs children on the workers' copies, `jobs` at a time; each run's verdict
// ("" when it played) is handed to `done`.
class Pool {
public:
    Pool(const Settings& s, const fs::path& work) : s_(s), work_(work) {
        for (int i = 0; i < s.jobs; ++i) {
            fs::path copy = work / ("assets-" + std::to_string(i));
            fs::copy(s.assets, copy, fs::copy_options::recursive);
            free_.push_back(i);
        }
    }

    template <class Done>
    void run(const std::vector<Run>& runs, bool noteOpened, Done done) {
        std::size_t next = 0;
        while ((next < runs.size() && !stopping) || !busy_.empty()) {
            while (next < runs.size() && !free_.empty() && !stopping) start(runs[next++], noteOpened);
            if (stopping)
                for (auto& [child, b] : busy_) kill(child, SIGKILL);
            reap(done);
        }
    }

    std::string openedFile(int worker) const {
        return (work_ / ("opened-" + std::to_string(worker))).string();
    }

private:
    struct Busy {
        Run run;
        int worker;
        std::chrono::steady_clock::time_point started;
        bool hung = false;
    };

    std::string copyOf(int worker) const { return (work_ / ("assets-" + std::to_string(worker))).string(); }

    void start(const Run& run, bool noteOpened) {
        int worker = free_.back();
        free_.pop_back();
        const std::string copy = copyOf(worker);
        if (!run.file.empty()) {
            fs::remove(fs::path(copy) / run.file);
            std::ofstream(fs::path(copy) / run.file).close();  // emptied
        }
        const std::string data = (work_ / ("data-" + std::to_string(worker))).string();
        std::error_code ec;
        fs::remove_all(data, ec);
        fs::create_directories(data);
        std::fflush(nullptr);
        pid_t pid = fork();
        if (pid == 0) {
            // The engine's log names every picture it misses; only the verdict counts here.
            int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, 1);
            dup2(quiet, 2);
            play(s_, copy, data, run, noteOpened ? openedFile(worker) : "");
        }
        busy_[pid] = {run, worker, std::chrono::steady_clock::now()};
    }

    template <class Done>
    void reap(Done done) {
        int status = 0;
        pid_t pid = waitpid(-1, &status, WNOHANG);
        if (pid <= 0) {
            const auto now = std::chrono::steady_clock::now();
            for (auto& [child, b] : busy_)
                if (!b.hung && now - b.started > std::chrono::duration<double>(s_.hangSeconds)) {
                    b.hung = true;
                    kill(child, SIGKILL);
                }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return;
        }
        auto it = busy_.find(pid);
        if (it == busy_.end()) return;
        Busy b = it->second;
        busy_.erase(it);
        if (!b.run.file.empty())  // the copy is made whole again
            fs::copy_file(fs::path(s_.assets) / b.run.file, fs::path(copyOf(b.worker)) / b.run.file,
                          fs::copy_options::overwrite_existing);
        if (!stopping) done(b.run, b.worker, describe(status, b.hung));
        free_.push_back(b.worker);
    }

    const Settings& s_;
    fs::path work_;
    std::vector<int> free_;
    std::map<pid_t, Busy> busy_;
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Empties each asset file in turn and opens every screen that reads it."};
    Settings s;
    app.add_option("--assets", s.assets, "the baked asset folder (default: the one beside the programs)");
    app.add_option("--screen", s.screens, "screens to open (default: every screen)");
    app.add_option("--file", s.only, "files to empty (default: every listed file)");
    app.add_option("--frames", s.frames, "frames to let each screen run before the taps");
    app.add_option("--taps", s.taps, "buttons to tap, one after another");
    app.add_option("--jobs", s.jobs, "runs at once")->check(CLI::Range(1, 256));
    app.add_option("--hang", s.hangSeconds, "seconds after which a run counts as hung");
    CLI11_PARSE(app, argc, argv);

    if (s.assets.empty()) {
        std::error_code ec;
        s.assets = (fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "assets").string();
    }
    s.assets = fs::absolute(s.assets).lexically_normal().string();
    std::vector<std::string> files = s.only.empty() ? listedFiles(s.assets) : s.only;
    if (files.empty()) {
        std::fprintf(stderr, "nursery-sweep: %s lists no files (assets.json)\n", s.assets.c_str());
        return 2;
    }
    if (s.screens.empty()) s.screens = app::sceneNames();

    struct sigaction stop {};
    stop.sa_handler = [](int) { stopping = 1; };
    sigaction(SIGINT, &stop, nullptr);
    sigaction(SIGTERM, &stop, nullptr);

    char pattern[] = "/tmp/nursery-sweep-XXXXXX";
    if (!mkdtemp(pattern)) return 2;
    const fs::path work = pattern;
    const auto t0 = std::chrono::steady_clock::now();
    int faults = 0;
    {
        Pool pool(s, work);

        // The whole folder first: what each screen opens, and that it plays.
        std::vector<Run> baseline;
        for (const auto& screen : s.screens) baseline.push_back({"", screen});
        std::map<std::string, std::vector<std::string>> readers;  // file -> screens
        const std::set<std::string> wanted(files.begin(), files.end());
        pool.run(baseline, true, [&](const Run& run, int worker, const std::string& verdict) {
            if (!verdict.empty()) {
                std::printf("FAIL %s %s with every file in place\n", run.screen.c_str(), verdict.c_str());
                ++faults;
            }
            std::ifstream in(pool.openedFile(worker));
            for (std::string f; std::getline(in, f);)
                if (wanted.count(f)) readers[f].push_back(run.screen);
        });

        std::vector<Run> runs;
        for (const auto& f : files)
            for (const auto& screen : readers[f]) runs.push_back({f, screen});
        std::printf("%zu files, %zu screens; %zu runs with a file emptied\n", files.size(), s.screens.size(),
                    runs.size());
        std::fflush(stdout);

        std::map<std::string, std::vector<std::string>> found;  // file -> "screen verdict"
        pool.run(runs, false, [&](const Run& run, int, const std::string& verdict) {
            if (verdict.empty()) return;
            found[run.file].push_back(run.screen + " " + verdict);
            ++faults;
        });
        for (const auto& [file, what] : found) {
            std::printf("FAIL without %s:", file.c_str());
            for (const auto& w : what) std::printf(" [%s]", w.c_str());
            std::printf("\n");
        }
    }
    std::error_code ec;
    fs::remove_all(work, ec);
    if (stopping) return 130;
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%s: %d faults in %.1f s\n", faults ? "FAIL" : "ok", faults, secs);
    return faults ? 1 : 0;
}
