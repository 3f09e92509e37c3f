// A disk that fills up part way through a write: a file size limit, with the
// signal that would end the writer ignored, so that writes past the room given
// fail as they do on a full disk.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testroom {

// While it lives, no file that this process or a program it starts writes
// grows past the room given.
class Room {
public:
    explicit Room(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &was_);
        signal_ = signal(SIGXFSZ, SIG_IGN);
        const rlimit room{bytes, was_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &room);
    }
    ~Room() {
        setrlimit(RLIMIT_FSIZE, &was_);
        signal(SIGXFSZ, signal_);
    }
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;

private:
    rlimit was_{};
    sighandler_t signal_ = SIG_DFL;
};

// Whether write() answered true with room for that many bytes. It runs in a
// child process, so that nothing else the test writes meets the limit.
template <class Write>
bool writesWithRoomFor(rlim_t bytes, Write write) {
    const pid_t child = fork();
    if (child == 0) {
        Room room(bytes);
        _exit(write() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace testroom
