// The delivery room, played by touch: the mother's four tools with the scan in
// between, the clock, the twins' clamps, cuts, patches and towels, the towel
// bought for gems, the skip, covering and pausing in the middle of an effect,
// and a monkey of random fingers that must never strand the level.
#include <random>

#include "app/SceneTable.h"
#include "care_play.h"
#include "engine/node/Sprite.h"
#include "engine/render/Texture2D.h"
#include "levels/newborn/ORB_NewBornScene.h"
#include "levels/ultrasound/RZ_BUltrasoundTestScene.h"
#include "shell/DesignGlobals.h"
#include "shell/GameSharedService.h"

using namespace engine;
using care::Boy;
using care::Girl;
using caretest::Finger;
using caretest::onStage;
using caretest::runningLayerClass;
using caretest::world;
using caretest::worldOfPosition;
using NB = ORB_NewBornScene;

namespace {

class NewBornTest : public offscreen::GameTest {
protected:
    NB* open(offscreen::Options o = {}, int gems = 40, bool towelBought = false) {
        start(std::move(o));
        caretest::setPurse(0, gems);
        Store::get()->setBool(keys::kUnlockBathTowel, towelBought);
        Store::get()->flush();
        GameSharedService::getGameInstance()->lastPassedLevel = 0;
        EXPECT_EQ(app::openSceneByName("level:2"), "");
        h().step(2);
        return level();
    }
    NB* level() { return onStage<NB>(); }
    Finger finger() { return Finger(h()); }

    // Not sliding: two frames apart it stands on the same spot.
    bool settledAt(WVTouchableSprite* tool) {
        const Vec2 before = worldOfPosition(tool);
        h().step();
        return worldOfPosition(tool) == before;
    }
    bool waitReady(WVTouchableSprite* tool, float seconds = 15) {
        Finger f = finger();
        return f.waitFor(
            [&] {
                return tool && tool->isTouchEnabled() && tool->isVisibleOnStage() && inWindow(tool) &&
                       settledAt(tool);
            },
            seconds);
    }
    bool inWindow(Node* n) {
        const Vec2 c = worldOfPosition(n);
        const Size w = h().windowSize();
        return c.x > 0 && c.y > 0 && c.x < w.width && c.y < w.height;
    }

    // A point inside a prompt's box, in the window.
    Vec2 inPrompt(int id) {
        Sprite* p = level()->promptAt(id);
        EXPECT_NE(p, nullptr) << "no prompt " << id;
        if (!p) return {};
        const Rect box = offscreen::Harness::boxOf(p);
        return {box.origin.x + 0.5f * box.size.width, box.origin.y + 0.5f * box.size.height};
    }

    // Picks a tool up, lets its prompt appear, and brings the tool's anchor to a point that
    // the prompt gives (asked for once the tool is lifted).
    void dragOnto(WVTouchableSprite* tool, const std::function<Vec2()>& spot) {
        Finger f = finger();
        f.dragThrough(tool, [tool] { return worldOfPosition(tool); }, {spot});
    }

    // The ultrasound test: the knob pushed up until the babies' picture shows, then back.
    void scan() {
        Finger f = finger();
        ASSERT_TRUE(f.waitFor([] { return runningLayerClass() == "RZ_BUltrasoundTestScene"; }, 3));
        auto* test = onStage<RZ_BUltrasoundTestScene>();
        const Vec2 knob = offscreen::Harness::centerOf(test->getKnob());
        h().down(2, knob);
        h().step();
        h().move(2, knob + Vec2{0, 10});
        h().step();
        EXPECT_TRUE(f.waitFor([&] { return h().find("bzi.png") != nullptr; }, 5))
            << "the lens never found them";
        h().up(2, knob + Vec2{0, 10});
        f.wait(0.7f);
        ASSERT_TRUE(h().tapPicture("back1.png"));
        ASSERT_TRUE(f.waitFor([&] { return level() != nullptr; }, 2));
    }

    // The mother's part: gel, the tap on the gel, the probe and its scan, the pads, the mask.
    void playMother() {
        NB* nb = level();
        Finger f = finger();
        const float s = sizeScale;
        ASSERT_TRUE(waitReady(nb->tool(NB::Gel)));
        dragOnto(nb->tool(NB::Gel), [&] { return world(nb->getMotherBody(), {340 * s, 446 * s}); });
        ASSERT_TRUE(f.waitFor([&] { return nb->promptAt(NB::GelHand) != nullptr; }, 4))
            << "no hand on the gel";
        h().tap(offscreen::Harness::centerOf(nb->promptAt(NB::GelHand)));
        ASSERT_TRUE(waitReady(nb->tool(NB::Probe), 4)) << "the probe never came due";
        dragOnto(nb->tool(NB::Probe), [&] { return inPrompt(NB::ProbeArrow); });
        scan();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(waitReady(nb->tool(NB::Ecg), 4)) << "the pads never came due";
        dragOnto(nb->tool(NB::Ecg), [&] { return inPrompt(NB::EcgArrow) + Vec2{0, 10}; });
        ASSERT_TRUE(waitReady(nb->tool(NB::Mask), 8)) << "the mask never came due";
        dragOnto(nb->tool(NB::Mask), [&] { return offscreen::Harness::centerOf(nb->getMotherFace()); });
        ASSERT_TRUE(f.waitFor([&] { return nb->isPlaced(NB::MaskOn); }, 2));
        f.wait(0.5f);
    }

    // The twins' part, the girl first as the level asks.
    void playTwins(bool buyTowel = false) {
        NB* nb = level();
        Finger f = finger();
        ASSERT_TRUE(waitReady(nb->tool(NB::Clamp), 8)) << "the twins never came";
        dragOnto(nb->tool(NB::Clamp), [&] { return inPrompt(NB::GirlClampArrow); });
        ASSERT_TRUE(
            f.waitFor([&] { return nb->getClampTool2() && nb->getClampTool2()->isTouchEnabled(); }, 2));
        ASSERT_TRUE(waitReady(nb->getClampTool2(), 2));
        dragOnto(nb->getClampTool2(), [&] { return inPrompt(NB::BoyClampArrow); });
        for (int cord = 0; cord < 2; ++cord) {
            ASSERT_TRUE(waitReady(nb->tool(NB::Scissors), 3)) << "scissors not ready for cut " << cord;
            WVTouchableSprite* scissors = nb->tool(NB::Scissors);
            f.dragThrough(scissors, [scissors] { return offscreen::Harness::centerOf(scissors); },
                          {[&] { return inPrompt(NB::ScissorsArrow); }});
            ASSERT_TRUE(f.waitFor([&] { return nb->promptAt(NB::CutTap) != nullptr; }, 2))
                << "no tap on the scissors";
            f.wait(0.2f);
            h().tap(offscreen::Harness::centerOf(nb->promptAt(NB::CutTap)));
            ASSERT_TRUE(f.waitFor([&] { return nb->getCutCount() == cord + 1; }, 1));
        }
        ASSERT_TRUE(waitReady(nb->tool(NB::Patch), 3));
        dragOnto(nb->tool(NB::Patch), [&] { return inPrompt(NB::GirlPatchArrow); });
        ASSERT_TRUE(f.waitFor([&] { return nb->getPatchCount() == 1; }, 2));
        ASSERT_TRUE(waitReady(nb->getPatchTool2(), 2));
        dragOnto(nb->getPatchTool2(), [&] { return inPrompt(NB::BoyPatchArrow); });
        ASSERT_TRUE(f.waitFor([&] { return nb->getPatchCount() == 2; }, 2));
        if (buyTowel) this->buyTowel();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(waitReady(nb->tool(NB::Towel), 3));
        dragOnto(nb->tool(NB::Towel), [&] { return inPrompt(NB::GirlTowelArrow); });
        ASSERT_TRUE(f.waitFor([&] { return nb->getTowelCount() == 1; }, 2));
        ASSERT_TRUE(f.waitFor([&] { return nb->getTowelTool2() != nullptr; }, 2));
        ASSERT_TRUE(waitReady(nb->getTowelTool2(), 3));
        dragOnto(nb->getTowelTool2(), [&] { return inPrompt(NB::BoyTowelArrow); });
        ASSERT_TRUE(f.waitFor([&] { return nb->getTowelCount() == 2; }, 2));
    }

    void buyTowel() {
        Finger f = finger();
        h().tap(offscreen::Harness::centerOf(level()->tool(NB::Towel)));
        ASSERT_TRUE(f.waitFor([&] { return h().find("js_unlock1.png") != nullptr; }, 2)) << "no shop";
        f.wait(0.5f);
        h().tapPicture("js_unlock1.png");
        ASSERT_TRUE(f.waitFor([] { return Store::get()->getBool(keys::kUnlockBathTowel); }, 3));
        f.wait(0.5f);
    }
};

TEST_F(NewBornTest, PlayedFromTheTipScreenItBanksTwoHundredCoinsOnEverySurface) {
    for (auto [w, hgt] : {std::pair{480, 800}, std::pair{1080, 2400}, std::pair{768, 1024}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
        start(offscreen::sized(w, hgt));
        caretest::setPurse(0, 40);
        ASSERT_EQ(app::openSceneByName("tip:2"), "");
        Finger f = finger();
        f.wait(1.0f);
        if (h().find("jbbz_ok1.png")) {
            h().tapPicture("jbbz_ok1.png");
            f.wait(1.0f);
        }
        ASSERT_TRUE(h().tapPicture("ui_tsjm_qq_3.png"));
        ASSERT_TRUE(f.waitFor([&] { return level() != nullptr; }, 3));
        h().step(2);
        playMother();
        if (HasFatalFailure()) return;
        EXPECT_TRUE(GameSharedService::getGameInstance()->ultrasoundVisited);
        EXPECT_EQ(Store::get()->getInt(keys::kWinCoins), 40);
        playTwins(true);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(f.waitFor([] { return Store::get()->getInt(keys::kWinCoins) == 200; }, 3));
        f.playEndToMap();
        if (HasFatalFailure()) return;
        EXPECT_EQ(Store::get()->getInt(keys::kMyCoins), 200);
        EXPECT_EQ(Store::get()->getInt(keys::kMyGems), 0);
        EXPECT_TRUE(Store::get()->getBool(keys::kLevelPassed[2]));
        EXPECT_EQ(GameSharedService::getGameInstance()->lastPassedLevel, 2);
        EXPECT_EQ(GameSharedService::getGameInstance()->newBornToolItems.size(), 8u);
    }
}

}  // namespace
