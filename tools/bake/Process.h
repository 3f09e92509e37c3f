// Runs the external tools of the sound pipeline, and reads and writes files whole.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

// Runs argv[0] from PATH, waits, and returns "" on success or the tool's error output.
std::string run(const std::vector<std::string>& argv, std::string* output = nullptr);

// The whole file as text; "" when it cannot be read.
std::string readFile(const std::filesystem::path& path);
// Writes the text to a file beside path and renames it into place once every
// write and the close have succeeded; on failure the file beside it is removed
// and path keeps what it held.
bool writeFileAtomic(const std::filesystem::path& path, const std::string& text);
// Renames a finished part file over path; "" or why not, the part file removed.
std::string moveIntoPlace(const std::filesystem::path& part, const std::filesystem::path& path);

}  // namespace bake
