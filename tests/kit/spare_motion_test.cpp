// The tilt and shake toys and the captioned picture, played by tilting the
// device and by touch.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/Label.h"
#include "kit/spare/MessageSprite.h"
#include "kit/spare/PourOutSprite.h"
#include "kit/spare/ShakeSprite.h"
#include "spare_stage.h"

using namespace engine;
using sparetest::SpareStage;

namespace {

// Plays the tilting bottle, the shaken rattle and the captioned bubble step by step, and compares
// what the toys tell their delegates with what they show. Each test asks for a fresh stage, adds a
// sprite, then drives it with tilt reports, taps or stepped frames. The two watchers only record,
// so a test can check how often a sprite spoke as well as what it said. A tilt report moves the
// bottle at once, while the rattle speaks on the frames that follow a report.
class PourWatcher : public WVPourOutAccelerateSpriteDelegate {
public:
    void pourOutAngleDidChange(float r) override { angles.push_back(r); }
    void pourOutDidFinish(WVPourOutAccelerateSprite*) override { ++finished; }
    std::vector<float> angles;
    int finished = 0;
};

// Counts calls instead of setting a flag, because a shaken rattle reports once a frame: five
// frames must give exactly 5.
class ShakeWatcher : public WVShakeAccelerateSpriteDelegate {
public:
    void didShakeSprite(WVShakeAccelerateSprite*) override { ++shakes; }
    int shakes = 0;
};

class SpareMotion : public SpareStage {
protected:
    // Needs the scene of a started stage. The bottle begins at 90 degrees in a range of 0 to 90,
    // and one frame passes with it on stage before the test gets it.
    WVPourOutAccelerateSprite* bottle(Scene* scene, PourWatcher* watcher) {
        auto* b = WVPourOutAccelerateSprite::spriteWithFileName("zzgc_gj_bottle.png");
        // A fatal ASSERT_NE would not compile in a function that returns a value.
        EXPECT_NE(b, nullptr);
        b->setPosition(160, 240);
        b->setDelegate(watcher);
        b->setPourOutAngleRange(90, 0, 90);
        scene->addChild(b);
        h().step();
        return b;
    }
};

TEST_F(SpareMotion, ASteadyTiltPoursTwoDegreesAReportUntilTwoDegreesAreLeft) {
    Scene* scene = stage();
    PourWatcher watcher;
    WVPourOutAccelerateSprite* b = bottle(scene, &watcher);
    int reports = 0;
    // The cap of 100 reports ends the loop if the bottle never finishes, so the test fails instead
    // of hanging.
    while (watcher.finished == 0 && reports < 100) {
        h().tilt(-0.5f, 0, -0.8f);
        ++reports;
    }
    EXPECT_EQ(watcher.finished, 1);
    // From 90 down to 2 is 88 degrees, which at 2 a report takes 44. The first 43 reports tell 88,
    // 86 and so on down to 4.
    EXPECT_EQ(reports, 44);
    EXPECT_FLOAT_EQ(b->getRotation(), 2);
    ASSERT_EQ(watcher.angles.size(), 43u);  // the finishing report tells no angle
    EXPECT_FLOAT_EQ(watcher.angles.front(), 88);
    EXPECT_FALSE(b->getAccelerometerStatu());
    h().tilt(-0.5f, 0, -0.8f);
    EXPECT_FLOAT_EQ(b->getRotation(), 2);  // poured out: nothing moves it now
}

TEST_F(SpareMotion, SmallTiltChangesAndOtherOrientationsAreIgnored) {
    Scene* scene = stage();
    PourWatcher watcher;
    WVPourOutAccelerateSprite* b = bottle(scene, &watcher);
    b->setPourOutAngleRange(60, 0, 90);
    // Each of the three reports here turns the bottle by 2 degrees even when it sets no target,
    // since the target is already 0: 60, 58, 56, 54.
    h().tilt(0.3f, 0, -0.9f);  // a tilt the other way sets no target
    EXPECT_FLOAT_EQ(b->getTargetAngle(), 0);
    h().tilt(-0.06f, 0, -0.9f);  // -18 degrees from 0: within the threshold
    EXPECT_FLOAT_EQ(b->getTargetAngle(), 0);
    h().tilt(-0.1f, 0, -0.9f);  // -30, clamped into the range
    EXPECT_FLOAT_EQ(b->getTargetAngle(), 0);
    EXPECT_FLOAT_EQ(b->getRotation(), 54);  // 2 degrees a report towards the target

    b->setPourOutOrientationEnum(1);
    b->setPourOutAngleRange(10, 0, 20);  // ignored with another orientation
    // Had either the new range or this tilt been taken, the angle would no longer be 54.
    h().tilt(-0.5f, 0, -0.8f);
    EXPECT_FLOAT_EQ(b->getRotation(), 54);
}

TEST_F(SpareMotion, ATouchPoursAtOnceAndAMissingDelegateIsSkipped) {
    Scene* scene = stage();
    PourWatcher watcher;
    WVPourOutAccelerateSprite* b = bottle(scene, &watcher);
    b->startAccelerateTipAction();
    ASSERT_NE(b->getTipSprite(), nullptr);
    float lowest = 0, highest = -100;
    // One sway there and back takes 0.8 s and 90 frames are 1.5 s, so both ends are reached.
    for (int i = 0; i < 90; ++i) {  // sways between 0 and -40 degrees, a degree every 0.01 s
        h().step();
        lowest = std::min(lowest, b->getTipSprite()->getRotation());
        highest = std::max(highest, b->getTipSprite()->getRotation());
    }
    EXPECT_FLOAT_EQ(lowest, -40);
    EXPECT_FLOAT_EQ(highest, 0);
    keepShot("pour");
    b->stopAccelerateTipAction();
    EXPECT_EQ(h().find("zzgc_gj_zsjt.png"), nullptr);

    h().tap({400, 400});  // outside: claimed, nothing happens
    EXPECT_FLOAT_EQ(b->getRotation(), 90);
    h().tap(h().centerOf(b));
    // The mode changes with the tap itself, while the turn down to 0 still needs 0.9 s; the 60
    // frames below cover it.
    EXPECT_EQ(b->getSpritePourOutMode(), WVPourOutAccelerateSprite::kPourOutModeStopped);
    h().step(60);  // 90 degrees at 100 a second
    EXPECT_FLOAT_EQ(b->getRotation(), 0);
    EXPECT_EQ(watcher.finished, 1);

    auto* lonely = WVPourOutAccelerateSprite::spriteWithFileName("zzgc_gj_bottle.png");
    lonely->setPourOutAngleRange(4, 0, 90);
    lonely->setPosition(60, 100);
    scene->addChild(lonely);
    h().step();
    // One report takes this bottle from 4 to 2, the finishing angle, so the delegate call falls
    // due straight away.
    h().tilt(-0.5f, 0, -0.8f);  // finishes without anyone to tell
    EXPECT_FLOAT_EQ(lonely->getRotation(), 2);
}

TEST_F(SpareMotion, AShakeReportsEveryFrameUntilAQuieterReport) {
    Scene* scene = stage();
    ShakeWatcher watcher;
    auto* rattle = WVShakeAccelerateSprite::spriteWithFileName("zzgc_gj_rattle.png");
    ASSERT_NE(rattle, nullptr);
    rattle->setDelegate(&watcher);
    rattle->setPosition(160, 260);
    scene->addChild(rattle);
    h().step();
    h().tilt(0.02f, -0.05f, -1.0f);  // lying still
    h().step(10);
    EXPECT_EQ(watcher.shakes, 0);
    h().tilt(0.3f, 0.2f, -1.6f);  // a jolt
    // The jolt is a single report; the five calls come from the five frames during which it stays
    // the latest one.
    h().step(5);
    EXPECT_EQ(watcher.shakes, 5);
    h().tilt(0.1f, 0.1f, -1.0f);
    h().step(5);
    EXPECT_EQ(watcher.shakes, 5);

    rattle->startAccelerateTipAction();
    float lowest = 1000, highest = 0;
    for (int i = 0; i < 60; ++i) {  // each hint bobs 30 points below its place
        h().step();
        lowest = std::min(lowest, rattle->getHint(1)->getPosition().y);
        highest = std::max(highest, rattle->getHint(1)->getPosition().y);
    }
    // The rattle's own 260 is part of the sum, since a hint's place is counted in the same space
    // as the rattle's and not from the rattle's corner.
    const float base = 260 + rattle->getContentSize().height * 0.2f;
    EXPECT_FLOAT_EQ(highest, base);
    EXPECT_FLOAT_EQ(lowest, base - 30);
    keepShot("shake");
    h().tap(h().centerOf(rattle));  // touch is off until asked for
    EXPECT_EQ(watcher.shakes, 5);
    EXPECT_EQ(enabledInTree(rattle), false);
    rattle->setTouchEnabled(true);
    EXPECT_EQ(enabledInTree(rattle), true);
    // A touch counts as one shake and ends the play: tilt reports are switched off and the hints
    // hidden, so the jolt that gave five calls before now gives none.
    h().tap(h().centerOf(rattle));
    EXPECT_EQ(watcher.shakes, 6);
    EXPECT_FALSE(rattle->getAccelerometerStatu());
    EXPECT_FALSE(rattle->getHint(0)->isVisible());
    h().tilt(0.3f, 0.2f, -1.6f);
    h().step(5);
    EXPECT_EQ(watcher.shakes, 6);
    h().step(100);
    EXPECT_FLOAT_EQ(rattle->getPosition().y, 260);  // the wobble ends where it began
}

TEST_F(SpareMotion, AMessageShowsItsCaptionAndFades) {
    Scene* scene = stage();
    auto* bubble = WVMessageSprite::spriteWithImageAndText("ui_msg_bubble.png", "no-such-key");
    ASSERT_NE(bubble, nullptr);
    bubble->setPosition(160, 300);
    scene->addChild(bubble);
    ASSERT_NE(bubble->getLabel(), nullptr);
    EXPECT_EQ(bubble->getLabel()->getString(), "no-such-key");  // a missing key shows as itself
    bubble->setText("Time for a bath!");
    EXPECT_EQ(bubble->getLabel()->getString(), "Time for a bath!");
    h().step();
    keepShot("message");
    bubble->fadeOut();
    h().step(20);
    EXPECT_EQ(bubble->getOpacity(), 0);
    // The label has an opacity of its own that must follow the bubble's, or the words would stay
    // behind on a vanished picture.
    EXPECT_EQ(bubble->getLabel()->getOpacity(), 0);
    bubble->fadeIn();
    h().step(20);
    EXPECT_EQ(bubble->getLabel()->getOpacity(), 255);
}

}  // namespace
