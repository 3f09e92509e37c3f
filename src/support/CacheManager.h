// Downloaded files, one per URL, in one folder, named by the MD5 of the URL;
// and the way back from such a file to an image or a texture. Main loop only.
#pragma once

#include <string>

namespace engine {
class Image;
class Texture2D;
}  // namespace engine

namespace KXSupports {

class KXCacheManager {
public:
    static KXCacheManager* shareManager();

    // Initially the writable folder. Keys are appended as they are, so a
    // folder given here ends in a separator.
    virtual std::string getCachePath() const { return cachePath_; }
    virtual void setCachePath(const std::string& path) { cachePath_ = path; }

    static std::string keyForURL(const std::string& url);
    // "" when there is no key.
    std::string fullFilePathForURL(const std::string& url) const;

    // All or nothing: false, with the file cached before left as it was, when
    // a write fails.
    bool writeDataForKey(const std::string& url, const unsigned char* data, std::size_t length);
    bool writeDataForKey(const std::string& url, const std::string& text);
    // A buffer for the caller to free with delete[]; null when nothing can be read.
    unsigned char* getDataForKey(const std::string& url, std::size_t* size);
    // Appends the file's bytes; true when at least one was appended.
    bool getDataForKey(const std::string& url, std::string& text);
    bool deleteDataForKey(const std::string& url);

    bool saveImageByUrl(const engine::Image* image, const std::string& url);
    // Null when the file holds no picture, or one too large to show.
    engine::Image* imageForUrl(const std::string& url);
    // From the texture cache under the URL's key, else from the cache file.
    engine::Texture2D* texture2DForURL(const std::string& url);

    virtual ~KXCacheManager() = default;

private:
    KXCacheManager();
    std::string cachePath_;
};

}  // namespace KXSupports
