// The file cache of downloaded pictures.
#include "support/CacheManager.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/WholeFile.h"
#include "engine/render/Texture2D.h"
#include "support/Digests.h"
#include "support/PictureHeader.h"

namespace KXSupports {

namespace {

// A picture from the network larger than this is refused before it is decoded.
constexpr int kLargestSide = 4096;

// An empty path, a file that cannot be opened and an empty file all give an empty vector, and the
// callers treat them alike. A file of 20000 bytes arrives as blocks of 8192, 8192 and 3616.
std::vector<unsigned char> readWhole(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (path.empty()) return bytes;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    unsigned char buffer[8192];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
        bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(f);
    return bytes;
}

}  // namespace

// Created on the first call and never deleted, so it stays usable during shutdown.
KXCacheManager* KXCacheManager::shareManager() {
    static KXCacheManager* manager = new KXCacheManager();
    return manager;
}

KXCacheManager::KXCacheManager() : cachePath_(engine::FileUtils::get()->getWritablePath()) {}

std::string KXCacheManager::keyForURL(const std::string& url) { return KXMd5::digestOfString(url.c_str()); }

// An empty key must not reach the file calls, because the path would then be the folder itself.
std::string KXCacheManager::fullFilePathForURL(const std::string& url) const {
    const std::string key = keyForURL(url);
    return key.empty() ? "" : cachePath_ + key;
}

bool KXCacheManager::writeDataForKey(const std::string& url, const unsigned char* data, std::size_t length) {
    const std::string path = fullFilePathForURL(url);
    return !path.empty() && engine::writeWholeFile(path, data, length);
}

bool KXCacheManager::writeDataForKey(const std::string& url, const std::string& text) {
    return writeDataForKey(url, reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

// The size is zeroed first, so it reads 0 whenever null is returned. An empty file counts as
// nothing to read.
unsigned char* KXCacheManager::getDataForKey(const std::string& url, std::size_t* size) {
    if (size) *size = 0;
    const std::vector<unsigned char> bytes = readWhole(fullFilePathForURL(url));
    if (bytes.empty()) return nullptr;
    auto* buffer = new unsigned char[bytes.size()];
    std::copy(bytes.begin(), bytes.end(), buffer);
    if (size) *size = bytes.size();
    return buffer;
}

// Text already in the string stays in front of the file's bytes.
bool KXCacheManager::getDataForKey(const std::string& url, std::string& text) {
    const std::vector<unsigned char> bytes = readWhole(fullFilePathForURL(url));
    text.append(bytes.begin(), bytes.end());
    return !bytes.empty();
}

// False also when there was no file to remove. A texture already loaded for the URL stays in the
// texture cache.
bool KXCacheManager::deleteDataForKey(const std::string& url) {
    const std::string path = fullFilePathForURL(url);
    return !path.empty() && std::remove(path.c_str()) == 0;
}

bool KXCacheManager::saveImageByUrl(const engine::Image* image, const std::string& url) {
    const std::string path = fullFilePathForURL(url);
    if (path.empty() || !image) return false;
    return image->saveToFile(path, false);
}

engine::Image* KXCacheManager::imageForUrl(const std::string& url) {
    const std::vector<unsigned char> bytes = readWhole(fullFilePathForURL(url));
    int w = 0, h = 0;
    // The size is read from the header before decoding, so a small file that declares a huge
    // picture costs no pixel memory. A side of 4096 passes, 4097 is refused.
    if (!pictureHeaderSize(bytes.data(), bytes.size(), &w, &h)) return nullptr;
    if (w <= 0 || h <= 0 || w > kLargestSide || h > kLargestSide) return nullptr;
    auto* image = new engine::Image();
    if (!image->initWithData(bytes.data(), bytes.size())) {
        // Not yet autoreleased, so a failed image is still owned here and is deleted directly.
        delete image;
        return nullptr;
    }
    // The caller gets no ownership and must retain the image to keep it beyond the current pool.
    image->autorelease();
    return image;
}

// File name and texture cache entry share the URL's key. A hit skips the disk, so a file rewritten
// for the same URL does not show until the old texture leaves the cache.
engine::Texture2D* KXCacheManager::texture2DForURL(const std::string& url) {
    const std::string key = keyForURL(url);
    if (key.empty()) return nullptr;
    auto* cache = engine::TextureCache::get();
    if (engine::Texture2D* t = cache->textureForKey(key)) return t;
    // A downloaded picture is drawn as large as an asset picture of its pixel size.
    engine::Image* image = imageForUrl(url);
    return image ? cache->addImage(image, key, engine::FileUtils::get()->assetDensity()) : nullptr;
}

}  // namespace KXSupports
