// A stable 64-bit text digest (FNV-1a) for telling whether an output's inputs changed.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace bake {

class Digest {
public:
    Digest& add(std::string_view text) {
        for (unsigned char c : text) {
            value_ ^= c;
            value_ *= 0x100000001b3ull;
        }
        // A separator, so that ("ab", "c") and ("a", "bc") differ.
        value_ ^= 0xff;
        value_ *= 0x100000001b3ull;
        return *this;
    }
    std::string hex() const {
        char buf[17];
        std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(value_));
        return buf;
    }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

}  // namespace bake
