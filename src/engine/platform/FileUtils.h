// Where the game's files are: the read-only asset folder, with optional
// resolution folders searched first, and the writable data folder.
#pragma once

#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils* get();

    // Default: $NURSERY_ASSETS, else an "assets" folder beside the binary or
    // beside its folder.
    void setAssetRoot(const std::string& dir);
    const std::string& assetRoot() const { return root_; }

    // Folders under the asset root tried before the root itself, in order.
    void setSearchResolutionsOrder(std::vector<std::string> folders);

    // The full path of an asset, or "" when there is none. A name with a ".."
    // part is refused: no name leaves the asset root. An absolute path that the
    // game built itself (the data folder, the download cache) is its own full
    // path when the file exists and the path has no "." or ".." parts.
    std::string fullPathForFilename(const std::string& name) const;
    // An absolute path is taken as it is; anything else is an asset name.
    bool isFileExist(const std::string& path) const;
    // Empty when the file cannot be read; a missing asset is reported.
    std::vector<unsigned char> getDataFromFile(const std::string& path) const;
    std::string getStringFromFile(const std::string& path) const;

    // The data folder, ending in "/", made on first use. Default:
    // $XDG_DATA_HOME/little-nursery/, else ~/.local/share/little-nursery/.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& dir);

    void setPopupNotify(bool on) { popupNotify_ = on; }
    bool isPopupNotify() const { return popupNotify_; }

    // From the asset root's assets.json: {"density": 2, "files": [...]}. A
    // folder without that file has density 1 and lists nothing.
    float assetDensity() const;
    const std::vector<std::string>& listedAssets() const;
    // Whether the asset root has an assets.json that could be read.
    bool hasManifest() const;

private:
    FileUtils();
    void readManifest() const;

    std::string root_;
    std::vector<std::string> resolutions_;
    mutable std::string writable_;
    bool popupNotify_ = true;

    mutable bool manifestRead_ = false;
    mutable bool manifestFound_ = false;
    mutable float density_ = 1;
    mutable std::vector<std::string> listed_;
};

}  // namespace engine
