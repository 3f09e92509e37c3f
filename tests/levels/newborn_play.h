// A finger for the delivery room: the mother's tools and the scan between
// them, then the twins' clamps, cuts, patches and towels, the towel bought for
// gems, on any fixture that offers the harness as h().
#pragma once

#include "care_play.h"
#include "levels/newborn/ORB_NewBornScene.h"
#include "levels/ultrasound/RZ_BUltrasoundTestScene.h"
#include "shell/DesignGlobals.h"

namespace newborntest {

using namespace engine;
using namespace caretest;
using NB = ORB_NewBornScene;

template <class Base>
class NewBornPlay : public Base {
public:
    NB* level() { return onStage<NB>(); }

    enum class Buy { Never, Early, Due };
    // Called in the middle of the gel, the monitors, the clock and a towel.
    std::function<void()> midEffect = [] {};
    // Seconds a finger rests on a drag's last point before it lets go.
    float hold = 0;
    Finger finger() { return Finger(this->h(), hold); }

    // Not sliding: two frames apart it stands on the same spot.
    bool settledAt(WVTouchableSprite* tool) {
        const Vec2 before = worldOfPosition(tool);
        this->h().step();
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
        const Size w = this->h().windowSize();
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
        this->h().down(2, knob);
        this->h().step();
        this->h().move(2, knob + Vec2{0, 10});
        this->h().step();
        EXPECT_TRUE(f.waitFor([&] { return this->h().find("bzi.png") != nullptr; }, 5))
            << "the lens never found them";
        this->h().up(2, knob + Vec2{0, 10});
        f.wait(0.7f);
        ASSERT_TRUE(this->h().tapPicture("back1.png"));
        ASSERT_TRUE(f.waitFor([&] { return level() != nullptr; }, 2));
    }

    // The mother's part: gel, the tap on the gel, the probe and its scan, the pads, the mask.
    void playMother() {
        NB* nb = level();
        Finger f = finger();
        const float s = sizeScale;
        ASSERT_TRUE(waitReady(nb->tool(NB::Gel)));
        dragOnto(nb->tool(NB::Gel), [&] { return world(nb->getMotherBody(), {340 * s, 446 * s}); });
        f.wait(0.8f);
        midEffect();
        ASSERT_TRUE(f.waitFor([&] { return nb->promptAt(NB::GelHand) != nullptr; }, 4))
            << "no hand on the gel";
        this->h().tap(offscreen::Harness::centerOf(nb->promptAt(NB::GelHand)));
        ASSERT_TRUE(waitReady(nb->tool(NB::Probe), 4)) << "the probe never came due";
        dragOnto(nb->tool(NB::Probe), [&] { return inPrompt(NB::ProbeArrow); });
        scan();
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(waitReady(nb->tool(NB::Ecg), 4)) << "the pads never came due";
        dragOnto(nb->tool(NB::Ecg), [&] { return inPrompt(NB::EcgArrow) + Vec2{0, 10}; });
        f.wait(1.5f);
        midEffect();
        ASSERT_TRUE(waitReady(nb->tool(NB::Mask), 8)) << "the mask never came due";
        dragOnto(nb->tool(NB::Mask), [&] { return offscreen::Harness::centerOf(nb->getMotherFace()); });
        ASSERT_TRUE(f.waitFor([&] { return nb->isPlaced(NB::MaskOn); }, 2));
        f.wait(1.5f);
        midEffect();
    }

    // The twins' part, the girl first as the level asks.
    void playTwins(Buy buy = Buy::Due) {
        NB* nb = level();
        Finger f = finger();
        ASSERT_TRUE(waitReady(nb->tool(NB::Clamp), 8)) << "the twins never came";
        if (buy == Buy::Early) {
            buyTowel();
            if (::testing::Test::HasFatalFailure()) return;
            EXPECT_FALSE(nb->getLockBadge()->isVisible());
            EXPECT_FALSE(nb->tool(NB::Towel)->isTouchEnabled())
                << "bought early, the towel waits for its turn";
            EXPECT_EQ(Store::get()->getInt(keys::kMyGems), 0);
        }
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
            this->h().tap(offscreen::Harness::centerOf(nb->promptAt(NB::CutTap)));
            ASSERT_TRUE(f.waitFor([&] { return nb->getCutCount() == cord + 1; }, 1));
        }
        ASSERT_TRUE(waitReady(nb->tool(NB::Patch), 3));
        dragOnto(nb->tool(NB::Patch), [&] { return inPrompt(NB::GirlPatchArrow); });
        ASSERT_TRUE(f.waitFor([&] { return nb->getPatchCount() == 1; }, 2));
        ASSERT_TRUE(waitReady(nb->getPatchTool2(), 2));
        dragOnto(nb->getPatchTool2(), [&] { return inPrompt(NB::BoyPatchArrow); });
        ASSERT_TRUE(f.waitFor([&] { return nb->getPatchCount() == 2; }, 2));
        if (buy == Buy::Due) {
            EXPECT_FALSE(nb->tool(NB::Towel)->isTouchEnabled()) << "locked";
            buyTowel();
        }
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(waitReady(nb->tool(NB::Towel), 3));
        dragOnto(nb->tool(NB::Towel), [&] { return inPrompt(NB::GirlTowelArrow); });
        ASSERT_TRUE(f.waitFor([&] { return nb->getTowelCount() == 1; }, 2));
        f.wait(0.5f);
        midEffect();
        ASSERT_TRUE(f.waitFor([&] { return nb->getTowelTool2() != nullptr; }, 2));
        ASSERT_TRUE(waitReady(nb->getTowelTool2(), 3));
        dragOnto(nb->getTowelTool2(), [&] { return inPrompt(NB::BoyTowelArrow); });
        ASSERT_TRUE(f.waitFor([&] { return nb->getTowelCount() == 2; }, 2));
    }

    void buyTowel() {
        Finger f = finger();
        this->h().tap(offscreen::Harness::centerOf(level()->tool(NB::Towel)));
        ASSERT_TRUE(f.waitFor([&] { return this->h().find("js_unlock1.png") != nullptr; }, 2)) << "no shop";
        f.wait(0.5f);
        this->h().tapPicture("js_unlock1.png");
        ASSERT_TRUE(f.waitFor([] { return Store::get()->getBool(keys::kUnlockBathTowel); }, 3));
        f.wait(0.5f);
    }
};

}  // namespace newborntest
