// The bath, played by touch: hair and body soaped on both babies, the foam
// rinsed off, the drops dried, the talcum bought and shaken over both.
#include "app/SceneTable.h"
#include "care_play.h"
#include "engine/node/Sprite.h"
#include "engine/render/Texture2D.h"
#include "frame/element/ORB_Element.h"
#include "levels/bath/ORB_BabySpaScene.h"
#include "shell/DesignGlobals.h"

using namespace engine;
using care::Boy;
using care::Girl;
using caretest::Finger;
using caretest::onStage;
using caretest::world;
using caretest::worldOfPosition;
using Bath = ORB_BabySpaScene;

namespace {

class BathTest : public offscreen::GameTest {
protected:
    Bath* open(offscreen::Options o = {}, int gems = 80, bool talcumBought = false) {
        start(std::move(o));
        caretest::enterLevel(4, gems, keys::kUnlockSpaBodyWash, talcumBought);
        h().step(2);
        return onStage<Bath>();
    }
    Bath* level() { return onStage<Bath>(); }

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
        Finger f(h());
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
                if (HasFatalFailure()) return;
            }
    }

    // The shower over every bubble in one drag.
    void rinse() {
        Finger f(h());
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
        Finger f(h());
        Bath* b = level();
        ASSERT_TRUE(f.waitFor([&] { return f.ready(b, Bath::Towel); }, 3));
        std::vector<std::function<Vec2()>> spots;
        for (int i = 0; i < Bath::kDrops; ++i)
            if (ORB_Element* drop = b->dropAt(i); drop && drop->getShow())
                spots.push_back([b, i] { return worldOfPosition(b->dropAt(i)); });
        f.dragThrough(b->toolAt(Bath::Towel), anchorOf(Bath::Towel), spots);
    }

    void buyTalcum() {
        Finger f(h());
        h().tap(offscreen::Harness::centerOf(level()->getTalcumDesk()));
        ASSERT_TRUE(f.waitFor([&] { return h().find("js_unlock1.png") != nullptr; }, 2)) << "no shop";
        f.wait(0.5f);
        h().tapPicture("js_unlock1.png");
        ASSERT_TRUE(f.waitFor([] { return Store::get()->getBool(keys::kUnlockSpaBodyWash); }, 3));
        f.wait(0.5f);
    }
};

TEST_F(BathTest, WashedByTouchItBanksFourHundredCoinsOnEverySurface) {
    struct Case {
        int w, h;
        bool boyFirst;
    };
    for (Case c : {Case{480, 800, false}, Case{1080, 2400, true}, Case{768, 1024, false}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Bath* b = open(offscreen::sized(c.w, c.h));
        Finger f(h());
        soapBoth(c.boyFirst);
        if (HasFatalFailure()) return;
        EXPECT_GE(b->getFoamBubbles().size(), 20u);

        rinse();
        ASSERT_TRUE(f.waitFor([&] { return !b->isToolPending(Bath::Shower); }, 2)) << "foam left";
        f.wait(0.5f);
        dry();
        ASSERT_TRUE(f.waitFor([&] { return !b->isToolPending(Bath::Towel); }, 2)) << "drops left";

        buyTalcum();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(f.waitFor([&] { return f.ready(b, Bath::Talcum); }, 2));
        f.dragThrough(
            b->toolAt(Bath::Talcum), anchorOf(Bath::Talcum),
            {[&] { return arrowSpot(Bath::Talcum, Boy); }, [&] { return arrowSpot(Bath::Talcum, Girl); }});
        f.playEndToMap();
        if (HasFatalFailure()) return;
        EXPECT_EQ(Store::get()->getInt(keys::kMyCoins), 400);
        EXPECT_EQ(Store::get()->getInt(keys::kMyGems), 0);
        EXPECT_TRUE(Store::get()->getBool(keys::kLevelPassed[4]));
    }
}

TEST_F(BathTest, TheShowerLetGoEarlyStaysAndTheTalcumCanServeOneBabyAtATime) {
    Bath* b = open({}, 0, true);
    Finger f(h());
    soapBoth(true);
    if (HasFatalFailure()) return;
    // The shampoo keeps its second frame and the size it had in the hand.
    WVTouchableSprite* shampoo = b->toolAt(Bath::Shampoo);
    EXPECT_EQ(shampoo->getTexture(), TextureCache::get()->addImage("xifashui1.png"));
    EXPECT_EQ(shampoo->getScale(), 1.0f);

    // One bubble rinsed, then let go: the shower waits on its desk, six drops appear.
    ASSERT_TRUE(f.waitFor([&] { return f.ready(b, Bath::Shower); }));
    f.wait(1.0f);
    const std::size_t bubbles = b->getFoamBubbles().size();
    ORB_Element* one = b->getFoamBubbles().at(0);
    f.dragThrough(b->toolAt(Bath::Shower), anchorOf(Bath::Shower), {[one] { return worldOfPosition(one); }});
    f.wait(0.5f);
    EXPECT_LT(b->getFoamBubbles().size(), bubbles);
    EXPECT_TRUE(b->isToolPending(Bath::Shower));
    EXPECT_TRUE(f.ready(b, Bath::Shower));
    EXPECT_EQ(b->toolAt(Bath::Shower)->getScale(), 0.8f);
    int drops = 0;
    for (int i = 0; i < Bath::kDrops; ++i) drops += b->dropAt(i) && b->dropAt(i)->getShow();
    EXPECT_EQ(drops, Bath::kDrops);

    rinse();
    ASSERT_TRUE(f.waitFor([&] { return !b->isToolPending(Bath::Shower); }, 2));
    f.wait(0.5f);
    dry();
    ASSERT_TRUE(f.waitFor([&] { return f.ready(b, Bath::Talcum); }, 3));

    // Powder on the boy only: home again, and the next drag needs only the girl.
    f.dragTo(b->toolAt(Bath::Talcum), arrowSpot(Bath::Talcum, Boy));
    f.wait(0.5f);
    EXPECT_TRUE(b->isToolPending(Bath::Talcum));
    EXPECT_TRUE(b->isBabyDone(Boy));
    ASSERT_TRUE(f.waitFor([&] { return f.ready(b, Bath::Talcum); }, 2));
    f.dragTo(b->toolAt(Bath::Talcum), arrowSpot(Bath::Talcum, Girl));
    f.playEndToMap();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Store::get()->getInt(keys::kMyCoins), 400);
}

}  // namespace
