// Writing a file whole: a reader finds either the old file or the new one,
// never a cut-off copy.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Writes the bytes to a new file beside path (never one that is there already,
// which may be a link or a pipe) and renames it into place once every
// write and the close have succeeded; on any failure the file beside it is
// removed and what path held stays. A link is followed, so the file it names is
// replaced rather than the link. A path that names something other than a
// plain file (a device, a pipe) is written straight into, with the same checks.
bool writeWholeFile(const std::string& path, const void* bytes, std::size_t size);

}  // namespace engine
