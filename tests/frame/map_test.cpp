// The level map played by touch: the car's drives, where it waits, the unlock
// bubble, paying and falling short, and progress that survives a restart.
#include <algorithm>
#include <filesystem>

#include "engine/app/Director.h"
#include "engine/platform/Store.h"
#include "engine/text/Label.h"
#include "map_stage.h"

using namespace engine;
using map_stage::Key;
using map_stage::MapTest;

namespace {

// Plays the map through taps and stepped frames, then compares the car, the bubble, the store and
// the open screen with fixed values. Most tests start the game, seed the store and only then open
// the map, because what the map shows follows from the seeded keys. A payment runs from the tap to
// the store, then the bubble goes, the car drives and the tip screen opens; the tests stop at
// different points on that path. Tests with several cases close the game by hand after each one.
constexpr int kFramesPerMove = 72;  // 1.2 s

// The walk uses its own stack, so the labels come out in no useful order and are sorted as text.
// Expected lists must follow that order too: "1500" comes before "60".
std::vector<std::string> labelsUnder(Node* root) {
    std::vector<std::string> out;
    std::vector<Node*> todo{root};
    while (!todo.empty()) {
        Node* n = todo.back();
        todo.pop_back();
        if (auto* label = dynamic_cast<Label*>(n)) out.push_back(label->getString());
        for (Node* c : n->getChildren()) todo.push_back(c);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Level 1's marker carries kMarkerTag itself, hence the - 1. No marker counts as not blinking; a
// marker that exists is taken to hold a lamp child.
bool lampBlinks(ORB_SelectLevelScene* map, int level) {
    Node* marker = map->mapSprite()->getChildByTag(ORB_SelectLevelScene::kMarkerTag + level - 1);
    return marker && marker->getChildByTag(ORB_SelectLevelScene::kLampTag)->numberOfRunningActions() > 0;
}

TEST_F(MapTest, NewPlayerDrivesToLevelOneAndComesBackToWait) {
    start();
    h().step(60);
    ASSERT_TRUE(h().tapPicture("stare1.png"));
    h().step(1);
    ASSERT_NE(map(), nullptr);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Store::get()->getInt(keys::kMyCoins, -1), 0);

    // Three moves of 1.2 s each, the car turning to each one.
    struct Move {
        Vec2 to;
        const char* picture;
    } moves[] = {{{166, 59}, "C3.png"}, {{340, 168}, "C2.png"}, {{366, 159}, "C3.png"}};
    EXPECT_TRUE(map()->isDriving());
    EXPECT_TRUE(lampBlinks(map(), 1));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(carPicture(), moves[i].picture) << "move " << i;
        // The third move is not stepped here: its arrival stores the level and changes the screen,
        // and the store must first be seen still holding 0.
        if (i < 2) {
            h().step(kFramesPerMove);
            Vec2 at = carAt();
            EXPECT_NEAR(at.x, moves[i].to.x, 8) << "move " << i;
            EXPECT_NEAR(at.y, moves[i].to.y, 8) << "move " << i;
        }
    }
    EXPECT_EQ(Store::get()->getInt(keys::kLevelIndexCarIn), 0);
    h().step(kFramesPerMove + 1);
    EXPECT_EQ(Store::get()->getInt(keys::kLevelIndexCarIn), 1);
    ASSERT_TRUE(onTipScreen(1));

    h().step(2);  // the tip pop-up opens by itself; OK closes it, back returns to the map
    ASSERT_TRUE(h().tapPicture("jbbz_ok1.png"));
    ASSERT_TRUE(h().tapPicture("ui_tsjm_qq_1.png"));
    h().step(1);
    ASSERT_NE(map(), nullptr);
    EXPECT_FALSE(map()->isDriving());
    EXPECT_EQ(carAt(), (Vec2{366, 159}));
    EXPECT_EQ(carPicture(), "C3.png");
    EXPECT_TRUE(lampBlinks(map(), 1));
    EXPECT_EQ(map()->unlockBubble(), nullptr);

    tapMap({230, 237});  // level 2 is locked: nothing
    h().step(2);
    EXPECT_NE(map(), nullptr);
    tapMap({560, 300});  // inside level 1's touch area, away from its lamp
    h().step(1);
    EXPECT_TRUE(onTipScreen(1));
}

TEST_F(MapTest, PayingExactlyOneHundredCoinsOpensLevelTwo) {
    start();
    auto seeded = passed(1, 1);
    seeded.push_back({keys::kMyCoins, 100});
    seed(seeded);
    openMap();
    Node* bubble = map()->unlockBubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(labelsUnder(bubble), (std::vector<std::string>{"100"}));
    EXPECT_EQ(carAt(), (Vec2{366, 159}));

    ASSERT_TRUE(h().tapPicture("ul1.png"));
    // Read straight after the tap, ahead of the 2.3 s show: the coins, the level and its key must
    // be stored by the payment, not by the end of the animation.
    Store* store = Store::get();
    EXPECT_EQ(store->getInt(keys::kMyCoins), 0);
    EXPECT_EQ(store->getInt(keys::kMyLevel), 2);
    // The level's key goes out in the payment's own flush.
    EXPECT_TRUE(store->getBool(keys::kLevelUnlocked[2]));
    EXPECT_FALSE(store->hasUnflushedWrites());
    EXPECT_FALSE(map()->isDriving());

    stepSeconds(2.3f);
    h().step(2);
    EXPECT_EQ(map()->unlockBubble(), nullptr);
    EXPECT_TRUE(map()->isDriving());
    EXPECT_TRUE(lampBlinks(map(), 2));
    EXPECT_EQ(carPicture(), "C1.png");  // up and to the left, from beside level 1
    h().step(kFramesPerMove + 2);
    EXPECT_EQ(store->getInt(keys::kLevelIndexCarIn), 2);
    EXPECT_TRUE(onTipScreen(2));
}

TEST_F(MapTest, AShortageOpensItsDialogAndPaysNothing) {
    // Level 3 costs 20 gems and 600 coins, so 5000 coins with 10 gems fall short of gems alone.
    // Level 4 costs 60 gems and 1500 coins, so 1000 coins with 100 gems fall short of coins alone.
    struct Case {
        int myLevel, coins, gems;
        const char* dialog;  // text picture, or none
    } cases[] = {
        {1, 99, 0, "jbbz_zi1.png"},     {2, 5000, 10, "jbbz_zi2.png"},
        {3, 1000, 100, "jbbz_zi1.png"}, {4, 0, 0, "jbbz_zi2.png"},  // short of both: only the gems say so
        {6, 99999, 9999, nullptr},  // no price for this level: nothing is paid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.myLevel);
        start();
        // The price follows kMyLevel, not the level on the bubble. At 6 there is no next level to
        // offer, so the bubble for level 3 is tapped while kMyLevel names a level without a price.
        const int bubbleLevel = c.myLevel < 6 ? c.myLevel + 1 : 3;
        auto seeded = passed(bubbleLevel - 1, bubbleLevel - 1);
        // Inside braces an int variable will not narrow to double by itself, hence the casts;
        // constants such as 100 need none.
        seeded.push_back({keys::kMyLevel, double(c.myLevel)});
        seeded.push_back({keys::kMyCoins, double(c.coins)});
        seeded.push_back({keys::kMyGems, double(c.gems)});
        seed(seeded);
        openMap();
        ASSERT_TRUE(h().tapPicture("ul1.png"));
        h().step(30);
        if (c.dialog)
            EXPECT_NE(h().find(c.dialog), nullptr);
        else
            EXPECT_EQ(h().find("jbbz_jinbibuzubar.png"), nullptr);
        Store* store = Store::get();
        EXPECT_EQ(store->getInt(keys::kMyCoins), c.coins);
        EXPECT_EQ(store->getInt(keys::kMyGems), c.gems);
        EXPECT_EQ(store->getInt(keys::kMyLevel), c.myLevel);
        EXPECT_FALSE(store->getBool(keys::kLevelUnlocked[bubbleLevel]));
        // Longer than the 2.3 s after which a paid bubble is gone, so a payment that went through
        // late would show here.
        stepSeconds(3);
        EXPECT_NE(map()->unlockBubble(), nullptr);
        EXPECT_FALSE(map()->isDriving());
        // Closes this case's game before the next start(). The framework calls TearDown() once
        // more after the body, so it has to bear a second call.
        TearDown();
    }
}

TEST_F(MapTest, BubblesShowEachLevelsPrice) {
    const std::vector<std::string> prices[] = {
        {"100"}, {"20", "600"}, {"1500", "60"}, {"120", "3200"}, {"200", "6000"}};
    for (int level = 2; level <= 6; ++level) {
        SCOPED_TRACE(level);
        start();
        seed(passed(level - 1, level - 1));
        openMap();
        Node* bubble = map()->unlockBubble();
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(labelsUnder(bubble), prices[level - 2]);
        TearDown();
    }
}

TEST_F(MapTest, ComingBackFromAPushedScreenLeavesOneBubble) {
    start();
    seed(passed(2, 2));
    openMap();
    // The map leaves and enters again without being rebuilt from a fresh openMap(). A bubble added
    // on each entry would be counted twice below.
    Director::get()->pushScene(Scene::create());
    h().step(2);
    Director::get()->popScene();
    h().step(2);
    EXPECT_EQ(h().findAll("qipao1.png").size(), 1u);
}

TEST_F(MapTest, WhereTheCarWaitsAndWhatATouchOpens) {
    struct Case {
        std::vector<Key> keys;
        Vec2 car;  // parked, or the start of the drive
        bool drives;
        const char* picture;
    } cases[] = {
        {passed(6, 6), {283, 715}, false, "C1.png"},
        {passed(3, 4), {282, 418}, false, "C1.png"},
        {[] {
             // Level 4 is already unlocked while the car still stands at level 3, so opening the
             // map starts the drive at once.
             auto k = passed(3, 3);
             k.push_back({keys::kLevelUnlocked[4], 1});
             return k;
         }(),
         {346, 310},
         true,
         "C2.png"},
        {passed(2, 9), {283, 715}, false, "C1.png"},
    };
    // passed(2, 9) goes beyond the six levels and must still park the car at {283, 715}, the spot
    // that passed(6, 6) gives.
    for (auto& c : cases) {
        start();
        seed(c.keys);
        openMap();
        SCOPED_TRACE(c.car.x);
        EXPECT_EQ(map()->isDriving(), c.drives);
        // A driving car has no fixed place to compare, so for that case the position only labels
        // the trace.
        if (!c.drives) { EXPECT_EQ(carAt(), c.car); }
        EXPECT_EQ(carPicture(), c.picture);
        EXPECT_EQ(map()->unlockBubble(), nullptr);
        TearDown();
    }

    // With the car at level 4, levels 1 to 4 open by touch; 5 and 6 are locked.
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE(level);
        start();
        auto k = passed(3, 4);
        k.push_back({keys::kLevelUnlocked[4], 1});  // paid for, so the car went there
        seed(k);
        openMap();
        const Vec2 lamps[] = {{415, 122}, {230, 237}, {392, 347}, {226, 452}, {454, 594}, {235, 735}};
        tapMap(lamps[level - 1]);
        h().step(1);
        EXPECT_EQ(onTipScreen(level), level <= 4);
        TearDown();
    }
}

TEST_F(MapTest, TouchesDuringADriveAreIgnored) {
    start();
    openMap();
    ASSERT_TRUE(map()->isDriving());
    tapMap({415, 122});
    h().step(1);
    EXPECT_NE(map(), nullptr);
    EXPECT_TRUE(map()->isDriving());
}

TEST_F(MapTest, AGameClosedRightAfterPayingKeepsTheLevelOpen) {
    offscreen::Options o;
    // The three starts share this folder, so each later one reads the store that the run before it
    // left behind.
    o.data = scratchFolder("map-restart");
    start(o);
    auto seeded = passed(1, 1);
    seeded.push_back({keys::kMyCoins, 250});
    seed(seeded);
    openMap();
    ASSERT_TRUE(h().tapPicture("ul1.png"));
    // Ten frames are a small part of the 2.3 s show, so the car has not set off yet.
    h().step(10);
    TearDown();  // closed mid-show, before the map hears of the payment

    start(o);
    Store* store = Store::get();
    EXPECT_EQ(store->getInt(keys::kMyCoins), 150);
    EXPECT_EQ(store->getInt(keys::kMyLevel), 2);
    EXPECT_TRUE(store->getBool(keys::kLevelUnlocked[2]));
    openMap();
    EXPECT_TRUE(map()->isDriving());  // the paid level is open: the car goes on
    h().step(kFramesPerMove + 2);
    EXPECT_TRUE(onTipScreen(2));
    TearDown();

    start(o);
    EXPECT_EQ(Store::get()->getInt(keys::kLevelIndexCarIn), 2);
    openMap();
    EXPECT_FALSE(map()->isDriving());
    EXPECT_EQ(carAt(), (Vec2{287, 202}));
}

}  // namespace
