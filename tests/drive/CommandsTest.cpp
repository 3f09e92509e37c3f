// The driver's commands as an outside script meets them: every answer is one
// line of JSON, whatever bytes the line or the game's reports hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "Commands.h"
#include "GameTest.h"
#include "app/SceneTable.h"

using nlohmann::json;

namespace {

class DriveCommands : public offscreen::GameTest {
protected:
    json ask(const std::string& line) {
        const std::string answer = drive::answer(h(), line);
        EXPECT_EQ(answer.find('\n'), std::string::npos) << line;
        return json::parse(answer);
    }
    json open(const std::string& scene) {
        EXPECT_EQ(app::openSceneByName(scene), "");
        return ask("step 1");
    }
};

TEST_F(DriveCommands, ALineThatIsNotUtf8IsAnErrorAndChangesNothing) {
    start();
    open("map");
    const std::string folder = scratchFolder("drive");
    const std::string shot = folder + "/a\xcf.png";
    for (const std::string& line :
         {std::string("\xcf"), std::string("step \xcf"), std::string("tap 10 \xff\xfe"), "shot " + shot,
          std::string("key back\xc3")}) {
        const json before = ask("tree");
        const json answer = ask(line);
        ASSERT_TRUE(answer.contains("error")) << answer.dump();
        EXPECT_TRUE(answer["error"].is_string());
        EXPECT_EQ(ask("tree"), before);
    }
    EXPECT_FALSE(std::filesystem::exists(shot));
    EXPECT_EQ(ask("step 1"), json::object());
}

// Words left over, counts past the bound and file names with a zero byte are
// refused before anything runs: the events stay to be asked for, no frame
// passes and no file is written.
TEST_F(DriveCommands, AMalformedLineIsAnErrorAndChangesNothing) {
    start();
    open("show");
    ask("events");
    ASSERT_TRUE(h().tapPicture("ui_share_1.png"));
    const std::string folder = scratchFolder("drive");
    for (const std::string& line :
         {std::string("events now"), std::string("tree x"), std::string("stats 1"),
          std::string("step 1000001"), std::string("draw 1000001"), std::string("step 2147483647"),
          std::string("step 99999999999"), "shot " + folder + std::string("/a\0b.png", 8),
          "shot " + folder + "/a.png extra"}) {
        const json before = ask("tree");
        const json answer = ask(line);
        EXPECT_TRUE(answer.contains("error") && answer["error"].is_string()) << line;
        EXPECT_EQ(ask("tree"), before) << line;
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_FALSE(ask("events")["events"].empty());
    EXPECT_EQ(ask("step 1000"), json::object());
}

TEST_F(DriveCommands, EventsFromADataFolderWhoseNameIsNotUtf8AreStillAnswered) {
    const std::string data = scratchFolder("drive") + "/nursery-\xcf\x28";
    std::filesystem::create_directories(data);
    offscreen::Options o;
    o.data = data;
    start(o);
    open("show");
    ask("events");
    ASSERT_TRUE(h().tapPicture("ui_share_1.png"));
    const json events = ask("events")["events"];
    std::string path;
    for (const json& e : events)
        if (e.value("java", "") == "showNativeShareUI") path = e["args"].back();
    // The byte that is not UTF-8 comes back as U+FFFD, the rest as it is.
    EXPECT_NE(path.find("nursery-\xef\xbf\xbd("), std::string::npos) << events.dump();
}

TEST_F(DriveCommands, AShotThatCannotBeWrittenIsAnError) {
    start();
    open("title");
    const std::string folder = scratchFolder("drive");
    EXPECT_EQ(ask("shot " + folder + "/title.png"), json::object());
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/title.png"));
    EXPECT_TRUE(ask("shot /dev/full").contains("error"));
    EXPECT_TRUE(ask("shot " + folder + "/no-such-folder/title.png").contains("error"));
}

// A tool that is due can be dragged and one that is not cannot; the tree says which.
TEST_F(DriveCommands, TheTreeTellsWhetherEachToolCanBeDragged) {
    start();
    open("level:1");
    ask("step 120");
    const json tree = ask("tree");
    int on = 0, off = 0;
    for (const json& n : tree["nodes"]) {
        if (n["class"] != "WVTouchableSprite") continue;
        ASSERT_TRUE(n.contains("enabled")) << n.dump();
        (n["enabled"].get<bool>() ? on : off)++;
    }
    EXPECT_GT(on, 0);
    EXPECT_GT(off, 0);
}

}  // namespace
