// Runs the external tools of the sound pipeline and reads files whole.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

// Runs argv[0] from PATH, waits, and returns "" on success or the tool's error output.
std::string run(const std::vector<std::string>& argv, std::string* output = nullptr);

// The whole file as text; "" when it cannot be read.
std::string readFile(const std::filesystem::path& path);
bool writeFileAtomic(const std::filesystem::path& path, const std::string& text);

}  // namespace bake
