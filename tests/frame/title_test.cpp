// The title screen, played by touch.
#include <algorithm>

#include "GameTest.h"
#include "engine/app/Director.h"
#include "engine/node/Node.h"
#include "engine/platform/Audio.h"
#include "shell/GameSharedService.h"

using namespace engine;
using offscreen::Event;
using offscreen::GameTest;
using offscreen::sized;

namespace {

// Taps the title's buttons and checks what each one sets off: a sound event, a call to the Java
// part or a change of picture. The buttons come in by animation, so most tests step some frames
// before the first tap. Events pile up in the harness until they are taken, so the tests that look
// for one empty the list first.
class TitleTest : public GameTest {
protected:
    // Takes the events while looking, so a second call sees only what has happened since the
    // first. All three values must match; a stopped tune has an empty name and stopped set.
    bool sawEvent(Event::Kind kind, const std::string& name, bool stopped = false) {
        auto ev = h().takeEvents();
        return std::any_of(ev.begin(), ev.end(), [&](const Event& e) {
            return e.kind == kind && e.name == name && e.stopped == stopped;
        });
    }
};

TEST_F(TitleTest, StartButtonSlidesInFromTheRight) {
    start();
    Node* startButton = h().find("stare1.png");
    ASSERT_NE(startButton, nullptr);
    Size w = h().windowSize();
    EXPECT_GT(h().centerOf(startButton).x, w.width);  // off screen for the first 0.3 s
    h().step(60);
    Vec2 c = h().centerOf(startButton);
    // The design is 320 x 480, so the button rests at about (176, 153.6).
    EXPECT_NEAR(c.x, 320 * 0.55, 0.5);
    EXPECT_NEAR(c.y, 480 * 0.32, 0.5);
}

TEST_F(TitleTest, MusicSwitchStopsAndRestartsTheTune) {
    start();
    h().step(30);
    h().takeEvents();
    ASSERT_TRUE(h().tapPicture("sound_1.png"));
    EXPECT_TRUE(sawEvent(Event::Kind::Music, "", true));
    EXPECT_FALSE(GameSharedService::getGameInstance()->musicOn);
    ASSERT_NE(h().find("sound_3.png"), nullptr);
    ASSERT_TRUE(h().tapPicture("sound_3.png"));
    EXPECT_TRUE(sawEvent(Event::Kind::Music, "game.mp3"));
    EXPECT_TRUE(GameSharedService::getGameInstance()->musicOn);
}

TEST_F(TitleTest, PortalButtonWaitsASecondThenOpensThePortal) {
    start();
    Node* portal = nullptr;
    // Found by class name rather than by picture; with several matches the last one would be used.
    for (Node* n : h().nodes())
        if (std::string(n->className()) == "ControlButton") portal = n;
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(portal->getScale(), 0.0f);
    h().step(120);
    EXPECT_FLOAT_EQ(portal->getScale(), 0.8f);
    h().takeEvents();
    h().tap(h().centerOf(portal));
    EXPECT_EQ(h().javaCalls("openYoyexUrl").size(), 1u);
}

TEST_F(TitleTest, CornerButtonsAskTheJavaPart) {
    start();
    h().step(60);
    ASSERT_TRUE(h().tapPicture("ui_btnn_1.png"));
    EXPECT_EQ(h().javaCalls("showMoreApp").size(), 1u);
    // Back only asks the Java part to confirm, so each press makes its own call and the title
    // stays the one scene on the stack.
    h().keyBack();
    h().keyBack();
    EXPECT_EQ(h().javaCalls("showExitConfirmDlg").size(), 2u);
    EXPECT_EQ(Director::get()->sceneStackDepth(), 1u);
}

TEST_F(TitleTest, LooksRightOnTallAndSquareSurfaces) {
    for (auto [w, hgt] : {std::pair{480, 800}, std::pair{768, 1024}, std::pair{1080, 2400}}) {
        start(sized(w, hgt));
        h().step(140);  // between the more-apps button's pulses
        for (const char* picture :
             {"sound_1.png", "ui_btnn_1.png", "pt_play4.png", "stare1.png", "ui_yw.png"}) {
            Node* n = h().find(picture);
            ASSERT_NE(n, nullptr) << picture;
            Rect box = h().boxOf(n);
            Size win = h().windowSize();
            // Half a point of slack lets a picture sit exactly on an edge despite rounding.
            EXPECT_GE(box.minX(), -0.5f) << picture << " at " << w << "x" << hgt;
            EXPECT_LE(box.maxX(), win.width + 0.5f) << picture;
            EXPECT_GE(box.minY(), -0.5f) << picture;
            EXPECT_LE(box.maxY(), win.height + 0.5f) << picture;
        }
        TearDown();
    }
}

}  // namespace
