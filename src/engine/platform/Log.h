// TEMPORARY stand-in until the platform log lands.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace engine {

inline void log(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::vfprintf(stderr, fmt, ap);
    va_end(ap);
    std::fputc('\n', stderr);
}

}  // namespace engine
