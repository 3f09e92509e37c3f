// Runs the external tools of the sound pipeline, and reads and writes files whole.
#include "Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

// Starts a tool with its output going into a pipe, gathers that text until the pipe closes, and
// turns the exit status into an empty string or a message. Files are written under a ".part" name
// first and renamed by moveIntoPlace, so the target never holds half a text.
extern char** environ;

namespace bake {

std::string run(const std::vector<std::string>& argv, std::string* output) {
    int pipeFds[2];
    // Close-on-exec keeps the pipe's own descriptors out of started programs; the copies made as 1
    // and 2 stay open. A stray write end in another child would hold up the read loop.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return "cannot make a pipe";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A tool that asks for input gets end of file instead of waiting.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process holds the write end, the read below would never see end of file.
    close(pipeFds[1]);
    std::string text;
    char buf[4096];
    // The pipe is emptied before waitpid, since a tool with more output than the pipe holds would
    // block and never exit.
    for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;) text.append(buf, n);
    close(pipeFds[0]);
    // After a failed start there is no child to wait for.
    if (rc != 0) return "cannot start " + argv[0];
    int status = 0;
    waitpid(pid, &status, 0);
    if (output) *output = text;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
    std::string line;
    for (const auto& a : argv) line += a + " ";
    return line + "failed:\n" + text;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string moveIntoPlace(const std::filesystem::path& part, const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::rename(part, path, ec);
    if (!ec) return "";
    // A second code keeps the rename's reason in ec for the message.
    std::error_code ignored;
    std::filesystem::remove(part, ignored);
    return "cannot write " + path.string() + ": " + ec.message();
}

bool writeFileAtomic(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path part = path.string() + ".part";
    std::FILE* f = std::fopen(part.c_str(), "wb");
    if (!f) return false;
    const bool written = text.empty() || std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // A full disk often shows only at the close, when the last buffer goes out.
    if (std::fclose(f) == 0 && written) return moveIntoPlace(part, path).empty();
    std::error_code ignored;
    std::filesystem::remove(part, ignored);
    return false;
}

}  // namespace bake
