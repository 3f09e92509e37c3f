// A finger for the pregnancy check-up: it brings each tool to its mark on the
// mother, rubs the oil in, pumps the cuff and buys the fan, on any fixture that
// offers the harness as h().
#pragma once

#include "care_play.h"
#include "levels/pregnancy/YL_PregnantWomenScene.h"
#include "shell/DesignGlobals.h"

namespace pregnancytest {

using namespace engine;
using namespace caretest;
using Level = YL_PregnantWomenScene;

template <class Base>
class PregnancyPlay : public Base {
public:
    Level* level() { return onStage<Level>(); }
    // Seconds a finger rests on a drag's last point before it lets go.
    float hold = 0;
    Finger finger() { return Finger(this->h(), hold); }

    // A point of the mother, given in the art's units, in the window.
    Vec2 onMother(Vec2 units) { return world(level()->getBody(), units * sizeScale); }
    Vec2 markerCentre() {
        Sprite* m = level()->getMarker();
        const Size s = m->getContentSize();
        return world(m, {s.width / 2, s.height / 2});
    }

    // Where the tool's working point must go for a hit, once its drag has begun.
    Vec2 aimFor(int tool) {
        static const Vec2 marks[] = {{320, 404}, {320, 404}, {310, 650}, {472, 448}, {310, 650},
                                     {310, 650}, {310, 650}, {320, 404}, {480, 700}};
        Vec2 at = onMother(marks[tool]);
        WVTouchableSprite* t = level()->toolAt(tool);
        const Vec2 size =
            world(t, {t->getContentSize().width, t->getContentSize().height}) - world(t, {0, 0});
        if (tool == Level::Earphones) at = at - size * 0.15f;
        if (tool == Level::Fan) at.y += size.y / 2;
        return at;
    }

    // Drags the due tool so that it hits; false when it never became ready.
    bool bring(int tool, Vec2 to = {-1, -1}) {
        Finger f = finger();
        Level* l = level();
        if (!f.waitFor([&] { return f.ready(l, tool); })) {
            ADD_FAILURE() << "tool " << tool << " never ready";
            return false;
        }
        WVTouchableSprite* t = l->toolAt(tool);
        const bool hit = to.x < 0;
        f.dragThrough(
            t, [t] { return worldOfPosition(t); }, {[&] { return hit ? aimFor(tool) : to; }}, 10);
        return true;
    }

    void rubOil() {
        Finger f = finger();
        ASSERT_TRUE(f.waitFor([&] { return level()->getHand() != nullptr; }, 3)) << "no hand";
        Sprite* third = level()->getOil(2);
        const Vec2 c = offscreen::Harness::centerOf(third);
        this->h().down(7, c + Vec2{-10, 0});
        this->h().step();
        this->h().move(7, c);
        this->h().step();
        this->h().up(7, c);
        this->h().step();
    }

    void pumpCuff(int taps) {
        Finger f = finger();
        ASSERT_TRUE(f.waitFor([&] { return level()->getPressureState() == Level::Pressure::CuffOn; }, 2));
        for (int i = 0; i < taps; ++i) this->h().tap(markerCentre());
    }

    void playPageOne() {
        ASSERT_TRUE(bring(Level::OliveOil));
        rubOil();
        ASSERT_TRUE(bring(Level::Clothes));
        ASSERT_TRUE(bring(Level::Thermometer));
        ASSERT_TRUE(bring(Level::Cuff));
        pumpCuff(10);
        ASSERT_TRUE(bring(Level::Oxygen));
    }
    void playPageTwoToFan() {
        ASSERT_TRUE(bring(Level::Vitamins));
        for (int bite = 0; bite < 3; ++bite) ASSERT_TRUE(bring(Level::Fork));
        ASSERT_TRUE(bring(Level::Earphones));
    }

    void buyFan() {
        Finger f = finger();
        WVTouchableSprite* fan = level()->toolAt(Level::Fan);
        this->h().tap(offscreen::Harness::centerOf(fan));
        ASSERT_TRUE(f.waitFor([&] { return this->h().find("js_unlock1.png") != nullptr; }, 2)) << "no shop";
        f.wait(0.5f);
        this->h().tapPicture("js_unlock1.png");
        ASSERT_TRUE(f.waitFor([] { return Store::get()->getBool(keys::kUnlockFan); }, 3));
        f.wait(0.5f);
    }

    // Every tool from the first to the fan, the fan bought when it is due.
    void playThrough() {
        playPageOne();
        if (::testing::Test::HasFatalFailure()) return;
        playPageTwoToFan();
        if (::testing::Test::HasFatalFailure()) return;
        Finger f = finger();
        Level* l = level();
        ASSERT_TRUE(f.waitFor([&] { return !l->isToolPending(Level::Earphones); }, 5));
        buyFan();
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(bring(Level::Fan));
        ASSERT_TRUE(f.waitFor([&] { return !l->isToolPending(Level::Fan); }, 6)) << "the fan never finished";
    }
};

}  // namespace pregnancytest
