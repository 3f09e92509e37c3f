// A screen carries on without any one of its pictures: a button or a piece
// whose picture cannot be loaded is left out, and the rest still plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "Harness.h"
#include "app/SceneTable.h"
#include "common/DamagedAssets.h"
#include "engine/app/Director.h"

using engine::Director;
using offscreen::Harness;

namespace {

TEST(LostPicture, EachScreenPlaysOnWithoutIt) {
    namespace fs = std::filesystem;
    struct Case {
        const char* screen;
        const char* lost;  // emptied in the asset folder
        const char* tap;   // a button still there, tapped once the screen has settled
    } cases[] = {
        {"title", "pt_play4.png", "stare1.png"},
        {"title", "sound_1.png", "stare1.png"},
        {"title", "ui_btnn_1.png", "stare1.png"},
        {"title", "stare1.png", "pt_play4.png"},
        {"ultrasound", "back1.png", nullptr},
        {"level:6", "reset1.png", "ui_an_1.png"},
        {"level:6", "ui_an_1.png", "ui_an_3.png"},
        {"show", "ui_an_11.png", nullptr},
        {"bird", "MiniGames/BirdFly/n1.png", nullptr},
        {"ladder", "MiniGames/JumpLadder/anniu1.png", "MiniGames/JumpLadder/anniu3.png"},
        {"ladder", "MiniGames/JumpLadder/anniu3.png", "MiniGames/JumpLadder/anniu1.png"},
        {"tilt", "MiniGames/Jump/d10.png", nullptr},
    };
    char pattern[] = "/tmp/nursery-lost-XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern));
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " without " + c.lost);
        const fs::path dir = fs::path(pattern) / std::to_string(n++);
        testing_assets::damagedAssets(dir, c.lost, "");
        offscreen::Options o;
        o.assets = dir.string();
        o.checkAssets = false;
        Harness h(o);
        ASSERT_TRUE(h.launch()) << h.error();
        ASSERT_EQ(app::openSceneByName(c.screen), "");
        h.step(240);
        h.draw(1);
        if (c.tap) {
            EXPECT_TRUE(h.tapPicture(c.tap));
            h.step(60);
            h.draw(1);
        }
        EXPECT_NE(Director::get()->getRunningScene(), nullptr);
        EXPECT_NE(std::find(h.missingAssets().begin(), h.missingAssets().end(), c.lost),
                  h.missingAssets().end())
            << "the screen did not miss the picture";
    }
    std::error_code ec;
    fs::remove_all(pattern, ec);
}

}  // namespace
