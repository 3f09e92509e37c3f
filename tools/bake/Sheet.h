// Splits an art sheet into one standalone document per picture, families expanded.
#pragma once

#include <string>
#include <vector>

namespace bake {

// One named rectangle of a packed sheet, in its pixels.
struct Frame {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
};

struct Picture {
    std::string file;  // output name, may contain folders ("Yoyex/1.png")
    int width = 0;
    int height = 0;
    std::string document;       // a complete SVG of width x height
    std::vector<Frame> frames;  // a packed sheet's frames, for its frame list
};

// The property list that names a packed sheet's frames (the picture's file with ".plist").
std::string frameList(const Picture& sheet);

// The <style> and <defs> of a sheet as text, for prepending to other sheets.
std::string sharedParts(const std::string& sheet, std::string* error);

// Every picture of the sheet, each with the prelude, the sheet's own style and defs and its drawing.
std::vector<Picture> splitSheet(const std::string& sheet, const std::string& prelude, std::string* error);

// "" when every href="#id" and url(#id) in the document names an element of it, else the first missing id.
std::string missingReference(const std::string& document);

}  // namespace bake
