// The compiled-in colour, stamp and book tables.
#include "doodle/ResourcesLoader.h"

#include <sstream>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Random.h"

using engine::Color3B;

namespace ZembraDraw {
namespace {

struct Pair {
    Color3B used, outside, inside;
};

// The row order is the index order of the used colours, the pen lists and the double colours
// alike. From the fourth row on, the inside colour repeats the used one.
constexpr Pair kColors[] = {
    {{0, 0, 0}, {0, 0, 0}, {255, 255, 255}},         {{255, 255, 255}, {230, 230, 230}, {127, 127, 127}},
    {{127, 127, 127}, {255, 255, 255}, {0, 0, 0}},   {{196, 0, 0}, {255, 233, 0}, {196, 0, 0}},
    {{121, 1, 1}, {203, 253, 0}, {121, 1, 1}},       {{255, 99, 161}, {255, 250, 199}, {255, 99, 161}},
    {{0, 120, 255}, {255, 252, 0}, {0, 120, 255}},   {{0, 18, 255}, {0, 251, 255}, {0, 18, 255}},
    {{78, 0, 255}, {12, 255, 0}, {78, 0, 255}},      {{144, 0, 255}, {216, 255, 0}, {144, 0, 255}},
    {{255, 0, 210}, {255, 222, 159}, {255, 0, 210}}, {{246, 120, 254}, {225, 254, 182}, {246, 120, 254}},
    {{0, 198, 255}, {3, 33, 100}, {0, 198, 255}},    {{133, 236, 255}, {0, 78, 255}, {133, 236, 255}},
    {{95, 255, 182}, {42, 2, 254}, {95, 255, 182}},  {{0, 255, 42}, {22, 1, 134}, {0, 255, 42}},
    {{19, 185, 1}, {255, 246, 0}, {19, 185, 1}},     {{0, 111, 29}, {0, 254, 191}, {0, 111, 29}},
    {{255, 0, 0}, {246, 254, 0}, {255, 0, 0}},       {{255, 120, 0}, {122, 253, 0}, {255, 120, 0}},
    {{255, 180, 0}, {255, 0, 0}, {255, 180, 0}},     {{255, 222, 0}, {0, 0, 0}, {255, 222, 0}},
    {{252, 255, 0}, {0, 78, 255}, {252, 255, 0}},    {{228, 255, 0}, {162, 0, 255}, {228, 255, 0}},
};

// Neighbours are close hues, so when randomColor steps past a repeat of index 4, (0, 255, 0), it
// gives (0, 255, 72).
constexpr Color3B kWheel[] = {
    {255, 218, 0}, {218, 255, 0}, {145, 255, 0}, {72, 255, 0}, {0, 255, 0}, {0, 255, 72}, {0, 255, 145},
    {0, 255, 218}, {0, 218, 255}, {0, 145, 255}, {0, 72, 255}, {0, 0, 255}, {72, 0, 255}, {145, 0, 255},
    {218, 0, 255}, {255, 0, 218}, {255, 0, 145}, {255, 0, 72}, {255, 0, 0}, {255, 72, 0}, {255, 145, 0},
};

// These three tables run in parallel, indexed by book number minus one. A new book needs an entry
// in each and a higher loop bound in the constructor.
constexpr const char* kBookNames[] = {"Cars", "Girls", "Dogs", "Cats", "Kids", "Animals", "Fruits"};
constexpr int kBookStyles[] = {1, 2, 1, 1, 2, 1, 2};
constexpr const char* kBookFolders[] = {"cars", "girls", "dogs", "cats", "kids", "animals", "fruits"};

// A picture's full path, also for one that this build does not ship.
std::string fullPath(const std::string& name) {
    // An empty result means the file was not found; the path is then built under the asset root,
    // so it may name a file that does not exist.
    engine::FileUtils* files = engine::FileUtils::get();
    std::string path = files->fullPathForFilename(name);
    return path.empty() ? files->assetRoot() + name : path;
}

// The index randomColor gave last; a draw that repeats it moves on by one.
unsigned lastRandomIndex = 0;

}  // namespace

ResourcesLoader::ResourcesLoader() {
    for (const Pair& p : kColors) {
        usedColors_.push_back(p.used);
        doubleColors_.push_back({p.outside, p.inside});
    }
    randomColors_.assign(std::begin(kWheel), std::end(kWheel));
    for (Color3B c : usedColors_) {
        normalPenFiles_.push_back({c});
        lightPenFiles_.push_back({c});
        chalkPenFiles_.push_back({c});
    }
    // File numbers start at 1 but list indexes at 0: stampFiles_[0] is stamp_1.png and
    // stampFiles_[23] is stamp_24.png.
    for (int i = 1; i <= 24; ++i) {
        std::ostringstream name;
        name << "stamp_" << i << ".png";
        stampFiles_.push_back({name.str()});
    }
    for (int b = 1; b <= 7; ++b) {
        Book book{b, kBookNames[b - 1], "coloring/book/book_" + std::to_string(b) + ".png", {}};
        const std::string folder = kBookFolders[b - 1];
        for (int c = 1; c <= 8; ++c) {
            const std::string stem = folder + "_" + std::to_string(c);
            // The values fill Card by position, so they must follow its field order. Book 3, card
            // 5 gets the picture coloring/card/3/5.png, the sheet ColoringRes/dogs/dogs_5.plist
            // and the mask file dogs_5.png.
            book.cards.push_back({b, c, kBookStyles[b - 1], 0,
                                  "coloring/card/" + std::to_string(b) + "/" + std::to_string(c) + ".png",
                                  "ColoringRes/" + folder + "/" + stem + ".plist",
                                  fullPath("ColoringRes/mask/" + stem + ".png"),
                                  fullPath("ColoringRes/base/" + stem + ".png")});
        }
        books_.push_back(std::move(book));
    }
}

Color3B ResourcesLoader::getUsedColorAtIndex(int i) const {
    // Negative indexes must be caught before the cast below, which would turn -1 into a huge
    // number and pick the last colour instead of the first.
    if (i < 0) return usedColors_.front();
    if (std::size_t(i) >= usedColors_.size()) return usedColors_.back();
    return usedColors_[std::size_t(i)];
}

// The method is const, yet it updates lastRandomIndex, which is shared by the whole process. That
// index starts at 0, so the very first call cannot return the wheel's first colour.
Color3B ResourcesLoader::randomColor() const {
    unsigned n = unsigned(randomColors_.size());
    unsigned i = unsigned(engine::sys::lrand48()) % n;
    // The modulo wraps the step: with 21 colours, a repeated 20 becomes 0.
    if (i == lastRandomIndex) i = (i + 1) % n;
    lastRandomIndex = i;
    return randomColors_[i];
}

}  // namespace ZembraDraw
