// The engine's log: printf-style lines, to stderr unless a host or a test routes
// them elsewhere (the driver turns each line into an event).
#pragma once

#include <functional>
#include <string>

namespace engine {

// Faults and notices that a player or a developer should see: a missing picture,
// a damaged save, a sound device that cannot be opened.
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// The game's debug lines. A phone keeps them at debug level; on the desktop they
// reach stderr only when NURSERY_DEBUG is set (to anything but "" or "0"). The
// sinks get them always.
void debugLog(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

using LogSink = std::function<void(const std::string& line)>;

// Every sink gets every line, without its trailing newline. Returns a handle for
// removeLogSink.
int addLogSink(LogSink sink);
void removeLogSink(int handle);
// Stderr is on by default.
void setLogToStderr(bool on);
// Whether debug lines reach stderr; by default what NURSERY_DEBUG says.
void setDebugToStderr(bool on);
bool debugWanted(const char* value);

}  // namespace engine
