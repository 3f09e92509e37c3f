// Formats log lines and hands them to stderr and to the installed sinks.
#include "engine/platform/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace engine {
namespace {

// Both public log calls go through one writer, which formats the message, strips trailing
// newlines, prints to stderr if the switches allow, then calls a copy of the sink list. One mutex
// guards the list, the handle counter and both switches. A debug line needs both switches on to
// reach stderr, but the sinks get it regardless.
struct Sinks {
    std::mutex mutex;
    std::vector<std::pair<int, LogSink>> list;
    int next = 1;
    bool toStderr = true;
    bool debugToStderr = debugWanted(std::getenv("NURSERY_DEBUG"));
};

Sinks& sinks() {
    static Sinks* s = new Sinks;  // lives past static destruction: threads may still log
    return *s;
}

void write(bool debug, const char* fmt, va_list args) {
    char small[512];
    va_list again;
    // The first vsnprintf uses up args, so a second pass over a long line needs this copy, taken
    // beforehand.
    va_copy(again, args);
    int n = std::vsnprintf(small, sizeof small, fmt, args);
    std::string line;
    // The result excludes the terminator: 511 fits, 512 does not. For 512 the string grows to 513
    // bytes for the second pass, then shrinks to 512 to drop the terminator.
    if (n >= int(sizeof small)) {
        line.resize(std::size_t(n) + 1);
        std::vsnprintf(line.data(), line.size(), fmt, again);
        line.resize(std::size_t(n));
    } else if (n > 0) {
        line.assign(small, std::size_t(n));
    }
    va_end(again);
    while (!line.empty() && line.back() == '\n') line.pop_back();

    Sinks& s = sinks();
    std::vector<LogSink> targets;
    {
        std::lock_guard lock(s.mutex);
        if (s.toStderr && (!debug || s.debugToStderr)) std::fprintf(stderr, "%s\n", line.c_str());
        // A sink that another thread removes after this copy can still receive this one line.
        for (auto& [id, sink] : s.list) targets.push_back(sink);
    }
    // Called outside the lock so that a sink may log or remove itself.
    for (auto& sink : targets) sink(line);
}

}  // namespace

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    write(false, fmt, args);
    va_end(args);
}

void debugLog(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    write(true, fmt, args);
    va_end(args);
}

int addLogSink(LogSink sink) {
    Sinks& s = sinks();
    std::lock_guard lock(s.mutex);
    // Handles count up and are not reused after a removal, so an old handle cannot remove a newer
    // sink.
    int id = s.next++;
    s.list.emplace_back(id, std::move(sink));
    return id;
}

void removeLogSink(int handle) {
    Sinks& s = sinks();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.list, [handle](const auto& e) { return e.first == handle; });
}

void setLogToStderr(bool on) {
    Sinks& s = sinks();
    std::lock_guard lock(s.mutex);
    s.toStderr = on;
}

void setDebugToStderr(bool on) {
    Sinks& s = sinks();
    std::lock_guard lock(s.mutex);
    s.debugToStderr = on;
}

// Just the exact text "0" counts as off; "00" or "no" turns debug lines on.
bool debugWanted(const char* value) { return value && *value && std::strcmp(value, "0") != 0; }

}  // namespace engine
