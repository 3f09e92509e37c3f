// The digests, encodings and the string cipher against the published vectors,
// and the helpers' rules on the cases where they are easy to get wrong.
#include "support/Digests.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/Cipher.h"
#include "support/Utility.h"

using namespace KXSupports;

namespace {

// Each pair of digits becomes one byte, so "603d" gives 0x60 and 0x3d. The bound i + 1 < size
// leaves out a lone last digit, and an empty text gives an empty result. std::stoi throws on a
// pair that does not begin with a number.
std::string unhex(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

// The loop takes each byte as unsigned, so a byte of 0x80 or more gives indexes from 0 to 15: 0xfb
// becomes digits[15] and digits[11], "fb". With a signed char the shift could give a negative
// index.
std::string hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// The message goes into one running hash repeat times, so a long input is fed in many calls
// without being built in memory.
std::string sha1Hex(const std::string& message, int repeat = 1) {
    SHA1 sha;
    for (int i = 0; i < repeat; ++i) sha.Input(message.data(), unsigned(message.size()));
    unsigned words[5];
    // EXPECT and not ASSERT: GoogleTest's fatal checks return without a value, which a function
    // returning a string cannot do.
    EXPECT_TRUE(sha.Result(words));
    char text[41];
    // Word i goes to offset i * 8 as eight digits, leading zeros kept. The size 9 has room for the
    // closing zero, which the next word overwrites; the last one lands in text[40], hence 41
    // characters.
    for (int i = 0; i < 5; ++i) std::snprintf(text + i * 8, 9, "%08x", words[i]);
    return text;
}

}  // namespace

TEST(SupportDigests, Md5MatchesTheRfcSuite) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (auto& [text, digest] : cases) EXPECT_EQ(KXMd5::digestOfString(text), digest) << text;
}

TEST(SupportDigests, Sha1MatchesTheStandardsVectors) {
    EXPECT_EQ(sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    // 56 bytes: the length no longer fits the first padded block.
    EXPECT_EQ(sha1Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    // One million letters in a thousand calls. 1000 is 15 blocks of 64 bytes and 40 bytes over, so
    // calls end inside a block and the rest must carry over to the next.
    EXPECT_EQ(sha1Hex(std::string(1000, 'a'), 1000), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}

TEST(SupportDigests, Sha1RefusesInputAfterItsResult) {
    SHA1 sha;
    sha << "abc";
    unsigned first[5], again[5];
    ASSERT_TRUE(sha.Result(first));
    // Asking twice must give the same digest: the padding may be added once and no more.
    ASSERT_TRUE(sha.Result(again));
    EXPECT_EQ(0, std::memcmp(first, again, sizeof first));
    // One byte after the result spoils the hash, and Result says so until Reset. The three letters
    // that follow in two pieces, a text and a single character, must then hash as "abc" did.
    sha << 'd';
    EXPECT_FALSE(sha.Result(again));
    sha.Reset();
    sha << "ab" << 'c';
    ASSERT_TRUE(sha.Result(again));
    EXPECT_EQ(0, std::memcmp(first, again, sizeof first));
}

TEST(SupportDigests, Base64MatchesTheRfcVectorsBothWays) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (auto& [plain, encoded] : cases) {
        EXPECT_EQ(KXBase64::base64Encode(plain), encoded);
        EXPECT_EQ(KXBase64::base64Decode(encoded), plain);
    }
    // The bits of fb ff fall into the groups 62, 63 and 60. The first two are the places where the
    // two alphabets differ: + and / in the one, - and _ in the other.
    const std::string bytes = "\xfb\xff";
    EXPECT_EQ(KXBase64::base64Encode(bytes), "+/8=");
    EXPECT_EQ(KXBase64::base64EncodeWebSafe(bytes), "-_8=");
    EXPECT_EQ(KXBase64::base64DecodeWebSafe("-_8="), bytes);
    // The length 2 is given because a C string would end at the zero byte. 00 61 splits into 0, 6
    // and 4, which is "AGE" and one pad.
    EXPECT_EQ(KXBase64::base64Encode(std::string("\0a", 2)), "AGE=");
}

TEST(SupportDigests, Base64DecodingStopsAtTheFirstForeignCharacter) {
    EXPECT_EQ(KXBase64::base64Decode("Zm9v\nYmFy"), "foo");
    EXPECT_EQ(KXBase64::base64Decode("Zm9vY"), "foo");  // a lone last character gives nothing
    EXPECT_EQ(KXBase64::base64Decode("-_8="), "");      // the other alphabet's characters
    EXPECT_EQ(KXBase64::base64DecodeWebSafe("+/8="), "");
}

TEST(SupportDigests, UrlEncodingKeepsOnlyTheUnreservedCharacters) {
    // A space becomes %20 and not a plus sign, the digits are upper-case, and the two bytes of the
    // last letter are encoded one by one.
    EXPECT_EQ(KXUrlEncoding::encoding("a-z.0_9~ /&=\xc3\xa9"), "a-z.0_9~%20%2F%26%3D%C3%A9");
    EXPECT_EQ(KXUrlEncoding::decoding("x%20y%2Fz"), "x y/z");
    // A decoded zero byte ends the text, so "cd" is lost.
    EXPECT_EQ(KXUrlEncoding::decoding("ab%00cd"), "ab");
}

// NIST SP 800-38A, F.2.5: CBC with AES-256.
TEST(SupportCipher, EncryptsTheNistCbcBlocksAndPadsAWholeBlock) {
    const std::string key = unhex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const std::string iv = unhex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = unhex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    // The vector begins with a zero byte, so it goes as a pointer to 16 bytes. The key goes as a C
    // string, which works here because none of its 32 bytes is zero.
    const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
    const std::string cipher = KXAES::encrypt(plain, key.c_str(), ivBytes);
    ASSERT_EQ(cipher.size(), 80u);  // a whole text gains a block of pad
    // The published blocks have no padding, so the comparison covers the first 64 bytes; the last
    // 16 are the encrypted pad.
    EXPECT_EQ(hex(cipher.substr(0, 64)),
              "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
              "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
    EXPECT_EQ(KXAES::decrypt(cipher, key.c_str(), ivBytes), plain);
}

TEST(SupportCipher, PadsEveryLengthAndRefusesBrokenBlocks) {
    const unsigned char iv[16] = {1, 2, 3};
    // The lengths lie on both sides of a block's edge: 15 bytes give 16, 16 give 32, and 33 give
    // 48.
    for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 33u}) {
        const std::string plain(n, 'x');
        const std::string cipher = KXAES::encrypt(plain, "nursery", iv);
        EXPECT_EQ(cipher.size(), (n / 16 + 1) * 16) << n;
        EXPECT_EQ(KXAES::decrypt(cipher, "nursery", iv), plain) << n;
    }
    const std::string empty = KXAES::encrypt("", "nursery", iv);
    EXPECT_EQ(KXAES::decrypt(empty, "nursery", iv), "");
    // 15, 17 and 0 bytes are not a whole number of blocks above zero. Each gives an empty text,
    // just as a properly encrypted empty text does, so a caller cannot tell them apart by the
    // result.
    EXPECT_EQ(KXAES::decrypt(empty.substr(0, 15), "nursery", iv), "");
    EXPECT_EQ(KXAES::decrypt(empty + "x", "nursery", iv), "");
    EXPECT_EQ(KXAES::decrypt("", "nursery", iv), "");
    // Only the first 32 bytes of a key count.
    const std::string a = KXAES::encrypt("hi", std::string(32, 'k').c_str(), iv);
    EXPECT_EQ(a, KXAES::encrypt("hi", (std::string(32, 'k') + "tail").c_str(), iv));
}

TEST(SupportUtility, ComparesVersionsOfAnyLength) {
    struct Case {
        std::string a, b;
        int sign;
    };
    // A missing part counts as zero, and an empty one is passed over: read as zero, "1..2" would
    // be lower than "1.2". Letters after a number are ignored, a part without a leading number is
    // zero, and a fourth part does not count.
    const Case cases[] = {
        {"1.2", "1.2.0", 0},
        {"1.10", "1.9", 1},
        {"2", "1.9.9", 1},
        {"1.2.3", "1.2.10", -1},
        {"1..2", "1.2", 0},
        {"v1", "0", 0},
        {"3.1beta", "3.1", 0},
        {std::string(500, '9'), "1", 1},  // longer than any buffer would be
        {"1.2.3." + std::string(300, '7'), "1.2.3", 0},
    };
    for (auto& c : cases) {
        const int r = KXUtility::compareVerstionString(c.a, c.b);
        // Reduced to -1, 0 or 1, so the table depends on the sign of the result and not on its
        // size.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
    EXPECT_EQ(KXUtility::compareVerstionString("2", "1.9.9"), 1);
}

TEST(SupportUtility, SmallHelpers) {
    EXPECT_EQ(KXUtility::ccc3ToInt(KXUtility::intToccc3(0x12abef)), 0x12abef);
    EXPECT_EQ(KXUtility::intToccc3(0x102030), (engine::Color3B{0x10, 0x20, 0x30}));
    EXPECT_FLOAT_EQ(KXUtility::scaleFit({200, 100}, {100, 100}), 0.5f);
    EXPECT_FLOAT_EQ(KXUtility::scaleFit({200, 100}, {50, 80}), 0.8f);
    EXPECT_FLOAT_EQ(KXUtility::scaleFit({10, 10}, {20, 40}), 2.0f);

    // The extension starts at the last dot of the last path component, dot included and in lower
    // case. A dot in a folder's name does not count, and a name that begins with its one dot is
    // all extension.
    const std::pair<const char*, const char*> extensions[] = {{"pics.old/Photo.PNG", ".png"},
                                                              {"archive", ""},
                                                              {"a/b.c/d", ""},
                                                              {".hidden", ".hidden"},
                                                              {"x.tar.GZ", ".gz"}};
    for (auto& [path, ext] : extensions) EXPECT_EQ(KXUtility::fileExtention(path), ext) << path;
}

TEST(SupportUtility, TokenIsTheWebSafeBase64OfTheSaltedSha1) {
    // SHA-1("abc") = a9993e36...; salt first, then the text.
    EXPECT_EQ(KXUtility::sha1StringBase64Encoded("c", "ab"), "qZk-NkcGgWq6PiVxeFDCbJzQ2J0=");
    EXPECT_EQ(KXUtility::sha1StringBase64Encoded("abc", ""), "qZk-NkcGgWq6PiVxeFDCbJzQ2J0=");
    // These hash "cab" and "abc": swapping salt and text must change the token.
    EXPECT_NE(KXUtility::sha1StringBase64Encoded("ab", "c"), KXUtility::sha1StringBase64Encoded("c", "ab"));
}
