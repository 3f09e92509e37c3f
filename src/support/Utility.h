// Small helpers of the support library: colour packing, a fit scale, dotted
// version comparison, localised text, sprites merged from pictures, a salted
// SHA-1 token and file extensions.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/base/Types.h"

namespace engine {
class Sprite;
}

namespace KXSupports {

class KXUtility {
public:
    static engine::Color3B intToccc3(int value);
    static int ccc3ToInt(engine::Color3B colour);
    // The larger ratio when both are below 1, else the smaller.
    static float scaleFit(engine::Size size, engine::Size box);
    // Major, minor and patch compared in turn: negative, 0 or positive.
    static int compareVerstionString(const std::string& a, const std::string& b);
    static const char* localizedString(const char* key);
    // The base picture with each further picture centred on it, in order; a
    // null name ends the list. Null when the base cannot be loaded.
    static engine::Sprite* mergeSprites(const char* base, std::initializer_list<const char*> parts);
    // URL-safe Base64 of SHA-1(salt then text); "" when no digest can be made.
    static std::string sha1StringBase64Encoded(const char* text, const char* salt);
    // ".png" for "pics.old/Photo.PNG"; "" without a dot in the file name.
    static std::string fileExtention(const std::string& path);
};

}  // namespace KXSupports
