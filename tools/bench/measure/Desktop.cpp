// The figures of the desktop host, measured from outside as a player's desktop
// would see them: how long it takes to show its first frame beside a bare GL
// window, and what it does while minimised. Without a display both run on a
// virtual X server of their own; minimising there needs a window manager, and
// a run in which none came up cannot say what minimising does.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "Figures.h"

// Times the desktop host by starting it and its helper tools as child processes, and judges them
// only by exit status, piped output and the CPU counters under /proc. measureDesktop finds or
// starts a display, takes the start-up figure, then brings up a window manager where the display
// is its own and takes the minimised figure. Children find the display through the DISPLAY
// variable of this process, which spawn hands on with environ, so the display must be up before
// any windowed program is started. Failures of start-up travel through the error string, while a
// failed minimised run is told in the text of its own row.
extern char** environ;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace measure {
namespace {

// Held against the host's median minus the bare window's, not the host's whole time. The goal text
// in startUp repeats the number and has to change with it.
constexpr double kStartBudgetS = 0.25;
constexpr double kIdleCpuShare = 0.01;  // "next to no CPU": under 1% of one core
// Time for the window to get past its opening work before CPU use is sampled.
constexpr auto kShownTime = std::chrono::milliseconds(1500);
// Printed in whole seconds by minimised, so a fraction of a second here would be cut from the
// text.
constexpr auto kMinimisedTime = std::chrono::seconds(3);
constexpr int kAnswerTimeoutMs = 5000;

// A pid of -1 means there is nothing to signal or reap. Whoever holds a Child reaps it and closes
// its pipe, through stop or by hand, as there is no destructor.
struct Child {
    pid_t pid = -1;
    int out = -1;  // its standard output, when asked for
};

// Starts a program found through PATH. With pipeOut its standard output comes back in Child::out.
// With quiet its stderr is dropped, and its stdout too unless that is piped.
std::optional<Child> spawn(const std::vector<std::string>& args, bool pipeOut, bool quiet = false) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int fds[2] = {-1, -1};
    if (pipeOut) {
        if (pipe(fds) != 0) return std::nullopt;
        // The actions run in the child in this order: the write end must become stdout before the
        // original descriptors are closed.
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
    }
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (!pipeOut) posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    Child c;
    int rc = posix_spawnp(&c.pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (pipeOut) {
        // The parent gives up its write end, else a reader would never see the end of the output
        // after the child is gone.
        close(fds[1]);
        c.out = fds[0];
    }
    if (rc != 0) {
        if (c.out >= 0) close(c.out);
        return std::nullopt;
    }
    return c;
}

// Blocks until the child ends and folds both kinds of ending into one number, as shells do: exit 3
// gives 3, death by SIGKILL (9) gives 137. Zero therefore means a normal, successful end.
int waitFor(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Asks with SIGTERM, polls 40 times 50 ms apart, about 2 seconds, and then uses SIGKILL, which
// can't be caught, so the last waitpid returns. The fields go back to -1, which makes a second
// call do nothing.
void stop(Child& c) {
    if (c.pid <= 0) return;
    kill(c.pid, SIGTERM);
    for (int i = 0; i < 40; ++i) {
        if (waitpid(c.pid, nullptr, WNOHANG) == c.pid) {
            c.pid = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (c.pid > 0) {
        kill(c.pid, SIGKILL);
        waitpid(c.pid, nullptr, 0);
        c.pid = -1;
    }
    if (c.out >= 0) close(c.out);
    c.out = -1;
}

// One line of a child's output, without its newline; nothing after the timeout.
std::optional<std::string> readLine(int fd, int timeoutMs) {
    std::string line;
    // One deadline covers the whole line, so a child that trickles out characters can't stretch
    // the wait.
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int left =
            int(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
        pollfd p{fd, POLLIN, 0};
        if (left <= 0 || poll(&p, 1, left) <= 0) return std::nullopt;
        char ch;
        // Reading a byte at a time leaves whatever follows the newline in the pipe. minimised
        // relies on this, as it takes two lines from one pipe in separate calls. An end of output
        // before the newline gives nothing, and the partial line is dropped.
        if (read(fd, &ch, 1) != 1) return std::nullopt;
        if (ch == '\n') return line;
        line += ch;
    }
}

// What a command prints, first line only; "" when it fails.
std::string outputOf(const std::vector<std::string>& args) {
    std::optional<Child> c = spawn(args, true, true);
    if (!c) return "";
    std::optional<std::string> line = readLine(c->out, 20000);
    // Closed before the wait, so a child with more to print meets a broken pipe instead of
    // blocking on a full one.
    close(c->out);
    waitFor(c->pid);
    return line.value_or("");
}

bool run(const std::vector<std::string>& args) {
    std::optional<Child> c = spawn(args, false, true);
    return c && waitFor(c->pid) == 0;
}

// Seconds of CPU that a process has used so far, all its threads together.
double cpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The second field is the command name in parentheses, and may itself hold spaces or
    // parentheses. Only the last ')' surely ends it, and the state, field 3, starts two characters
    // on.
    std::size_t close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string skip;
    for (int i = 3; i < 14; ++i) fields >> skip;  // state .. cmajflt
    double user = 0, system = 0;
    fields >> user >> system;
    // The counters, fields 14 and 15, are in clock ticks: at 100 ticks a second, 150 user and 50
    // system make 2.0 seconds.
    return (user + system) / double(sysconf(_SC_CLK_TCK));
}

// Seconds from starting a program to its end.
double timeToExit(const std::vector<std::string>& args, std::string& error) {
    // The clock starts before the spawn, so creating the process counts as start-up too.
    auto t0 = Clock::now();
    std::optional<Child> c = spawn(args, false, true);
    if (!c) {
        error = "cannot start " + args[0];
        return 0;
    }
    int status = waitFor(c->pid);
    double s = std::chrono::duration<double>(Clock::now() - t0).count();
    if (status != 0) error = args[0] + " ended with status " + std::to_string(status);
    return s;
}

// A virtual X server for this run when there is no display.
class VirtualDisplay {
public:
    bool start(std::string& error) {
        // An empty DISPLAY counts as none. With a real one nothing is started and ours_ stays
        // false.
        if (const char* d = std::getenv("DISPLAY"); d && *d) return true;
        int fds[2];
        if (pipe(fds) != 0) return false;
        // With -displayfd the server picks a free display number itself and writes it to this
        // descriptor once it accepts clients, so the line read below is both the number and the
        // sign of readiness.
        std::vector<std::string> args = {
            "Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        int rc = posix_spawnp(&server_.pid, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // Without this, a server that died early would cost the full 10 seconds instead of an end
        // of file at once.
        close(fds[1]);
        std::optional<std::string> number = rc == 0 ? readLine(fds[0], 10000) : std::nullopt;
        close(fds[0]);
        if (!number) {
            error = "no display, and Xvfb could not be started";
            stop(server_);
            return false;
        }
        setenv("DISPLAY", (":" + *number).c_str(), 1);
        ours_ = true;
        return true;
    }

    // A small window manager, so that minimising means what it means on a desktop.
    // Answers "" when one runs, else what its own last words were.
    std::string startWindowManager(const fs::path& folder) {
        if (!ours_) return "";  // a real desktop has its own
        // The virtual server has no font files, only its built-in "fixed", and
        // that covers the character set of the C locale alone.
        fs::path rc = folder / "twmrc";
        std::ofstream(rc) << "RandomPlacement\nUsePPosition \"on\"\nNoTitle\nTitleFont \"fixed\"\n"
                             "ResizeFont \"fixed\"\nMenuFont \"fixed\"\nIconFont \"fixed\"\n"
                             "IconManagerFont \"fixed\"\n";
        fs::path said = folder / "twm.log";
        // exec puts twm in the shell's place, so wm_.pid is twm itself and stop reaches it. The
        // paths go in as $0 and $1 and need no quoting. The shell's own redirection replaces the
        // /dev/null that quiet set for stderr.
        std::optional<Child> wm = spawn(
            {"sh", "-c", "LC_ALL=C exec twm -f \"$0\" 2>\"$1\"", rc.string(), said.string()}, false, true);
        if (!wm) return "twm could not be started";
        wm_ = *wm;
        // An early death can only be seen after a moment. As sh itself does start, a missing twm
        // shows up here, as status 127.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        int status = 0;
        if (waitpid(wm_.pid, &status, WNOHANG) == wm_.pid) {
            // Already reaped by the waitpid above, so the destructor must not signal this pid,
            // which may since belong to another process.
            wm_.pid = -1;
            std::ifstream log(said);
            std::string line, last;
            while (std::getline(log, line))
                if (!line.empty()) last = line;
            const std::string how = WIFSIGNALED(status)
                                        ? "by signal " + std::to_string(WTERMSIG(status))
                                        : "with status " + std::to_string(WEXITSTATUS(status));
            return "twm ended at once " + how + (last.empty() ? "" : ": " + last);
        }
        return "";
    }

    // The window manager is a client of the server and goes first. DISPLAY is cleared because it
    // would name a server that is gone.
    ~VirtualDisplay() {
        stop(wm_);
        stop(server_);
        if (ours_) unsetenv("DISPLAY");
    }

private:
    Child server_, wm_;
    bool ours_ = false;
};

// Bare window and host take turns, so a drift in the machine's load touches both medians alike.
// Medians of 0.120 s and 0.310 s give 0.190 s more, within the budget.
Figure startUp(const std::string& bin, const fs::path& data, int starts, std::string& error) {
    std::vector<double> bare, host;
    for (int i = 0; i < starts && error.empty(); ++i) {
        bare.push_back(timeToExit({bin + "/nursery-bare-window"}, error));
        host.push_back(timeToExit(
            {bin + "/nursery", "--size", "480x800", "--data", data.string(), "--first-frame-only"}, error));
    }
    if (!error.empty()) return {};
    double b = median(bare), h = median(host);
    return {"start of the desktop host to the first title frame",
            fixed(h, 3) + " s, " + fixed(h - b, 3) + " s more (median of " + std::to_string(starts) + ")",
            "a bare GL window " + fixed(b, 3) + " s", "at most 0.25 s more", h - b <= kStartBudgetS};
}

// Compares the host's frame counter and CPU time across a spell of being minimised. The row starts
// as not reached, so each early return needs only to say why.
Figure minimised(const std::string& bin, const fs::path& data, const std::string& noWindowManager) {
    Figure f{"desktop host while minimised", "", "", "no frames, and next to no CPU", false};
    if (!noWindowManager.empty()) {
        f.measured =
            "not measured: no window manager came up to minimise the window (" + noWindowManager + ")";
        return f;
    }
    std::optional<Child> host =
        spawn({bin + "/nursery", "--size", "480x800", "--data", data.string(), "--count-frames"}, true, true);
    if (!host) {
        f.measured = "the host did not start";
        return f;
    }
    std::string window = outputOf(
        {"timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Little Nursery$"});
    if (window.empty()) {
        f.measured = "the host's window never showed";
        stop(*host);
        return f;
    }
    std::this_thread::sleep_for(kShownTime);
    double shown0 = cpuSeconds(host->pid);
    auto s0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    // Divided by the time that really passed, as a sleep may overrun.
    double shownShare =
        (cpuSeconds(host->pid) - shown0) / std::chrono::duration<double>(Clock::now() - s0).count();

    run({"xdotool", "windowminimize", window});
    // Waiting for the host's own word that it paused keeps the work of minimising out of the CPU
    // share sampled next.
    std::optional<std::string> paused = readLine(host->out, kAnswerTimeoutMs);
    double cpu0 = cpuSeconds(host->pid);
    auto t0 = Clock::now();
    std::this_thread::sleep_for(kMinimisedTime);
    double share = (cpuSeconds(host->pid) - cpu0) / std::chrono::duration<double>(Clock::now() - t0).count();
    run({"xdotool", "windowmap", window});
    std::optional<std::string> resumed = readLine(host->out, kAnswerTimeoutMs);
    // Stopped before the answers are parsed, so the returns below leave no process behind.
    stop(*host);

    f.floor = "shown: " + fixed(100 * shownShare, 1) + "% of a core";
    unsigned long long before = 0, after = 0;
    if (!paused || std::sscanf(paused->c_str(), "pause %llu", &before) != 1) {
        f.measured = "the host never paused";
        return f;
    }
    if (!resumed || std::sscanf(resumed->c_str(), "resume %llu", &after) != 1) {
        f.measured = "the host never resumed";
        return f;
    }
    f.measured = std::to_string(after - before) + " frames in " +
                 std::to_string(std::chrono::duration_cast<std::chrono::seconds>(kMinimisedTime).count()) +
                 " s, " + fixed(100 * share, 2) + "% of a core";
    // "pause 412" then "resume 412" is 0 frames, and 0.02 s of CPU over 3 s is 0.67%: reached. A
    // single frame drawn in between fails it.
    f.reached = after == before && share < kIdleCpuShare;
    return f;
}

}  // namespace

std::vector<Figure> measureDesktop(const std::string& bin, int starts, std::string& error) {
    // Declared first so that it outlives every child that draws on it, and is torn down on each
    // return.
    VirtualDisplay display;
    if (!display.start(error)) return {};
    // mkdtemp writes the chosen name over the X's, hence an array and not a pointer to a literal.
    char pattern[] = "/tmp/nursery-measure-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) {
        error = "no temporary folder";
        return {};
    }
    fs::path folder = made;
    std::vector<Figure> rows;
    Figure start = startUp(bin, folder / "data", starts, error);
    if (error.empty()) {
        rows.push_back(start);
        // Only now, so on a virtual display the start-up figure is taken with no window manager
        // running.
        const std::string noWindowManager = display.startWindowManager(folder);
        rows.push_back(minimised(bin, folder / "data", noWindowManager));
    }
    std::error_code ec;
    // With an error code, a folder that can't be removed doesn't throw away the figures.
    fs::remove_all(folder, ec);
    return rows;
}

}  // namespace measure
