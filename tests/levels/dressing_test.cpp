// The dressing level played by touch: every category worn on the mother and
// the twins and replaced by the rules, reset, the locks bought with gems, the
// second finger that must not mix bars up, and done handing the family over.
#include <cmath>

#include "dressing_play.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Notifications.h"
#include "frame/dialogs/YL_NoticeDialogs.h"
#include "frame/dialogs/YL_UnlockToolDialog.h"

using namespace dresstest;
using namespace dressing;

namespace {

bool atHome(ORB_NewDressedScene* level, int c, int i) {
    WVTouchableSprite* t = level->item(c, i);
    return t->isVisible() && t->getPosition() == level->homePoint(c, i) && t->getScale() == 0.6f &&
           t->getParent() == level->getBar(c);
}

struct Surface {
    int width, height;
    float hold = 0;  // a slow child rests the finger before letting go
    // How far right of the dressing room the show screen draws the family: the
    // room stands on the bottom's left end, the show screen on its right end.
    float showShift = 0;
};

class DressingPlayTest : public DressingTest, public ::testing::WithParamInterface<Surface> {};

}  // namespace

TEST_P(DressingPlayTest, DressedByTouchAndHandedToTheShowScreen) {
    start(offscreen::sized(GetParam().width, GetParam().height));
    hold = GetParam().hold;
    Store::get()->setInt(keys::kMyCoins, 40);
    openLevel();
    for (int c = 1; c <= kCategories; ++c) EXPECT_FALSE(level->getBar(c)->isVisibleOnStage()) << c;
    EXPECT_FALSE(level->getResetButton()->isVisibleOnStage());
    EXPECT_EQ(worn(Dress), "mum_yy_3.png");

    // The mother: a dress, then a top takes the dress off, a bottom joins the
    // top, and a dress takes both off again.
    wear(1, 0, motherSpot(0.5f, 0.3f));
    EXPECT_EQ(worn(Dress), "yif_1.png");
    EXPECT_TRUE(atHome(level, 1, 0));
    EXPECT_TRUE(level->getResetButton()->isVisibleOnStage());
    for (const char* picture : {"reset1.png", "reset2.png"})
        EXPECT_TRUE(caretest::drawnInsideWindow(level->getResetButton(), picture, h().windowSize()))
            << picture;
    wear(2, 1, motherSpot(0.5f, 0.55f));
    EXPECT_EQ(worn(Top), "sy_2.png");
    EXPECT_EQ(worn(Dress), "");
    EXPECT_EQ(h().find("yif_1.png"), nullptr);
    wear(3, 0, motherSpot(0.5f, 0.3f));
    EXPECT_EQ(worn(Bottom), "xy_1.png");
    EXPECT_EQ(worn(Top), "sy_2.png");
    wear(1, 1, motherSpot(0.5f, 0.5f));
    EXPECT_EQ(worn(Dress), "yif_2.png");
    EXPECT_EQ(worn(Top), "");
    EXPECT_EQ(worn(Bottom), "");

    // The twins: the girl is tried first, the boy when she is missed; a second
    // piece of a kind changes the picture of the same sprite.
    wear(4, 0, girlSpot(0.5f, 0.85f));
    Sprite* girlTop = level->worn(GirlTop);
    EXPECT_EQ(worn(GirlTop), "bsy_1.png");
    dragOnto(4, 1, girlSpot(0.5f, 0.85f));
    EXPECT_EQ(level->worn(GirlTop), girlTop);
    EXPECT_EQ(worn(GirlTop), "bsy_2.png");
    EXPECT_EQ(h().findAll("bsy_1.png").size() + h().findAll("bsy_2.png").size(), 1u);
    dragOnto(4, 0, boySpot(0.5f, 0.85f));
    EXPECT_EQ(worn(BoyTop), "ybsy_1.png");
    wear(5, 1, girlSpot(0.5f, 0.5f));
    dragOnto(5, 0, boySpot(0.3f, 0.5f));
    wear(6, 0, girlSpot(0.5f, 0.3f));
    dragOnto(6, 1, boySpot(0.5f, 0.3f));
    EXPECT_EQ(worn(GirlBottom), "bxy_2.png");
    EXPECT_EQ(worn(BoyBottom), "ybxy_1.png");
    EXPECT_EQ(worn(GirlShoes), "bxz_1.png");
    EXPECT_EQ(worn(BoyShoes), "ybxz_2.png");
    for (int c = 4; c <= 6; ++c) EXPECT_TRUE(atHome(level, c, 0) && atHome(level, c, 1)) << c;

    // Done: the family stands on the show screen dressed, where she stood or, on
    // a tablet, shifted to the right end, and nothing that the level started runs
    // on her any more.
    Sprite* mother = level->getMotherBody();
    const Rect before = h().boxOf(mother);
    ASSERT_TRUE(h().tapPicture("done1.png"));
    h().step(2);
    auto* show = onStage<ORB_DisplayScene>();
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(mother->getParent(), show->getContentNode());
    const Rect after = h().boxOf(mother);
    EXPECT_NEAR(after.origin.x, before.origin.x + GetParam().showShift, 0.01f);
    EXPECT_NEAR(after.origin.y, before.origin.y, 0.01f);
    EXPECT_NEAR(after.size.width, before.size.width, 0.01f);
    for (const char* piece : {"yif_2.png", "bsy_2.png", "ybsy_1.png", "bxy_2.png", "ybxy_1.png", "bxz_1.png",
                              "ybxz_2.png", "girl_1_face_1.png", "boy_1_face_1.png"}) {
        Node* n = h().find(piece);
        ASSERT_NE(n, nullptr) << piece;
        EXPECT_EQ(n->getParent(), mother) << piece;
    }
    std::size_t running = mother->numberOfRunningActions();
    for (Node* child : mother->getChildren()) running += child->numberOfRunningActions();
    EXPECT_EQ(running, 0u);
    EXPECT_TRUE(Store::get()->getBool(keys::kLevelPassed[6]));
    EXPECT_EQ(Store::get()->getInt(keys::kMyCoins), 40);  // the level banks nothing
}

INSTANTIATE_TEST_SUITE_P(Surfaces, DressingPlayTest,
                         ::testing::Values(Surface{480, 800}, Surface{1080, 2400, 0.5f},
                                           Surface{768, 1024, 0, 35.56f}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST_F(DressingTest, MissesSlideHomeAndTheBoysBottomsTakeOnlyHisLeftPart) {
    start();
    openLevel();
    openCategory(5);
    // Beyond 0.6 of the boy's width misses him and slides home in 0.2 s.
    h().drag(h().centerOf(level->item(5, 0)), boySpot(0.8f, 0.5f), 1);
    EXPECT_EQ(worn(BoyBottom), "");
    EXPECT_NE(level->item(5, 0)->getPosition(), level->homePoint(5, 0));
    h().step(12);
    EXPECT_TRUE(atHome(level, 5, 0));
    // The same offset on the girl is inside her.
    dragOnto(5, 0, girlSpot(0.8f, 0.5f));
    EXPECT_EQ(worn(GirlBottom), "bxy_1.png");
    // Pressing the open category's button keeps its bar where it is.
    const Vec2 bar = level->getBar(5)->getPosition();
    openCategory(5);
    EXPECT_EQ(level->getBar(5)->getPosition(), bar);
    // A second button cannot be pressed while a bar slides in.
    ASSERT_TRUE(h().tapPicture(kButtons[0]));
    ASSERT_TRUE(h().tapPicture(kButtons[1]));
    h().step(20);
    EXPECT_EQ(level->getCategory(), 1);
}

TEST_F(DressingTest, ResetTakesEverythingOffAndHidesTheBars) {
    start();
    openLevel();
    wear(2, 0, motherSpot(0.5f, 0.55f));
    wear(4, 0, girlSpot(0.5f, 0.85f));
    wear(6, 1, boySpot(0.5f, 0.3f));
    ASSERT_TRUE(h().tapPicture("reset1.png"));
    h().step(20);
    EXPECT_EQ(worn(Dress), "mum_yy_3.png");
    for (Slot s : {Top, Bottom, GirlTop, BoyTop, GirlBottom, BoyBottom, GirlShoes, BoyShoes})
        EXPECT_EQ(level->worn(s), nullptr) << s;
    EXPECT_EQ(h().findAll("mum_yy_3.png").size(), 1u);
    EXPECT_NE(h().find("girl_yy_1.png"), nullptr);  // the base clothes stay
    EXPECT_NE(h().find("boy_yy_1.png"), nullptr);
    EXPECT_FALSE(level->getResetButton()->isVisibleOnStage());
    EXPECT_EQ(level->getCategory(), kNoCategory);
    for (int c = 1; c <= kCategories; ++c) EXPECT_LT(h().boxOf(level->getBar(c)).origin.y, -100) << c;
}

struct Purse {
    int gems;
    bool bought;
};

class DressingLockTest : public DressingTest, public ::testing::WithParamInterface<Purse> {};

TEST_P(DressingLockTest, ALockedCategoryIsBoughtByTouch) {
    start();
    setGems(GetParam().gems);
    openLevel();
    openCategory(3);
    WVTouchableSprite* third = level->item(3, 2);
    EXPECT_NE(third->getChildByTag(3002), nullptr);
    EXPECT_FALSE(third->isTouchEnabled());
    EXPECT_TRUE(level->item(3, 1)->isTouchEnabled());
    // A locked thumbnail does not move; a tap on it offers the category.
    dragOnto(3, 2, motherSpot(0.5f, 0.3f));
    EXPECT_EQ(worn(Bottom), "");
    EXPECT_NE(onStage<YL_UnlockToolDialog>(), nullptr);
    int notices = 0;
    Ref<Object> watcher = new Object();
    watcher->release();
    NotificationCenter::get()->addObserver(
        watcher, [&](Object*) { ++notices; }, notes::kCoinsChanged);
    ASSERT_TRUE(h().tapPicture("js_unlock1.png"));
    h().step(20);
    NotificationCenter::get()->removeAllObservers(watcher);
    // The dialog tells of the gems it took; the room tells once for each piece it opened.
    EXPECT_EQ(notices, GetParam().bought ? 1 + kPieces : 0);
    EXPECT_EQ(onStage<YL_UnlockToolDialog>(), nullptr);
    if (!GetParam().bought) {
        EXPECT_EQ(Store::get()->getInt(keys::kMyGems), GetParam().gems);
        EXPECT_NE(onStage<YL_GemsNotEnoughDialog>(), nullptr);
        EXPECT_NE(third->getChildByTag(3002), nullptr);
        EXPECT_FALSE(Store::get()->getBool(keys::kUnlockPants));
        return;
    }
    EXPECT_EQ(Store::get()->getInt(keys::kMyGems), GetParam().gems - kPrice);
    EXPECT_TRUE(Store::get()->getBool(keys::kUnlockPants));
    for (int i = 2; i < kPieces; ++i) {
        EXPECT_EQ(level->item(3, i)->getChildByTag(3000 + i), nullptr) << i;
        EXPECT_TRUE(level->item(3, i)->isTouchEnabled()) << i;
    }
    dragOnto(3, 5, motherSpot(0.5f, 0.3f));
    EXPECT_EQ(worn(Bottom), "xy_6.png");

    // The next visit has the category open from the start, and only that one.
    openLevel();
    EXPECT_TRUE(level->item(3, 2)->isTouchEnabled());
    EXPECT_EQ(level->item(3, 2)->getChildByTag(3002), nullptr);
    EXPECT_NE(level->item(1, 2)->getChildByTag(102), nullptr);
    EXPECT_NE(level->item(6, 5)->getChildByTag(605), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Purses, DressingLockTest, ::testing::Values(Purse{100, true}, Purse{69, false}),
                         [](const auto& info) { return info.param.bought ? "Enough" : "TooFew"; });

// The finger that holds the thumbnail is 1; taps are finger 0.
// A second finger may change the category or press reset while a thumbnail is
// held: the thumbnail still only puts on its own piece and goes to its own home.
TEST_F(DressingTest, ASecondFingerDoesNotMixTheBarsUp) {
    start();
    openLevel();
    openCategory(4);
    WVTouchableSprite* kidTop = level->item(4, 0);
    const Vec2 grab = h().centerOf(kidTop);
    h().down(1, grab);
    h().step(1);
    h().move(1, grab + Vec2{0, 10});
    h().step(1);
    ASSERT_TRUE(h().tapPicture(kButtons[0]));  // the mother's dresses
    h().step(20);
    // The held top follows the finger although its bar has gone; on the girl
    // it is her top that goes on, not a dress.
    const Vec2 shift = girlSpot(0.5f, 0.85f) - (grab + Vec2{0, 10});
    for (int i = 1; i <= 6; ++i) {
        h().move(1, grab + Vec2{0, 10} + shift * (float(i) / 6));
        h().step(1);
    }
    EXPECT_EQ(worn(GirlTop), "bsy_1.png");
    EXPECT_EQ(worn(Dress), "mum_yy_3.png");
    h().up(1, grab + Vec2{0, 10} + shift);
    h().step(15);
    EXPECT_TRUE(atHome(level, 4, 0));

    // Reset while a dress is held over nothing: it still goes home, visible.
    wear(1, 0, motherSpot(0.5f, 0.3f));
    const Vec2 dressGrab = h().centerOf(level->item(1, 1));
    h().down(1, dressGrab);
    h().step(1);
    h().move(1, dressGrab + Vec2{30, 40});
    h().step(1);
    ASSERT_TRUE(h().tapPicture("reset1.png"));
    h().step(2);
    h().up(1, dressGrab + Vec2{30, 40});
    h().step(30);
    EXPECT_TRUE(atHome(level, 1, 1));
    EXPECT_EQ(worn(Dress), "mum_yy_3.png");
}

TEST_F(DressingTest, DoneAtOnceHandsOverTheFirstOutfit) {
    start();
    openLevel();
    ASSERT_TRUE(h().tapPicture("done1.png"));
    h().step(2);
    auto* show = onStage<ORB_DisplayScene>();
    ASSERT_NE(show, nullptr);
    Node* outfit = h().find("mum_yy_3.png");
    ASSERT_NE(outfit, nullptr);
    EXPECT_EQ(outfit->getParent()->getParent(), show->getContentNode());
    EXPECT_NE(h().find("girl_yy_1.png"), nullptr);
    EXPECT_NE(h().find("boy_yy_1.png"), nullptr);
    EXPECT_TRUE(Store::get()->getBool(keys::kLevelPassed[6]));
}
