// The string cipher: AES-256 in CBC mode over whole 16-byte blocks, padded
// with zero bytes and a last byte that counts the pad. The key and the
// chaining value always come from the caller.
#pragma once

#include <string>

extern "C" void xOR16(unsigned char* a, const unsigned char* b);

namespace KXSupports {

class KXAES {
public:
    // key: its first 32 bytes, zero-filled; iv: 16 bytes.
    static std::string encrypt(const std::string& plain, const char* key, const unsigned char* iv);
    // "" for a text that is not whole blocks.
    static std::string decrypt(const std::string& cipher, const char* key, const unsigned char* iv);
};

}  // namespace KXSupports
