// The bath, played by touch: hair and body soaped on both babies, the foam
// rinsed off, the drops dried, the talcum bought and shaken over both.
#include "app/SceneTable.h"
#include "bath_play.h"
#include "care_play.h"
#include "engine/node/Sprite.h"
#include "engine/render/Texture2D.h"
#include "frame/element/ORB_Element.h"
#include "levels/bath/ORB_BabySpaScene.h"
#include "shell/DesignGlobals.h"

using namespace engine;
using namespace caretest;
using Bath = ORB_BabySpaScene;

namespace {

class BathTest : public bathtest::BathPlay<offscreen::GameTest> {
protected:
    Bath* open(offscreen::Options o = {}, int gems = 80, bool talcumBought = false) {
        start(std::move(o));
        caretest::enterLevel(4, gems, keys::kUnlockSpaBodyWash, talcumBought);
        h().step(2);
        return onStage<Bath>();
    }
};

TEST_F(BathTest, WashedByTouchItBanksFourHundredCoinsOnEverySurface) {
    struct Case {
        int w, h;
        bool boyFirst;
        float hold;  // a slow child rests on the last drop before letting the towel go
    };
    for (Case c : {Case{480, 800, false, 0}, Case{1080, 2400, true, 0.5f}, Case{768, 1024, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Bath* b = open(offscreen::sized(c.w, c.h));
        hold = c.hold;
        Finger f(h());
        soapBoth(c.boyFirst);
        if (HasFatalFailure()) return;
        EXPECT_GE(b->getFoamBubbles().size(), 20u);

        rinse();
        ASSERT_TRUE(f.waitFor([&] { return !b->isToolPending(Bath::Shower); }, 2)) << "foam left";
        f.wait(0.5f);
        dry();
        ASSERT_TRUE(f.waitFor([&] { return !b->isToolPending(Bath::Towel); }, 2)) << "drops left";
        // However long the finger rested on the last drop, the towel goes home folded.
        WVTouchableSprite* towel = b->toolAt(Bath::Towel);
        EXPECT_TRUE(f.waitFor([&] { return towel->getPosition() == b->homePoint(Bath::Towel); }, 1));
        EXPECT_EQ(towel->getTexture(), TextureCache::get()->addImage("maojin1.png"));
        EXPECT_FALSE(towel->isTouchEnabled());
        EXPECT_EQ(h().find("help_024.png"), nullptr);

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
