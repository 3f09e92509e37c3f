// Splits an art sheet into one standalone document per picture, families expanded.
//
// A nested <svg data-file="a.png" width height> is one picture. A family is a nested
// <svg data-files="a.png b.png ..."> with one or more data-vary-KEY="v1|v2|..." lists:
// each picture of the family gets the drawing with every {KEY} replaced by its value.
// A picture whose drawing holds nested <svg data-frame="name.png" width height> is a
// packed sheet: the baker places those frames on it in rows and lists them in a
// property list beside it.
#include "Sheet.h"

#include <algorithm>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>

namespace bake {
namespace {

// Turns an art sheet into standalone SVG documents. splitSheet takes the shared styles and
// definitions, finds the picture nodes, packs their frames, serializes each drawing and then fills
// in the keys once per file. Packing has to come before serializing, because it writes positions
// into the nodes. Failures travel through the error string, which must be empty when splitSheet is
// called, since any text in it counts as a failure. frameList and missingReference then work from
// a finished picture or its document.
std::string serialize(const pugi::xml_node& node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

std::string childrenText(const pugi::xml_node& node) {
    std::string text;
    for (auto child : node.children()) text += serialize(child);
    return text;
}

std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    // Splitting on spaces skips runs of them and yields no empty parts, while other separators
    // keep empty parts.
    if (sep == ' ') {
        while (in >> part) parts.push_back(part);
    } else {
        while (std::getline(in, part, sep)) parts.push_back(part);
        // getline gives nothing after a final separator, so "a|b|" would lose its empty third
        // value and no longer match three files.
        if (!text.empty() && text.back() == sep) parts.push_back("");
    }
    return parts;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a value that contains its own key cannot loop
    // forever.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

bool isPicture(const pugi::xml_node& node) {
    return std::string(node.name()) == "svg" && (node.attribute("data-file") || node.attribute("data-files"));
}

void collectPictures(const pugi::xml_node& node, std::vector<pugi::xml_node>& found) {
    for (auto child : node.children()) {
        std::string name = child.name();
        // Nothing inside shared definitions or styles is taken for a picture.
        if (name == "defs" || name == "style") continue;
        // The search does not go into a picture it has found, so a picture nested in another stays
        // part of the outer drawing.
        if (isPicture(child))
            found.push_back(child);
        else
            collectPictures(child, found);
    }
}

// Places the frames row by row, 2 pixels apart so that filtering never bleeds.
std::vector<Frame> packFrames(pugi::xml_node picture, int width, int height, std::string* error) {
    std::vector<Frame> frames;
    std::vector<pugi::xml_node> nodes;
    // Nodes are handles into the document, so the x and y set below show up when the caller
    // serializes the picture.
    for (auto node : picture.select_nodes(".//*[@data-frame]")) nodes.push_back(node.node());
    constexpr int gap = 2;
    int x = gap, y = gap, row = 0;
    for (auto node : nodes) {
        Frame f{node.attribute("data-frame").value(), 0, 0, node.attribute("width").as_int(),
                node.attribute("height").as_int()};
        if (f.width <= 0 || f.height <= 0) {
            *error = f.name + ": a frame needs a whole width and height";
            return {};
        }
        // On a sheet 100 wide, a 50x20 frame goes to (2,2) and moves x to 54. A 45x30 frame would
        // then need 54 + 45 + 2 = 101, so it starts a new row at (2,24), which is 2 + 20 + 2.
        if (x + f.width + gap > width) {
            x = gap;
            y += row + gap;
            row = 0;
        }
        // The second test catches a frame too wide for any row, since a row needs the gap on both
        // sides.
        if (y + f.height + gap > height || f.width + 2 * gap > width) {
            *error = f.name + ": the frames do not fit on the sheet";
            return {};
        }
        f.x = x;
        f.y = y;
        (node.attribute("x") ? node.attribute("x") : node.append_attribute("x")).set_value(x);
        (node.attribute("y") ? node.attribute("y") : node.append_attribute("y")).set_value(y);
        x += f.width + gap;
        // The tallest frame so far sets how far down the next row begins.
        row = std::max(row, f.height);
        frames.push_back(f);
    }
    return frames;
}

}  // namespace

std::string frameList(const Picture& sheet) {
    // Without a slash, find_last_of returns npos and adding 1 wraps to 0, which keeps the whole
    // name.
    std::string texture = sheet.file.substr(sheet.file.find_last_of('/') + 1);
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
           "version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    for (const auto& f : sheet.frames) {
        // A 50x20 frame at (2,2) is listed as {{2,2},{50,20}}. The offset is zero and the source
        // size equals the frame, as frames are placed untrimmed and unrotated.
        out << "<key>" << f.name << "</key><dict><key>frame</key><string>{{" << f.x << "," << f.y << "},{"
            << f.width << "," << f.height << "}}</string><key>offset</key><string>{0,0}</string>"
            << "<key>rotated</key><false/><key>sourceSize</key><string>{" << f.width << "," << f.height
            << "}</string></dict>\n";
    }
    out << "</dict>\n<key>metadata</key>\n<dict><key>format</key><integer>2</integer>"
        << "<key>textureFileName</key><string>" << texture << "</string></dict>\n</dict>\n</plist>\n";
    return out.str();
}

std::string sharedParts(const std::string& sheet, std::string* error) {
    pugi::xml_document doc;
    auto parsed = doc.load_string(sheet.c_str());
    if (!parsed) {
        *error = std::string("not XML: ") + parsed.description();
        return "";
    }
    std::string text;
    // Only direct children of the root are shared; definitions deeper in the sheet stay where they
    // are.
    for (auto child : doc.document_element().children()) {
        std::string name = child.name();
        if (name == "style" || name == "defs") text += serialize(child);
    }
    return text;
}

std::vector<Picture> splitSheet(const std::string& sheet, const std::string& prelude, std::string* error) {
    std::vector<Picture> pictures;
    std::string own = sharedParts(sheet, error);
    if (!error->empty()) return pictures;
    pugi::xml_document doc;
    // The result needs no check, because sharedParts has just parsed the same text.
    doc.load_string(sheet.c_str());
    std::vector<pugi::xml_node> nodes;
    collectPictures(doc.document_element(), nodes);

    for (const auto& node : nodes) {
        int width = node.attribute("width").as_int();
        int height = node.attribute("height").as_int();
        std::vector<std::string> files = node.attribute("data-files")
                                             ? split(node.attribute("data-files").value(), ' ')
                                             : std::vector<std::string>{node.attribute("data-file").value()};
        std::string label = files.empty() ? "?" : files.front();
        // as_int gives 0 for a missing or non-numeric attribute, so those end here too.
        if (width <= 0 || height <= 0) {
            *error = label + ": needs a whole width and height";
            return {};
        }
        // The picture's own root: its presentation attributes, a viewBox of its own size.
        std::string open =
            "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"";
        open += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\"";
        // A viewBox the node already has is copied by the attribute loop, and writing one here as
        // well would repeat the attribute.
        if (!node.attribute("viewBox"))
            open += " viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) + "\"";
        std::vector<std::pair<std::string, std::vector<std::string>>> vary;
        for (auto attr : node.attributes()) {
            std::string name = attr.name();
            if (name.rfind("data-vary-", 0) == 0) {
                // The prefix is 10 characters long, so data-vary-tone becomes the key {tone}.
                vary.emplace_back("{" + name.substr(10) + "}", split(attr.value(), '|'));
                // The values are picked by file index below, so a shorter list would be read past
                // its end.
                if (vary.back().second.size() != files.size()) {
                    *error = label + ": " + name + " has " + std::to_string(vary.back().second.size()) +
                             " values for " + std::to_string(files.size()) + " files";
                    return {};
                }
            } else if (name.rfind("data-", 0) != 0 && name != "x" && name != "y" && name != "width" &&
                       name != "height") {
                // Putting the attribute on a throwaway element lets pugixml escape its value. From
                // <a fill="red"/>, 15 characters long, the cut keeps the 10 of fill="red".
                pugi::xml_document one;
                auto a = one.append_child("a").append_attribute(attr.name());
                a.set_value(attr.value());
                std::string text = serialize(one.first_child());  // <a name="value"/>
                open += " " + text.substr(3, text.size() - 5);
            }
        }
        open += ">";
        std::vector<Frame> frames = packFrames(node, width, height, error);
        if (!error->empty()) return {};
        std::string body = childrenText(node);
        for (size_t i = 0; i < files.size(); ++i) {
            // Each file starts again from the text that still holds the keys.
            std::string root = open, drawing = body;
            // Keys are replaced in attribute order, so a value holding a later key is expanded in
            // turn. The prelude and the sheet's shared parts are not touched.
            for (const auto& [key, values] : vary) {
                root = replaceAll(root, key, values[i]);
                drawing = replaceAll(drawing, key, values[i]);
            }
            // The sheet's own parts follow the prelude, so between CSS rules of equal weight the
            // sheet's rule wins.
            pictures.push_back({files[i], width, height, root + prelude + own + drawing + "</svg>", frames});
        }
    }
    return pictures;
}

std::string missingReference(const std::string& document) {
    static const std::regex idPattern(R"re(\bid="([^"]+)")re");
    static const std::regex refPattern(R"re((?:href="#([^"]+)")|(?:url\(#([^)]+)\)))re");
    std::set<std::string> ids;
    // All ids are gathered before any reference is checked, since a drawing may refer to something
    // defined further on.
    for (std::sregex_iterator it(document.begin(), document.end(), idPattern), end; it != end; ++it)
        ids.insert((*it)[1]);
    for (std::sregex_iterator it(document.begin(), document.end(), refPattern), end; it != end; ++it) {
        // Only one of the two groups takes part in a match: the first for href="#a", the second
        // for url(#a).
        std::string id = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
        if (!ids.count(id)) return id;
    }
    return "";
}

}  // namespace bake
