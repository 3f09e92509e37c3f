#include "engine/platform/AssetCheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

using Bytes = std::array<unsigned char, 16>;

bool startsWith(const Bytes& b, std::size_t at, const char* text, std::size_t n) {
    return std::memcmp(b.data() + at, text, n) == 0;
}

bool endsWith(const std::string& name, const char* suffix) {
    const std::size_t n = std::strlen(suffix);
    if (name.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(name[name.size() - n + i])) != suffix[i]) return false;
    return true;
}

// A PNG opens with its signature and header chunk and closes with the empty
// end chunk; a JPEG opens with a start-of-image marker and closes with the
// end-of-image one. Either may stand behind either extension.
bool wholePicture(const Bytes& head, const Bytes& tail, off_t size) {
    static const char kPngStart[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR";
    static const char kPngEnd[] = "\0\0\0\0IEND\xae\x42\x60\x82";
    if (size >= 8 + 25 + 12 && startsWith(head, 0, kPngStart, 16)) return startsWith(tail, 4, kPngEnd, 12);
    return size >= 4 && head[0] == 0xff && head[1] == 0xd8 && head[2] == 0xff && tail[14] == 0xff &&
           tail[15] == 0xd9;
}

bool wholeFile(const std::string& name, const Bytes& head, const Bytes& tail, off_t size) {
    if (endsWith(name, ".png") || endsWith(name, ".jpg") || endsWith(name, ".jpeg"))
        return wholePicture(head, tail, size);
    if (endsWith(name, ".wav"))
        return size >= 44 && startsWith(head, 0, "RIFF", 4) && startsWith(head, 8, "WAVE", 4);
    if (endsWith(name, ".mp3"))  // a tag, or straight away a frame
        return size >= 4 && (startsWith(head, 0, "ID3", 3) || (head[0] == 0xff && (head[1] & 0xe0) == 0xe0));
    if (endsWith(name, ".ttf") || endsWith(name, ".otf"))
        return size >= 12 && (startsWith(head, 0, "\0\1\0\0", 4) || startsWith(head, 0, "OTTO", 4) ||
                              startsWith(head, 0, "true", 4));
    return size > 0;  // texts, sheets' property lists, the bitmap font
}

// A relative name of plain parts, none of them "..": what the folder lists
// stays in the folder.
bool insideFolder(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    for (std::size_t start = 0; start <= name.size();) {
        std::size_t end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0 || end == start) return false;
        start = end + 1;
    }
    return true;
}

// Its first and last sixteen bytes (fewer of a shorter file, zeros after).
bool readEnds(const std::string& path, Bytes& head, Bytes& tail, off_t& size, int& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    head.fill(0);
    tail.fill(0);
    if (ok) {
        size = st.st_size;
        const std::size_t n = std::size_t(std::min<off_t>(size, off_t(head.size())));
        ok = ::pread(fd, head.data(), n, 0) == ssize_t(n) &&
             ::pread(fd, tail.data() + tail.size() - n, n, size - off_t(n)) == ssize_t(n);
    }
    ::close(fd);
    return ok;
}

}  // namespace

std::string assetFolderFault() {
    FileUtils* files = FileUtils::get();
    const std::string& root = files->assetRoot();
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) return "no asset folder at " + root;
    if (!files->hasManifest() || files->listedAssets().empty())
        return root + " is not a baked asset folder: it has no list of files (assets.json)";
    for (const std::string& name : files->listedAssets()) {
        if (!insideFolder(name)) return "the asset folder " + root + " cannot hold " + name;
        Bytes head, tail;
        off_t size = 0;
        int error = 0;
        const bool read = readEnds(root + name, head, tail, size, error);
        if (!read && error == ENOENT) return "the asset folder " + root + " lacks " + name;
        if (!read || !wholeFile(name, head, tail, size))
            return "the asset folder " + root + " has a file that cannot be read: " + name;
    }
    return {};
}

}  // namespace engine
