// The chaining and the pad are ours; each block goes through the crypto
// library's AES-256 as a single block.
#include "support/Cipher.h"

#include <openssl/evp.h>

#include <cstring>
#include <memory>

extern "C" void xOR16(unsigned char* a, const unsigned char* b) {
    for (int i = 0; i < 16; ++i) a[i] ^= b[i];
}

namespace KXSupports {

namespace {

constexpr std::size_t kBlock = 16;

struct CipherDeleter {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter>;

// One AES-256 context for single blocks, without the library's own padding.
CipherContext blockCipher(const char* key, bool encrypting) {
    unsigned char fullKey[32] = {};
    if (key) std::memcpy(fullKey, key, strnlen(key, sizeof fullKey));
    CipherContext c(EVP_CIPHER_CTX_new());
    if (!c || !EVP_CipherInit_ex(c.get(), EVP_aes_256_ecb(), nullptr, fullKey, nullptr, encrypting ? 1 : 0))
        return nullptr;
    EVP_CIPHER_CTX_set_padding(c.get(), 0);
    return c;
}

bool runBlock(EVP_CIPHER_CTX* c, const unsigned char* in, unsigned char* out) {
    int n = 0;
    return EVP_CipherUpdate(c, out, &n, in, int(kBlock)) && n == int(kBlock);
}

}  // namespace

std::string KXAES::encrypt(const std::string& plain, const char* key, const unsigned char* iv) {
    CipherContext c = blockCipher(key, true);
    if (!c || !iv) return "";
    std::string padded = plain;
    const std::size_t pad = kBlock - plain.size() % kBlock;
    padded.append(pad - 1, '\0');
    padded += char(pad);

    unsigned char chain[kBlock];
    std::memcpy(chain, iv, kBlock);
    std::string out;
    for (std::size_t i = 0; i < padded.size(); i += kBlock) {
        unsigned char block[kBlock];
        std::memcpy(block, padded.data() + i, kBlock);
        xOR16(block, chain);
        if (!runBlock(c.get(), block, chain)) return "";
        out.append(reinterpret_cast<const char*>(chain), kBlock);
    }
    return out;
}

std::string KXAES::decrypt(const std::string& cipher, const char* key, const unsigned char* iv) {
    if (cipher.empty() || cipher.size() % kBlock != 0) return "";
    CipherContext c = blockCipher(key, false);
    if (!c || !iv) return "";
    unsigned char chain[kBlock];
    std::memcpy(chain, iv, kBlock);
    std::string out;
    for (std::size_t i = 0; i < cipher.size(); i += kBlock) {
        const auto* in = reinterpret_cast<const unsigned char*>(cipher.data() + i);
        unsigned char block[kBlock];
        if (!runBlock(c.get(), in, block)) return "";
        xOR16(block, chain);
        std::memcpy(chain, in, kBlock);
        if (i + kBlock < cipher.size()) {
            out.append(reinterpret_cast<const char*>(block), kBlock);
        } else if (const unsigned pad = block[kBlock - 1]; pad < kBlock) {
            out.append(reinterpret_cast<const char*>(block), kBlock - pad);
        }
    }
    return out;
}

}  // namespace KXSupports
