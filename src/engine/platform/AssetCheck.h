// The look at the asset folder before the game starts: a folder that would
// fail the game later (the unbaked sources, an empty folder, a torn picture)
// is refused at once, with the first file that cannot be read.
#pragma once

#include <string>

namespace engine {

// Empty when the file utilities' asset root is a baked asset folder whose
// listed files are all there and look whole; otherwise one line saying what is
// wrong. Each file is judged by its first and last bytes, as its kind of file
// begins and ends, and not decoded, so the look stays cheap.
std::string assetFolderFault();

}  // namespace engine
