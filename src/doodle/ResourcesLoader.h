// The doodle's content tables: the pens' colours and swatch lists, the colour
// pairs of the two-colour pen, the wheel of the random pen, the 24 stamps and
// the colouring-book catalogue. One loader for the process, through KXSingleton.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "support/Singleton.h"

namespace ZembraDraw {

struct NormalPenFile {
    engine::Color3B color;
};
struct LightPenFile {
    engine::Color3B color;
};
struct ChalkPenFile {
    engine::Color3B color;
};
struct DoubleColorPenFile {
    engine::Color3B outsideColor;
    engine::Color3B insideColor;
};
struct StampFile {
    std::string fileName;  // a frame of the stamp sheet
};

struct Card {
    int book = 0;
    int card = 0;
    int style = 0;
    int flag = 0;
    std::string picture;
    std::string sheet;
    std::string maskPath;  // full paths: the outline mask and the grey base picture
    std::string basePath;
};
struct Book {
    int number = 0;
    std::string name;
    std::string cover;
    std::vector<Card> cards;
};

class ResourcesLoader {
public:
    ResourcesLoader();

    const std::vector<engine::Color3B>& getUsedColors() const { return usedColors_; }
    const std::vector<DoubleColorPenFile>& getDoubleColors() const { return doubleColors_; }
    const std::vector<NormalPenFile>& getNormalPenFiles() const { return normalPenFiles_; }
    const std::vector<LightPenFile>& getLightPenFiles() const { return lightPenFiles_; }
    const std::vector<DoubleColorPenFile>& getDoubleColorPenFiles() const { return doubleColors_; }
    const std::vector<ChalkPenFile>& getChalkPenFiles() const { return chalkPenFiles_; }
    const std::vector<StampFile>& getStampFiles() const { return stampFiles_; }
    const std::vector<Book>& getBooks() const { return books_; }

    // Clamped to the list.
    engine::Color3B getUsedColorAtIndex(int i) const;
    // A colour of the wheel, never the one it gave last time.
    engine::Color3B randomColor() const;

private:
    std::vector<engine::Color3B> usedColors_;
    std::vector<DoubleColorPenFile> doubleColors_;
    std::vector<engine::Color3B> randomColors_;
    std::vector<NormalPenFile> normalPenFiles_;
    std::vector<LightPenFile> lightPenFiles_;
    std::vector<ChalkPenFile> chalkPenFiles_;
    std::vector<StampFile> stampFiles_;
    std::vector<Book> books_;
};

inline ResourcesLoader* resources() { return KXSingleton<ResourcesLoader>::instance(); }

}  // namespace ZembraDraw
