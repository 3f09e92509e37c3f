// The engine's log: printf-style lines, to stderr unless a host or a test routes
// them elsewhere (the driver turns each line into an event).
#pragma once

#include <functional>
#include <string>

namespace engine {

void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

using LogSink = std::function<void(const std::string& line)>;

// Every sink gets every line, without its trailing newline. Returns a handle for
// removeLogSink.
int addLogSink(LogSink sink);
void removeLogSink(int handle);
// Stderr is on by default.
void setLogToStderr(bool on);

}  // namespace engine
