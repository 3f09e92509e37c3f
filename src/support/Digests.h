// Digests and text encodings: the MD5 of a text (the file cache's names), a
// SHA-1 digest object, Base64 with the standard and the URL-safe alphabet, and
// percent-encoding (form fields).
#pragma once

#include <cstdint>
#include <string>

namespace KXSupports {

class KXMd5 {
public:
    // 32 lower-case hexadecimal digits of the text's bytes.
    static std::string digestOfString(const char* text);
};

class SHA1 {
public:
    SHA1() { Reset(); }
    virtual ~SHA1() = default;

    void Reset();
    void Input(const unsigned char* bytes, unsigned length);
    void Input(const char* bytes, unsigned length);
    void Input(unsigned char byte);
    void Input(char byte);
    SHA1& operator<<(const char* text);
    SHA1& operator<<(const unsigned char* text);
    SHA1& operator<<(char byte);
    SHA1& operator<<(unsigned char byte);
    // The five digest words, first word first; false when the message is corrupted.
    bool Result(unsigned* digest);

private:
    void processBlock();
    void padMessage();

    std::uint32_t h_[5];
    std::uint32_t lengthLow_, lengthHigh_;
    unsigned char block_[64];
    int blockIndex_;
    bool computed_, corrupted_;
};

class KXBase64 {
public:
    static std::string base64Encode(const std::string& data);
    static std::string base64EncodeWebSafe(const std::string& data);
    static std::string base64Decode(const std::string& text);
    static std::string base64DecodeWebSafe(const std::string& text);

private:
    static std::string encode(const std::string& data, const std::string& alphabet);
    static std::string decode(const std::string& text, const std::string& alphabet);
};

class KXUrlEncoding {
public:
    static std::string encoding(const std::string& text);
    // Ends at the first zero byte that the decoding yields.
    static std::string decoding(const std::string& text);
};

}  // namespace KXSupports
