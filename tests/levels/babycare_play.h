// A finger for baby care: nappies, bottles, spoonfuls, wiped faces, the
// second tray and the lamp bought for gems, on any fixture that offers the
// harness as h().
#pragma once

#include "care_play.h"
#include "frame/element/ORB_Element.h"
#include "levels/babycare/ORB_BabyCareScene.h"
#include "shell/DesignGlobals.h"

namespace babycaretest {

using namespace engine;
using namespace caretest;
using Care = ORB_BabyCareScene;

template <class Base>
class BabyCarePlay : public Base {
public:
    Care* level() { return onStage<Care>(); }
    // Seconds a finger rests on a drag's last point before it lets go.
    float hold = 0;
    Finger finger() { return Finger(this->h(), hold); }

    // Where each tool's working point must be brought for a baby, in window points.
    Vec2 target(int tool, int baby) {
        const float s = sizeScale;
        Care* c = level();
        const bool boy = baby == Boy;
        switch (tool) {
            case Care::Diaper:
                return world(c->bodyOf(baby), boy ? Vec2{158 * s, 160 * s} : Vec2{168 * s, 160 * s});
            case Care::Toy:
                return world(c->bodyOf(baby), boy ? Vec2{162 * s, 258 * s} : Vec2{170 * s, 248 * s});
            case Care::Bottle:
            case Care::Spoon:
            case Care::Pacifier:
                return world(c->faceOf(baby), boy ? Vec2{85 * s, 25 * s} : Vec2{94 * s, 25 * s});
            case Care::Blanket: {
                const Size b = c->bodyOf(Boy)->getContentSize();
                return world(c->bodyOf(Boy), {b.width, 0.4f * b.height});
            }
            default: {
                ORB_Element* dirt = c->dirtOf(baby);
                const Size d = dirt->getContentSize();
                return world(dirt, {d.width / 2, d.height / 2});
            }
        }
    }
    std::function<Vec2()> anchorOf(int tool) {
        WVTouchableSprite* t = level()->toolAt(tool);
        return [t] { return worldOfPosition(t); };
    }

    // The tool can be picked up: on its desk, touchable, nothing acting.
    bool ready(int tool) { return finger().ready(level(), tool); }

    // The lamp is due: on the tray and pulsing, whether bought or not.
    bool lampDue() {
        Care* c = level();
        WVTouchableSprite* lamp = c->toolAt(Care::Lamp);
        return !c->isToolPending(Care::Blanket) && lamp->getPosition() == c->homePoint(Care::Lamp) &&
               lamp->numberOfRunningActions() > 0;
    }

    // Nothing acting and the next touch possible.
    bool settled(int tool) {
        Care* c = level();
        if (c->isBusy()) return false;
        if (c->isToolPending(tool)) return ready(tool);
        const int next = tool + 1;
        if (next == Care::Lamp) return lampDue();
        return next == Care::kToolCount || ready(next);
    }

    // One use of a tool on one baby, and the wait until the level takes the next touch.
    void use(int tool, int baby) {
        Finger f = finger();
        Care* c = level();
        ASSERT_TRUE(f.waitFor([&] { return ready(tool); })) << "tool " << tool << " never ready";
        const int spoonfuls = c->spoonfulsOf(baby);
        f.dragPointTo(c->toolAt(tool), anchorOf(tool), target(tool, baby));
        ASSERT_TRUE(f.waitFor([&] {
            if (!c->isToolPending(tool)) return true;
            return tool == Care::Spoon ? c->spoonfulsOf(baby) > spoonfuls : c->isBabyDone(baby);
        })) << "tool "
            << tool << " did nothing for baby " << baby;
        ASSERT_TRUE(f.waitFor([&] { return settled(tool); })) << "tool " << tool << " never came to rest";
    }

    // Every use a tool still owes, boy or girl first where the child may choose.
    void finish(int tool, bool boyFirst) {
        Care* c = level();
        if (!c->isToolPending(tool)) return;
        const int first = boyFirst ? Boy : Girl;
        if (tool == Care::Spoon) {
            for (int round = 0; round < Care::kSpoonfuls && c->isToolPending(tool); ++round)
                for (int baby : {first, 1 - first})
                    if (c->spoonfulsOf(baby) < Care::kSpoonfuls && c->isToolPending(tool)) {
                        use(tool, baby);
                        if (::testing::Test::HasFatalFailure()) return;
                    }
            return;
        }
        if (tool == Care::Blanket) {
            use(tool, Boy);
            return;
        }
        for (int i = 0; i < 2 && c->isToolPending(tool); ++i) {
            ASSERT_TRUE(finger().waitFor([&] { return !c->isBusy(); }));
            int baby = i == 0 ? first : 1 - first;
            if (tool != Care::Tissue) baby = c->nextBabyFor(tool);
            if (c->isBabyDone(baby) || (tool == Care::Tissue && !c->dirtOf(baby))) baby = 1 - baby;
            use(tool, baby);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }

    void playUpTo(int untilTool, bool boyFirst = true) {
        for (int tool = 0; tool < untilTool; ++tool) {
            if (!level()->isToolPending(tool)) continue;
            finish(tool, boyFirst);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }

    void tapLampAndBuy() {
        Finger f = finger();
        this->h().tap(offscreen::Harness::centerOf(level()->toolAt(Care::Lamp)));
        ASSERT_TRUE(f.waitFor([&] { return this->h().find("js_unlock1.png") != nullptr; }, 2)) << "no shop";
        f.wait(0.5f);
        this->h().tapPicture("js_unlock1.png");
        ASSERT_TRUE(f.waitFor([] { return Store::get()->getBool(keys::kUnlockCareLight); }, 3));
        f.wait(0.5f);
    }

    // From the lamp due to the map.
    void bedtimeToMap() {
        Finger f = finger();
        Care* c = level();
        ASSERT_TRUE(f.waitFor([&] { return lampDue(); }, 3));
        if (!Store::get()->getBool(keys::kUnlockCareLight)) tapLampAndBuy();
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(f.waitFor([&] { return ready(Care::Lamp); }, 2));
        this->h().tap(offscreen::Harness::centerOf(c->toolAt(Care::Lamp)));
        f.playEndToMap();
    }
};

}  // namespace babycaretest
