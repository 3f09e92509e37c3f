// Resolves asset names under the asset root and reads files whole.
#include "engine/platform/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/Missing.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

std::string withSlash(std::string dir) {
    // An empty name stays empty: with a slash added it would mean the root of the file system.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    // The overload with an error code does not throw; a path that cannot be examined counts as no
    // file.
    return fs::is_regular_file(path, ec);
}

// A relative name made of plain parts, none of them "..".
bool staysInside(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        // Whole parts are compared, so "a/../b" is refused at its second part while "a..b" passes.
        // The last part ends at the name's size, which puts start one past it and ends the loop.
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

// An absolute path without "." or ".." parts.
bool isPlainPath(const std::string& path) {
    // Every part of an absolute path follows a slash, so these searches find a dot part in the
    // middle and the two endings find one at the end; "/a/..b" passes.
    return path.find("/./") == std::string::npos && path.find("/../") == std::string::npos &&
           !path.ends_with("/.") && !path.ends_with("/..");
}

std::string defaultAssetRoot() {
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("NURSERY_ASSETS"); env && *env) return withSlash(env);
    std::error_code ec;
    // On Linux this link names the running binary. For /opt/game/bin/run the loop tries
    // /opt/game/bin/assets, then /opt/game/assets.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "assets/";
    fs::path dir = exe.parent_path();
    for (const fs::path& candidate : {dir / "assets", dir.parent_path() / "assets"})
        if (fs::is_directory(candidate, ec)) return withSlash(candidate.string());
    return withSlash((dir / "assets").string());
}

std::string defaultWritablePath() {
    // A relative value is passed over, since the folder would then depend on the working
    // directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && xdg[0] == '/')
        return withSlash(xdg) + "little-nursery/";
    if (const char* home = std::getenv("HOME"); home && *home)
        return withSlash(home) + ".local/share/little-nursery/";
    return withSlash(fs::temp_directory_path().string()) + "little-nursery/";
}

bool readWhole(const std::string& path, std::vector<unsigned char>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // An empty file is a success with no bytes, so callers must go by the result and not by the
    // size.
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

FileUtils* FileUtils::get() {
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() : root_(defaultAssetRoot()) {}

void FileUtils::setAssetRoot(const std::string& dir) {
    root_ = withSlash(dir);
    // What was read from assets.json belongs to the old root. Clearing the flag makes the next
    // query read the new one, and the resets keep the old density and list from showing through
    // when the new root has no such file. The resolution folders stay.
    manifestRead_ = false;
    manifestFound_ = false;
    density_ = 1;
    listed_.clear();
}

void FileUtils::setSearchResolutionsOrder(std::vector<std::string> folders) {
    resolutions_ = std::move(folders);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (!name.empty() && name.front() == '/') return isPlainPath(name) && isRegularFile(name) ? name : "";
    if (!staysInside(name)) return "";
    for (const std::string& folder : resolutions_) {
        // A folder that is empty, absolute or has a ".." part is skipped, and the search goes on
        // with the next.
        if (!staysInside(folder)) continue;
        // With root "/g/assets/" and folder "hd", the name "ui/a.png" is tried as
        // "/g/assets/hd/ui/a.png" first and as "/g/assets/ui/a.png" last.
        std::string path = root_ + withSlash(folder) + name;
        if (isRegularFile(path)) return path;
    }
    std::string path = root_ + name;
    return isRegularFile(path) ? path : "";
}

bool FileUtils::isFileExist(const std::string& path) const {
    if (!path.empty() && path.front() == '/') return isRegularFile(path);
    return !fullPathForFilename(path).empty();
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& path) const {
    std::vector<unsigned char> data;
    if (!path.empty() && path.front() == '/') {
        // A failed read of an absolute path is not reported; only asset names are, further down.
        if (!readWhole(path, data)) data.clear();
        return data;
    }
    std::string full = fullPathForFilename(path);
    if (full.empty() || !readWhole(full, data)) {
        reportMissingAsset(path);
        data.clear();
    }
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& path) const {
    std::vector<unsigned char> data = getDataFromFile(path);
    return std::string(data.begin(), data.end());
}

std::string FileUtils::getWritablePath() const {
    // The default is worked out only when no path is set yet, so a host that sets its own before
    // the first call never causes the lookup.
    if (writable_.empty()) writable_ = defaultWritablePath();
    std::error_code ec;
    // Runs on each call, so a folder deleted meanwhile is made again. A failure is ignored here
    // and the path is returned all the same.
    fs::create_directories(writable_, ec);
    return writable_;
}

void FileUtils::setWritablePath(const std::string& dir) { writable_ = withSlash(dir); }

void FileUtils::readManifest() const {
    if (manifestRead_) return;
    // Set before the read, so a missing or broken file is tried once and not at every query, until
    // the asset root is set again.
    manifestRead_ = true;
    std::vector<unsigned char> bytes;
    if (!readWhole(root_ + "assets.json", bytes)) return;
    // The last argument turns exceptions off: broken text gives a discarded value, tested next.
    auto json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        log("assets.json in %s cannot be read; taking density 1", root_.c_str());
        return;
    }
    manifestFound_ = true;
    // A density that is absent, not a number, zero or negative leaves the 1 in place, and the file
    // still counts as found.
    if (auto d = json.find("density"); d != json.end() && d->is_number() && d->get<double>() > 0)
        density_ = d->get<float>();
    if (auto files = json.find("files"); files != json.end() && files->is_array())
        for (const auto& f : *files)
            if (f.is_string()) listed_.push_back(f.get<std::string>());
}

float FileUtils::assetDensity() const {
    readManifest();
    return density_;
}

const std::vector<std::string>& FileUtils::listedAssets() const {
    // The first query of any of these three does the reading. The reference is to the member
    // itself, so setting another asset root empties the list under a caller who kept it.
    readManifest();
    return listed_;
}

bool FileUtils::hasManifest() const {
    readManifest();
    return manifestFound_;
}

}  // namespace engine
