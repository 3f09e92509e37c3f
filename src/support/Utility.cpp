// Helpers with no state of their own.
#include "support/Utility.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/node/Sprite.h"
#include "support/Digests.h"
#include "support/Languages.h"

namespace KXSupports {

namespace {

// Not read by anything yet: the units in which remaining times are spoken of.
[[maybe_unused]] const char* const kTimeUnits[] = {"Years", "Months", "Weeks", "Days", "Hours", "Mins"};

struct Version {
    long part[3] = {0, 0, 0};
};

// Up to three dot-separated parts, each its leading digits (0 when none).
Version parseVersion(const std::string& text) {
    Version v;
    std::size_t start = 0;
    // Parts not reached stay 0, so "1.2" equals "1.2.0"; "2..5b" reads as 2, 5, 0.
    for (int i = 0; i < 3 && start <= text.size(); ++i) {
        // Empty parts between dots are skipped, as a tokenizer would.
        while (start < text.size() && text[start] == '.') ++start;
        if (start >= text.size()) break;
        std::size_t end = text.find('.', start);
        if (end == std::string::npos) end = text.size();
        long value = 0;
        // The cap keeps the difference of two parts within an int, which compareVerstionString
        // returns.
        for (std::size_t j = start; j < end && std::isdigit(static_cast<unsigned char>(text[j])); ++j)
            value = std::min(value * 10 + (text[j] - '0'), 999999999L);
        v.part[i] = value;
        start = end + 1;
    }
    return v;
}

}  // namespace

// Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; higher bits are ignored.
// 0xFF8040 gives 255, 128, 64, and ccc3ToInt turns that back into the same number.
engine::Color3B KXUtility::intToccc3(int value) {
    return {std::uint8_t((value >> 16) & 0xff), std::uint8_t((value >> 8) & 0xff),
            std::uint8_t(value & 0xff)};
}

int KXUtility::ccc3ToInt(engine::Color3B c) { return c.r * 65536 + c.g * 256 + c.b; }

float KXUtility::scaleFit(engine::Size size, engine::Size box) {
    const float sx = box.width / size.width;
    const float sy = box.height / size.height;
    // A size too large both ways is shrunk until one side matches and the other may stick out:
    // 200x100 for a box of 100x80 has ratios 0.5 and 0.8, and 0.8 makes it 160x80. Otherwise the
    // result fits inside: 50x50 gets 1.6.
    if (sx < 1 && sy < 1) return std::max(sx, sy);
    return std::min(sx, sy);
}

int KXUtility::compareVerstionString(const std::string& a, const std::string& b) {
    const Version va = parseVersion(a), vb = parseVersion(b);
    for (int i = 0; i < 3; ++i)
        if (va.part[i] != vb.part[i]) return int(va.part[i] - vb.part[i]);
    return 0;
}

// The result is the key pointer itself or a text owned by the table, so the caller must not free
// it.
const char* KXUtility::localizedString(const char* key) {
    return KXLanguages::curLanguages()->valueForString(key);
}

engine::Sprite* KXUtility::mergeSprites(const char* base, std::initializer_list<const char*> parts) {
    engine::Sprite* sprite = base ? engine::Sprite::create(base) : nullptr;
    if (!sprite) return nullptr;
    const engine::Size s = sprite->getContentSize();
    for (const char* name : parts) {
        if (!name) break;
        // A picture that cannot be loaded is left out and the later ones are still added.
        if (engine::Sprite* part = engine::Sprite::create(name)) {
            part->setPosition({s.width * 0.5f, s.height * 0.5f});
            sprite->addChild(part);
        }
    }
    return sprite;
}

std::string KXUtility::sha1StringBase64Encoded(const char* text, const char* salt) {
    SHA1 sha;
    // A null salt or text counts as empty.
    sha << (salt ? salt : "") << (text ? text : "");
    unsigned words[5];
    if (!sha.Result(words)) return "";
    std::string digest;
    // Takes the high byte of each word first, the byte order of a SHA-1 digest: 0x01020304 becomes
    // 1, 2, 3, 4. Five words make 20 bytes.
    for (unsigned w : words)
        for (int shift = 24; shift >= 0; shift -= 8) digest += char((w >> shift) & 0xff);
    return KXBase64::base64EncodeWebSafe(digest);
}

std::string KXUtility::fileExtention(const std::string& path) {
    // The folders are cut off first, so the dot in "pics.old/photo" is not taken for an extension.
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return "";
    std::string ext = name.substr(dot);
    // tolower is undefined for negative values, hence the cast for characters above 127.
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

}  // namespace KXSupports
