// Sprite frames and the frame cache, filled from property-list sheets.
#include <cstdlib>
#include <map>
#include <pugixml.hpp>

#include "engine/node/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Missing.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Reads property-list sheets into sprite frames and keeps them by name in one shared cache.
// addSpriteFramesWithFile parses the list into nested values, loads the sheet's texture, and has
// frameFrom turn each entry from pixels into points before it is cached. The cache and the sprites
// hold their own references, so replacing or removing a cached frame does not disturb a sprite
// that shows it.
SpriteFrame* SpriteFrame::create(Texture2D* texture, Rect rectInPoints, bool rotated, Vec2 offset,
                                 Size originalSize) {
    return engine::create<SpriteFrame>(texture, rectInPoints, rotated, offset, originalSize);
}

bool SpriteFrame::init(Texture2D* texture, Rect rectInPoints, bool rotated, Vec2 offset, Size originalSize) {
    texture_ = texture;
    rect_ = rectInPoints;
    rotated_ = rotated;
    offset_ = offset;
    // A zero original size stands for an untrimmed frame, so getOriginalSize gives the rectangle's
    // size then.
    original_ = originalSize == Size{} ? rectInPoints.size : originalSize;
    return true;
}

namespace {

// The plist values that sheets use: dictionaries of strings, numbers and booleans.
struct PlistValue {
    std::string text;  // strings and numbers as written
    bool boolean = false;
    std::map<std::string, PlistValue> dict;
    // Text that does not start with a number reads as 0.
    double number() const { return std::strtod(text.c_str(), nullptr); }
};

// Calls itself for nested dictionaries. A null node has an empty name and ends as an empty value,
// so later lookups in it just find nothing.
PlistValue readValue(const pugi::xml_node& n) {
    PlistValue v;
    std::string kind = n.name();
    if (kind == "dict") {
        for (pugi::xml_node k = n.child("key"); k; k = k.next_sibling("key")) {
            // The parser drops comments and blank text by default, so the node after a key is its
            // value. A repeated key keeps the last value.
            pugi::xml_node value = k.next_sibling();
            if (value) v.dict[k.text().get()] = readValue(value);
        }
    } else if (kind == "true" || kind == "false") {
        v.boolean = kind == "true";
    } else {
        v.text = n.text().get();
    }
    return v;
}

// "{{x,y},{w,h}}", "{x,y}" and the like: the numbers in order.
std::vector<float> numbers(const std::string& s) {
    std::vector<float> out;
    const char* p = s.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            out.push_back(std::strtof(p, &end));
            // A lone sign or dot is not a number and strtof does not advance; without this step
            // the loop would never end.
            if (end == p)
                ++p;
            else
                p = end;
        } else {
            ++p;
        }
    }
    return out;
}

// The pointer leads into the dictionary passed in, so it is valid only while that one lives
// unchanged.
const PlistValue* field(const PlistValue& d, const char* key) {
    auto it = d.dict.find(key);
    return it == d.dict.end() ? nullptr : &it->second;
}

float numberOf(const PlistValue& d, const char* key) {
    const PlistValue* v = field(d, key);
    return v ? float(v->number()) : 0.0f;
}

// Pixels of the sheet to the frame in points.
Ref<SpriteFrame> frameFrom(const PlistValue& d, Texture2D* texture) {
    // With density 2, a width of 100 pixels becomes 50 points.
    float k = 1 / texture->density();
    Rect rect;
    Vec2 offset;
    Size original;
    bool rotated = false;
    // The "frame" key tells the two layouts apart: values packed in strings such as
    // "{{2,4},{30,40}}", or one plain number per key as in the other branch.
    if (const PlistValue* f = field(d, "frame")) {
        auto r = numbers(f->text);
        // Fewer than four numbers leave the rectangle empty instead of reading past the end.
        if (r.size() >= 4) rect = {r[0], r[1], r[2], r[3]};
        if (const PlistValue* o = field(d, "offset"); o) {
            auto v = numbers(o->text);
            if (v.size() >= 2) offset = {v[0], v[1]};
        }
        if (const PlistValue* s = field(d, "sourceSize"); s) {
            auto v = numbers(s->text);
            if (v.size() >= 2) original = {v[0], v[1]};
        }
        // Only a boolean element counts here; a number or string under this key leaves the frame
        // unturned.
        if (const PlistValue* rot = field(d, "rotated")) rotated = rot->boolean;
    } else {
        rect = {numberOf(d, "x"), numberOf(d, "y"), numberOf(d, "width"), numberOf(d, "height")};
        offset = {numberOf(d, "offsetX"), numberOf(d, "offsetY")};
        original = {std::abs(numberOf(d, "originalWidth")), std::abs(numberOf(d, "originalHeight"))};
    }
    if (original == Size{}) original = rect.size;
    Rect points{rect.origin * k, rect.size * k};
    return Ref<SpriteFrame>(SpriteFrame::create(texture, points, rotated, offset * k, original * k));
}

// Keeps the trailing slash so that a file name can be appended directly; a name without a slash
// gives an empty string.
std::string directoryOf(const std::string& name) {
    auto slash = name.find_last_of('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::get() {
    static SpriteFrameCache cache;
    return &cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    std::string path = FileUtils::get()->fullPathForFilename(plist);
    std::vector<unsigned char> bytes;
    if (!path.empty()) bytes = FileUtils::get()->getDataFromFile(path);
    // A file that cannot be found and one without content are reported alike.
    if (bytes.empty()) {
        reportMissingAsset(plist);
        return false;
    }
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes.data(), bytes.size())) {
        log("sprite sheet %s is not a property list", plist.c_str());
        return false;
    }
    pugi::xml_node top = doc.child("plist").child("dict");
    if (!top) top = doc.child("dict");
    PlistValue root = readValue(top);

    std::string textureName;
    if (const PlistValue* meta = field(root, "metadata")) {
        if (const PlistValue* t = field(*meta, "textureFileName")) textureName = t->text;
        // When present and not empty, this name wins over textureFileName.
        if (const PlistValue* t = field(*meta, "realTextureFileName"); t && !t->text.empty())
            textureName = t->text;
    }
    // For "ui/menu.plist" the fallback is "ui/menu.png"; a name from the list is taken relative to
    // the sheet's directory.
    textureName = textureName.empty() ? plist.substr(0, plist.find_last_of('.')) + ".png"
                                      : directoryOf(plist) + textureName;
    Texture2D* texture = TextureCache::get()->addImage(textureName);
    // Every failure returns before the first frame is added, so a failed load leaves the cache as
    // it was.
    if (!texture) return false;

    if (const PlistValue* frames = field(root, "frames")) {
        for (auto& [name, d] : frames->dict) {
            Ref<SpriteFrame> frame = frameFrom(d, texture);
            frame->setName(name);
            addSpriteFrame(frame.get(), name);
        }
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    for (auto& [k, f] : frames_)
        if (k == name) {
            // Names stay unique: a second frame under a known name takes the old one's place.
            f = frame;
            return;
        }
    frames_.emplace_back(name, frame);
}

// Searches from the front, so the cost grows with the number of frames. The caller gets a borrowed
// pointer and must take a reference to keep the frame beyond its removal.
SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    for (auto& [k, f] : frames_)
        if (k == name) return f.get();
    return nullptr;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    std::erase_if(frames_, [&name](auto& e) { return e.first == name; });
}

void SpriteFrameCache::removeAll() { frames_.clear(); }

}  // namespace engine
