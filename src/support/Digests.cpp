// MD5 through the crypto library, SHA-1 of our own, Base64 with either
// alphabet, and percent-encoding through the transfer library.
#include "support/Digests.h"

#include <curl/curl.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace KXSupports {

namespace {

const std::string kStandardAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
const std::string kWebSafeAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr char kPad = '=';

std::uint32_t rotl(std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

}  // namespace

std::string KXMd5::digestOfString(const char* text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!text || !EVP_Digest(text, std::strlen(text), digest, &length, EVP_md5(), nullptr)) return "";
    std::string hex;
    char two[3];
    for (unsigned i = 0; i < length; ++i) {
        std::snprintf(two, sizeof two, "%02x", digest[i]);
        hex += two;
    }
    return hex;
}

void SHA1::Reset() {
    h_[0] = 0x67452301;
    h_[1] = 0xEFCDAB89;
    h_[2] = 0x98BADCFE;
    h_[3] = 0x10325476;
    h_[4] = 0xC3D2E1F0;
    lengthLow_ = lengthHigh_ = 0;
    blockIndex_ = 0;
    computed_ = corrupted_ = false;
}

void SHA1::Input(const unsigned char* bytes, unsigned length) {
    if (!bytes || length == 0) return;
    if (computed_ || corrupted_) {
        corrupted_ = true;
        return;
    }
    while (length-- && !corrupted_) {
        block_[blockIndex_++] = *bytes++;
        lengthLow_ += 8;
        if (lengthLow_ == 0 && ++lengthHigh_ == 0) corrupted_ = true;  // 2^64 bits
        if (blockIndex_ == 64) processBlock();
    }
}

void SHA1::Input(const char* bytes, unsigned length) {
    Input(reinterpret_cast<const unsigned char*>(bytes), length);
}
void SHA1::Input(unsigned char byte) { Input(&byte, 1); }
void SHA1::Input(char byte) { Input(reinterpret_cast<const unsigned char*>(&byte), 1); }

SHA1& SHA1::operator<<(const char* text) {
    if (text) Input(text, unsigned(std::strlen(text)));
    return *this;
}
SHA1& SHA1::operator<<(const unsigned char* text) { return *this << reinterpret_cast<const char*>(text); }
SHA1& SHA1::operator<<(char byte) {
    Input(byte);
    return *this;
}
SHA1& SHA1::operator<<(unsigned char byte) {
    Input(byte);
    return *this;
}

bool SHA1::Result(unsigned* digest) {
    if (corrupted_) return false;
    if (!computed_) {
        padMessage();
        computed_ = true;
    }
    for (int i = 0; i < 5; ++i) digest[i] = h_[i];
    return true;
}

void SHA1::processBlock() {
    std::uint32_t w[80];
    for (int t = 0; t < 16; ++t)
        w[t] = std::uint32_t(block_[t * 4]) << 24 | std::uint32_t(block_[t * 4 + 1]) << 16 |
               std::uint32_t(block_[t * 4 + 2]) << 8 | std::uint32_t(block_[t * 4 + 3]);
    for (int t = 16; t < 80; ++t) w[t] = rotl(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
    std::uint32_t a = h_[0], b = h_[1], c = h_[2], d = h_[3], e = h_[4];
    for (int t = 0; t < 80; ++t) {
        std::uint32_t f, k;
        if (t < 20) {
            f = (b & c) | (~b & d);
            k = 0x5A827999;
        } else if (t < 40) {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1;
        } else if (t < 60) {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDC;
        } else {
            f = b ^ c ^ d;
            k = 0xCA62C1D6;
        }
        std::uint32_t temp = rotl(a, 5) + f + e + w[t] + k;
        e = d;
        d = c;
        c = rotl(b, 30);
        b = a;
        a = temp;
    }
    h_[0] += a;
    h_[1] += b;
    h_[2] += c;
    h_[3] += d;
    h_[4] += e;
    blockIndex_ = 0;
}

void SHA1::padMessage() {
    block_[blockIndex_++] = 0x80;
    if (blockIndex_ > 56) {
        while (blockIndex_ < 64) block_[blockIndex_++] = 0;
        processBlock();
    }
    while (blockIndex_ < 56) block_[blockIndex_++] = 0;
    for (int i = 0; i < 4; ++i) block_[56 + i] = (unsigned char)(lengthHigh_ >> (24 - 8 * i));
    for (int i = 0; i < 4; ++i) block_[60 + i] = (unsigned char)(lengthLow_ >> (24 - 8 * i));
    processBlock();
}

std::string KXBase64::base64Encode(const std::string& data) { return encode(data, kStandardAlphabet); }
std::string KXBase64::base64EncodeWebSafe(const std::string& data) { return encode(data, kWebSafeAlphabet); }
std::string KXBase64::base64Decode(const std::string& text) { return decode(text, kStandardAlphabet); }
std::string KXBase64::base64DecodeWebSafe(const std::string& text) { return decode(text, kWebSafeAlphabet); }

std::string KXBase64::encode(const std::string& data, const std::string& alphabet) {
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < data.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, data.size() - i);
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 3; ++j)
            group = group << 8 | (j < n ? static_cast<unsigned char>(data[i + j]) : 0u);
        for (std::size_t j = 0; j < 4; ++j) out += j <= n ? alphabet[(group >> (18 - 6 * j)) & 63] : kPad;
    }
    return out;
}

std::string KXBase64::decode(const std::string& text, const std::string& alphabet) {
    std::string out;
    std::uint32_t group = 0;
    int count = 0;
    for (char c : text) {
        const std::size_t index = c == kPad ? std::string::npos : alphabet.find(c);
        if (index == std::string::npos || c == '\0') break;
        group = group << 6 | std::uint32_t(index);
        if (++count == 4) {
            out += char(group >> 16);
            out += char(group >> 8);
            out += char(group);
            group = 0;
            count = 0;
        }
    }
    if (count == 2) out += char(group >> 4);
    if (count == 3) {
        out += char(group >> 10);
        out += char(group >> 2);
    }
    return out;
}

std::string KXUrlEncoding::encoding(const std::string& text) {
    char* escaped = curl_easy_escape(nullptr, text.data(), int(text.size()));
    if (!escaped) return "";
    std::string out = escaped;
    curl_free(escaped);
    return out;
}

std::string KXUrlEncoding::decoding(const std::string& text) {
    int length = 0;
    char* plain = curl_easy_unescape(nullptr, text.data(), int(text.size()), &length);
    if (!plain) return "";
    std::string out(plain, std::strlen(plain));
    curl_free(plain);
    return out;
}

}  // namespace KXSupports
