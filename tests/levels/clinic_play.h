// A finger for the clinic: each tool brought to its spot on each baby, the
// tissue bought for gems when it is due, on any fixture that offers the
// harness as h().
#pragma once

#include "care_play.h"
#include "frame/element/ORB_Element.h"
#include "levels/clinic/ORB_BabyClinicScene.h"
#include "shell/DesignGlobals.h"

namespace clinictest {

using namespace engine;
using namespace caretest;
using Clinic = ORB_BabyClinicScene;

template <class Base>
class ClinicPlay : public Base {
public:
    Clinic* level() { return onStage<Clinic>(); }
    // Seconds a finger rests on a drag's last point before it lets go.
    float hold = 0;
    Finger finger() { return Finger(this->h(), hold); }

    // Where each tool must be brought for a baby, and the point of the tool that must get there.
    Vec2 target(int tool, int baby) {
        const float s = sizeScale;
        Clinic* c = level();
        switch (tool) {
            case Clinic::Thermometer:
                return world(c->bodyOf(baby), baby == Boy ? Vec2{164 * s, 476 * s} : Vec2{150 * s, 464 * s});
            case Clinic::Stethoscope:
                return world(c->bodyOf(baby), baby == Boy ? Vec2{168 * s, 266 * s} : Vec2{172 * s, 264 * s});
            case Clinic::Dropper:
                return world(c->faceOf(baby), baby == Boy ? Vec2{85 * s, 25 * s} : Vec2{94 * s, 25 * s});
            case Clinic::FeverPatch:
                return world(c->bodyOf(baby), baby == Boy ? Vec2{156 * s, 464 * s} : Vec2{152 * s, 459 * s});
            default: {
                ORB_Element* nose = c->snotOf(baby);
                const Size n = nose->getContentSize();
                return world(nose, {n.width / 2, n.height / 2});
            }
        }
    }
    std::function<Vec2()> workPoint(int tool) {
        WVTouchableSprite* t = level()->toolAt(tool);
        if (tool == Clinic::Thermometer) {
            Node* tip = t->getChildByTag(Clinic::kTipTag);
            return [tip] { return world(tip, {12 * sizeScale, 14 * sizeScale}); };
        }
        return [t] { return worldOfPosition(t); };
    }

    // One tool on one baby, and the wait until the level is ready for the next touch.
    void use(int tool, int baby) {
        Finger f = finger();
        Clinic* c = level();
        ASSERT_TRUE(f.waitFor([&] { return f.ready(c, tool); })) << "tool " << tool << " never ready";
        f.dragPointTo(c->toolAt(tool), workPoint(tool), target(tool, baby));
        ASSERT_TRUE(f.waitFor([&] { return c->isBabyDone(baby) || !c->isToolPending(tool); }))
            << "tool " << tool << " did nothing for baby " << baby;
        ASSERT_TRUE(f.waitFor([&] { return settled(tool); })) << "tool " << tool << " never came to rest";
    }

    // Nothing acting and the next touch possible: the tool back on its desk, or the next one due.
    bool settled(int tool) {
        Finger f = finger();
        Clinic* c = level();
        if (c->isBusy()) return false;
        if (c->isToolPending(tool)) return f.ready(c, tool);
        const int next = tool + 1;
        if (next == c->toolCount()) return true;
        if (next == Clinic::Tissue) return tissueDue();
        return f.ready(c, next);
    }

    // Every tool still to do on every baby it has not served, in an order the level allows.
    void playRest(bool boyFirst = true, int untilTool = Clinic::Tissue + 1) {
        Clinic* c = level();
        for (int tool = 0; tool < untilTool; ++tool) {
            if (!c->isToolPending(tool)) continue;
            if (tool == Clinic::Tissue && !Store::get()->getBool(keys::kUnlockDoctorTissue)) buyTissue();
            int order[2] = {boyFirst ? Boy : Girl, boyFirst ? Girl : Boy};
            if (tool == Clinic::FeverPatch) order[0] = c->getPatchBaby(), order[1] = 1 - c->getPatchBaby();
            for (int baby : order) {
                if (!c->isToolPending(tool)) break;
                if (!c->isBabyDone(baby)) use(tool, baby);
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
    }

    // The tissue box has slid in and pulses.
    bool tissueDue() {
        Sprite* box = level()->getTissueBox();
        return box->getPosition() == Vec2{0.8f * kSizeDevice.width, 0.12f * kSizeDevice.height} &&
               box->numberOfRunningActions() > 0;
    }

    void playRestBeforeTissue() { playRest(true, Clinic::Tissue); }

    void buyTissue() {
        Finger f = finger();
        Clinic* c = level();
        ASSERT_TRUE(f.waitFor([&] { return tissueDue(); }))
            << "pending " << c->isToolPending(0) << c->isToolPending(1) << c->isToolPending(2)
            << c->isToolPending(3) << c->isToolPending(4) << " busy " << c->isBusy() << " box at "
            << c->getTissueBox()->getPosition().x;
        this->h().tap(offscreen::Harness::centerOf(c->getTissueBox()));
        ASSERT_TRUE(f.waitFor([&] { return this->h().find("js_unlock1.png") != nullptr; }, 2)) << "no shop";
        f.wait(0.5f);
        this->h().tapPicture("js_unlock1.png");
        ASSERT_TRUE(f.waitFor([] { return Store::get()->getBool(keys::kUnlockDoctorTissue); }, 3));
        f.wait(0.5f);
    }
};

}  // namespace clinictest
