// The texture cache: pictures by name, loaded once through the file utilities.
#include "engine/platform/FileUtils.h"
#include "engine/platform/Missing.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

bool loadPicture(const std::string& path, Image& image) {
    std::vector<unsigned char> bytes = FileUtils::get()->getDataFromFile(path);
    return image.initWithData(bytes.data(), bytes.size());
}

// Logged once per name by the report itself.
void pictureMissing(const std::string& name) { reportMissingAsset(name); }

// The asset folder states its density; a picture from anywhere else has one
// pixel a point.
float densityOf(const std::string& path) {
    const std::string& root = FileUtils::get()->assetRoot();
    bool inAssets = !root.empty() && path.compare(0, root.size(), root) == 0;
    return inAssets ? FileUtils::get()->assetDensity() : 1.0f;
}

// A texture held only by the returned reference.
Ref<Texture2D> newTexture() {
    Ref<Texture2D> t(new Texture2D());
    t->release();
    return t;
}

}  // namespace

TextureCache* TextureCache::get() {
    static TextureCache cache;
    return &cache;
}

Texture2D* TextureCache::addImage(const std::string& name) {
    if (Texture2D* t = textureForKey(name)) return t;
    std::string path = name.empty() ? std::string() : FileUtils::get()->fullPathForFilename(name);
    Image image;
    if (path.empty() || !loadPicture(path, image)) {
        pictureMissing(name);
        return nullptr;
    }
    Ref<Texture2D> texture = newTexture();
    if (!texture->initWithImage(&image, densityOf(path))) {
        pictureMissing(name);
        return nullptr;
    }
    texture->setKey(name);
    texture->setReloader([path](Texture2D& t) {
        Image again;
        if (!loadPicture(path, again) || again.width() != t.pixelsWide() || again.height() != t.pixelsHigh())
            return false;
        t.upload(again.pixels().data());
        return true;
    });
    textures_.emplace_back(name, texture);
    return texture.get();
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key, float density) {
    if (Texture2D* t = textureForKey(key)) return t;
    if (!image) return nullptr;
    Ref<Texture2D> texture = newTexture();
    if (!texture->initWithImage(image, density)) return nullptr;
    texture->setKey(key);
    // The picture lives only in memory: keep its pixels for a rebuild.
    Image premultiplied;
    premultiplied.initWithRGBA(image->width(), image->height(), image->pixels(), image->premultiplied());
    premultiplied.premultiply();
    auto kept = std::make_shared<std::vector<uint8_t>>(std::move(premultiplied.pixels()));
    texture->setReloader([kept](Texture2D& t) {
        t.upload(kept->data());
        return true;
    });
    textures_.emplace_back(key, texture);
    return texture.get();
}

Texture2D* TextureCache::textureForKey(const std::string& key) const {
    for (auto& [k, t] : textures_)
        if (k == key) return t.get();
    return nullptr;
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](auto& e) { return e.second->referenceCount() == 1; });
}

void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace engine
