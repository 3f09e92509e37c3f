// File utilities: names stay inside the asset folder, resolution folders come
// first, and assets.json gives the density and the list of files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/AssetCheck.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Missing.h"

namespace fs = std::filesystem;
using engine::FileUtils;

namespace {

// Builds a small asset folder with one file just outside it, points the shared FileUtils at it,
// and checks which names resolve, what is reported missing and what the start-up check says. Tests
// change the folder on disk and then call setAssetRoot, because the manifest is read at that
// moment. The root, the resolution order and the missing-asset hook are shared by the whole
// process, so TearDown puts them back before it deletes the folder.
class FilesTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/nursery-files-XXXXXX";
        base_ = mkdtemp(pattern);
        root_ = base_ + "/assets/";
        fs::create_directories(root_ + "iphone");
        fs::create_directories(root_ + "sound");
        // This file really exists, so an empty result for a name that climbs out to it means
        // refusal and not absence.
        write(base_ + "/secret.txt", "outside");
        write(root_ + "a.png", "root a");
        // The two a.png files differ in their text, which shows which folder a lookup chose.
        write(root_ + "iphone/a.png", "iphone a");
        write(root_ + "b.png", "root b");
        write(root_ + "sound/game.mp3", "music");
        savedRoot_ = files_->assetRoot();
        files_->setAssetRoot(root_);
        engine::setMissingAssetHook([this](const std::string& name) { missing_.push_back(name); });
    }
    void TearDown() override {
        engine::setMissingAssetHook(nullptr);
        files_->setSearchResolutionsOrder({});
        files_->setAssetRoot(savedRoot_);
        fs::remove_all(base_);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk on return.
    // An ofstream makes no folders, so the parent must exist already.
    static void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

    FileUtils* files_ = FileUtils::get();
    std::string base_, root_, savedRoot_;
    std::vector<std::string> missing_;
};

TEST_F(FilesTest, NamesResolveInsideTheAssetFolderOnly) {
    // With this order a.png comes from the iphone folder, while b.png, absent there, falls back to
    // the root.
    files_->setSearchResolutionsOrder({"iphone"});
    struct Case {
        std::string name, content;  // "" content: refused or missing
    } cases[] = {
        {"a.png", "iphone a"},
        {"b.png", "root b"},
        {"sound/game.mp3", "music"},
        {"../secret.txt", ""},
        {"sound/../../secret.txt", ""},
        {"..", ""},
        {root_ + "../secret.txt", ""},
        {base_ + "/./secret.txt", ""},
        {base_ + "/none.txt", ""},
        {"", ""},
        {"nothing.png", ""},
        {"sound", ""},
    };
    for (const Case& c : cases) {
        std::string full = files_->fullPathForFilename(c.name);
        // An empty content stands for a name that must give an empty path: one that climbs out, an
        // absolute one with a dot segment, an empty one, a folder or a missing file.
        if (c.content.empty())
            EXPECT_EQ(full, "") << c.name;
        else
            EXPECT_EQ(files_->getStringFromFile(c.name), c.content) << c.name;
    }
    EXPECT_FALSE(files_->isFileExist("../secret.txt"));
    // A plain absolute path is taken as it stands, for the files the game writes itself.
    EXPECT_EQ(files_->fullPathForFilename(base_ + "/secret.txt"), base_ + "/secret.txt");
    EXPECT_EQ(files_->getStringFromFile(base_ + "/secret.txt"), "outside");
}

TEST_F(FilesTest, MissingAssetIsReportedEachTimeAndLoggedOnce) {
    std::vector<std::string> lines;
    // The sink refers to a local vector, so it has to be removed before this test returns.
    int sink = engine::addLogSink([&](const std::string& line) { lines.push_back(line); });
    files_->setPopupNotify(false);
    EXPECT_TRUE(files_->getDataFromFile("gone.png").empty());
    EXPECT_TRUE(files_->getDataFromFile("gone.png").empty());
    EXPECT_TRUE(files_->getDataFromFile("../secret.txt").empty());
    files_->setPopupNotify(true);
    engine::removeLogSink(sink);
    // The hook hears all three reads, the log only the first for each name. A refused name counts
    // as missing, just like an absent one.
    EXPECT_EQ(missing_, (std::vector<std::string>{"gone.png", "gone.png", "../secret.txt"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"missing asset: gone.png", "missing asset: ../secret.txt"}));
}

TEST_F(FilesTest, ManifestGivesDensityAndListedFiles) {
    struct Case {
        const char* manifest;  // nullptr: no assets.json
        float density;
        std::vector<std::string> listed;
        // Tells whether a manifest was read: text that is not JSON counts the same as no file,
        // with density 1 and an empty list. The list is given as written, so lost.png appears
        // though it is not on disk.
        bool found;
    } cases[] = {
        {R"({"density": 2, "files": ["a.png", "sound/game.mp3", "lost.png"]})",
         2,
         {"a.png", "sound/game.mp3", "lost.png"},
         true},
        {R"({"files": ["b.png"]})", 1, {"b.png"}, true},
        {nullptr, 1, {}, false},
        {"{not json", 1, {}, false},
    };
    for (const Case& c : cases) {
        // Removes the file of the round before, or the case without a manifest would read that
        // one.
        fs::remove(root_ + "assets.json");
        if (c.manifest) write(root_ + "assets.json", c.manifest);
        files_->setAssetRoot(root_);  // reads the manifest anew
        EXPECT_EQ(files_->assetDensity(), c.density) << (c.manifest ? c.manifest : "none");
        EXPECT_EQ(files_->listedAssets(), c.listed);
        EXPECT_EQ(files_->hasManifest(), c.found);
    }
}

// Each kind of file is judged by how it begins and ends; the first listed file
// that fails is named. A PNG behind a .jpg name is a whole picture.
TEST_F(FilesTest, TheStartUpLookNamesTheFirstFileThatCannotBeRead) {
    // The literals contain zero bytes, so their lengths are passed explicitly; a plain literal
    // would end at the first zero. The whole is 16 + 17 + 12 = 45 bytes.
    const std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + std::string(17, 'x') +
                            std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    const std::string jpeg = "\xff\xd8\xff\xe0" + std::string(20, 'j') + "\xff\xd9";
    const std::string wav = std::string("RIFF\x24\0\0\0WAVE", 12) + std::string(40, 'w');
    struct Case {
        std::string name, bytes;
        bool whole;
    } cases[] = {
        {"p.png", png, true},
        {"p.jpg", png, true},
        {"j.jpg", jpeg, true},
        {"p.png", png.substr(0, png.size() - 1), false},  // torn before its end chunk
        {"p.png", png.substr(0, 20), false},
        {"p.png", "", false},
        {"p.png", jpeg.substr(0, jpeg.size() - 2), false},
        {"p.png", std::string(60, '\x5a'), false},
        {"s.wav", wav, true},
        {"s.wav", "RIFF", false},
        {"m.mp3", "ID3\x04" + std::string(20, 'm'), true},
        {"m.mp3", "\xff\xfb\x90\xc4" + std::string(20, 'm'), true},
        {"m.mp3", std::string(24, 'm'), false},
        {"f.ttf", std::string("\0\1\0\0", 4) + std::string(20, 'f'), true},
        {"f.ttf", "<html>" + std::string(20, 'f'), false},
        {"t.txt", "words", true},
        {"t.txt", "", false},
    };
    for (const Case& c : cases) {
        write(root_ + "b.png", png);
        write(root_ + c.name, c.bytes);
        // The tested file stands between a good one and a bad one. For p.png the list is b.png,
        // p.png, a.png: a torn p.png is named first, while a whole one lets the check go on to
        // a.png.
        write(root_ + "assets.json", R"({"files": ["b.png", ")" + c.name + R"(", "a.png"]})");
        files_->setAssetRoot(root_);
        std::string fault = engine::assetFolderFault();
        if (c.whole) {
            // a.png holds plain words, so it is the first file to fail.
            EXPECT_NE(fault.find("cannot be read: a.png"), std::string::npos) << c.name << ": " << fault;
        } else {
            // The contents decide and not the extension: JPEG bytes without their last two fail
            // behind a .png name, as PNG bytes pass behind .jpg. A .txt file only has to hold
            // something.
            EXPECT_NE(fault.find("cannot be read: " + c.name), std::string::npos) << c.name << ": " << fault;
        }
        fs::remove(root_ + c.name);
    }
    write(root_ + "assets.json", R"({"files": ["b.png", "gone.png"]})");
    files_->setAssetRoot(root_);
    EXPECT_NE(engine::assetFolderFault().find("lacks gone.png"), std::string::npos);
    // a.png still holds plain words, but it is no longer listed, so the check passes it over and
    // finds no fault.
    write(root_ + "assets.json", R"({"files": ["b.png"]})");
    files_->setAssetRoot(root_);
    EXPECT_EQ(engine::assetFolderFault(), "");
    fs::remove(root_ + "assets.json");
    files_->setAssetRoot(root_);
    EXPECT_NE(engine::assetFolderFault().find("assets.json"), std::string::npos);
    // A missing folder has its own message, distinct from that of a folder without a manifest.
    files_->setAssetRoot(base_ + "/none");
    EXPECT_NE(engine::assetFolderFault().find("no asset folder"), std::string::npos);
}

}  // namespace
