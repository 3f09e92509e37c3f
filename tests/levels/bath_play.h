// A finger for the bath: soap on both babies, the shower over the foam, the
// towel over the drops and the talcum bought for gems, on any fixture that
// offers the harness as h().
#pragma once

#include "care_play.h"
#include "frame/element/ORB_Element.h"
#include "levels/bath/ORB_BabySpaScene.h"
#include "shell/DesignGlobals.h"

namespace bathtest {

using namespace engine;
using namespace caretest;
using Bath = ORB_BabySpaScene;

template <class Base>
class BathPlay : public Base {
public:
    Bath* level() { return onStage<Bath>(); }
    // Seconds a finger rests on a drag's last point before it lets go.
    float hold = 0;
    Finger finger() { return Finger(this->h(), hold); }

    Vec2 arrowSpot(int tool, int baby) {
        const float s = sizeScale;
        const Vec2 p = tool == Bath::Shampoo
                           ? (baby == Boy ? Vec2{175 * s, 523 * s} : Vec2{150 * s, 524 * s})
                           : (baby == Boy ? Vec2{158 * s, 260 * s} : Vec2{170 * s, 259 * s});
        return world(level()->bodyOf(baby), p);
    }
    std::function<Vec2()> anchorOf(int tool) {
        Node* t = level()->toolAt(tool);
        return [t] { return worldOfPosition(t); };
    }

    // Shampoo or body wash on one baby, and the wait until it is back on its desk.
    void pour(int tool, int baby) {
        Finger f = finger();
        Bath* b = level();
        ASSERT_TRUE(f.waitFor([&] { return f.ready(b, tool); })) << "tool " << tool << " never ready";
        f.dragTo(b->toolAt(tool), arrowSpot(tool, baby));
        ASSERT_TRUE(b->isBusy()) << "no hit for tool " << tool;
        ASSERT_TRUE(f.waitFor([&] { return !b->isBusy() && (f.ready(b, tool) || !b->isToolPending(tool)); }));
    }

    void soapBoth(bool boyFirst) {
        for (int tool : {Bath::Shampoo, Bath::BodyWash})
            for (int baby : {boyFirst ? Boy : Girl, boyFirst ? Girl : Boy}) {
                pour(tool, baby);
                if (::testing::Test::HasFatalFailure()) return;
            }
    }

    // The shower over every bubble in one drag.
    void rinse() {
        Finger f = finger();
        Bath* b = level();
        ASSERT_TRUE(f.waitFor([&] { return f.ready(b, Bath::Shower); }));
        f.wait(1.0f);  // the last bubbles grow to their size
        std::vector<std::function<Vec2()>> spots;
        for (ORB_Element* bubble : b->getFoamBubbles()) {
            Ref<ORB_Element> keep(bubble);
            spots.push_back([bubble] { return worldOfPosition(bubble); });
        }
        f.dragThrough(b->toolAt(Bath::Shower), anchorOf(Bath::Shower), spots);
    }

    // The towel over every drop that is shown.
    void dry() {
        Finger f = finger();
        Bath* b = level();
        ASSERT_TRUE(f.waitFor([&] { return f.ready(b, Bath::Towel); }, 3));
        std::vector<std::function<Vec2()>> spots;
        for (int i = 0; i < Bath::kDrops; ++i)
            if (ORB_Element* drop = b->dropAt(i); drop && drop->getShow())
                spots.push_back([b, i] { return worldOfPosition(b->dropAt(i)); });
        f.dragThrough(b->toolAt(Bath::Towel), anchorOf(Bath::Towel), spots);
    }

    void buyTalcum() {
        Finger f = finger();
        this->h().tap(offscreen::Harness::centerOf(level()->getTalcumDesk()));
        ASSERT_TRUE(f.waitFor([&] { return this->h().find("js_unlock1.png") != nullptr; }, 2)) << "no shop";
        f.wait(0.5f);
        this->h().tapPicture("js_unlock1.png");
        ASSERT_TRUE(f.waitFor([] { return Store::get()->getBool(keys::kUnlockSpaBodyWash); }, 3));
        f.wait(0.5f);
    }
    // Soaped, rinsed, dried, the talcum bought and shaken over both babies.
    void playThrough() {
        Finger f = finger();
        Bath* b = level();
        soapBoth(true);
        if (::testing::Test::HasFatalFailure()) return;
        rinse();
        ASSERT_TRUE(f.waitFor([&] { return !b->isToolPending(Bath::Shower); }, 2)) << "foam left";
        f.wait(0.5f);
        dry();
        ASSERT_TRUE(f.waitFor([&] { return !b->isToolPending(Bath::Towel); }, 2)) << "drops left";
        buyTalcum();
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(f.waitFor([&] { return f.ready(b, Bath::Talcum); }, 2));
        f.dragThrough(
            b->toolAt(Bath::Talcum), anchorOf(Bath::Talcum),
            {[&] { return arrowSpot(Bath::Talcum, Boy); }, [&] { return arrowSpot(Bath::Talcum, Girl); }});
    }
};

}  // namespace bathtest
