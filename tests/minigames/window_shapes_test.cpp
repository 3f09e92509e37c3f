// The mini-games on the three window shapes. The layers are pinned with the fit
// scale of the 320 x 480 design: on 480x800 and 1080x2400 the window is 320
// points wide at scale 1; on 768x1024 it is 320 x 426.67 points at scale 0.8889,
// where a left-bottom pin stands at x 0, a middle one at 17.78 and the top ones
// at y 0.
#include <algorithm>
#include <vector>

#include "app/SceneTable.h"
#include "common/EdgeSteps.h"
#include "engine/ui/MenuItem.h"
#include "minigames/framework/MiniGamePopLayer.h"
#include "minigames/games/odd/MiniGameFindDiffScene.h"
#include "minigames/hub/MiniGameLevel.h"
#include "minigames_fixture.h"

namespace mgtest {
namespace {

struct Shape {
    int width, height;
    float scale;  // the fit scale of the design on this window
};
constexpr Shape kShapes[] = {{480, 800, 1}, {1080, 2400, 1}, {768, 1024, 320.0f / 360}};
constexpr Shape kSquarer = kShapes[2];
constexpr float kMiddle = 160 - 160 * kSquarer.scale;  // x of a middle pin on 768x1024: 17.78

void expectAt(Vec2 seen, Vec2 expected) {
    EXPECT_NEAR(seen.x, expected.x, 0.05f);
    EXPECT_NEAR(seen.y, expected.y, 0.05f);
}

class WindowShapesTest : public MiniGameTest {
protected:
    Size open(Shape s, const char* scene) {
        launch(s.width, s.height);
        EXPECT_EQ(app::openSceneByName(scene), "");
        h().step(2);
        return h().windowSize();
    }
    Rect box(const std::string& picture) {
        Node* n = h().find(picture);
        EXPECT_NE(n, nullptr) << picture;
        return n ? h().boxOf(n) : Rect{};
    }
    Vec2 centre(const std::string& picture) {
        Node* n = h().find(picture);
        EXPECT_NE(n, nullptr) << picture;
        return n ? h().centerOf(n) : Vec2{};
    }
    // Where a node's own origin stands in the window.
    static Vec2 origin(const Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }
    // The backdrop under the overlay now showing: at the window's corner, fit-scaled.
    void expectBackdropOnTheCorner(Size win, float s) {
        auto* backdrop = findClass<MINIGAMEUI::MiniGamePopLayer>();
        ASSERT_NE(backdrop, nullptr);
        const Rect veil = h().boxOf(backdrop);
        expectAt(veil.origin, {0, 0});
        // The veil is the window's size in the backdrop's own units.
        EXPECT_NEAR(veil.size.width, s * win.width, 0.05f);
        EXPECT_NEAR(veil.size.height, s * win.height, 0.05f);
    }
};

TEST_F(WindowShapesTest, TheSeaAndTheSkyAreTheDesignsWidthOnTheLayersMiddlePin) {
    open(kSquarer, "fishing");
    for (const char* picture : {"MiniGames/Fishing/sea.png", "MiniGames/Fishing/bg.png"}) {
        SCOPED_TRACE(picture);
        const Rect b = box(picture);
        EXPECT_NEAR(b.minX(), kMiddle, 0.05f);
        EXPECT_NEAR(b.size.width, 320 * kSquarer.scale, 0.05f);
    }
}

// Beside the field the window shows the back picture, which goes on with the
// same sky, sea and sand, and the valance's copies meet without a seam: rows of
// the sky, the open sea, the sand and the valance's plain top step by no more
// than a smooth gradient does across the field's edges (pixels 43 and 725).
TEST_F(WindowShapesTest, TheFishingFieldAndTheValanceGoOnPastTheFieldsEdges) {
    const Size win = open(kSquarer, "fishing");
    const float px = float(kSquarer.width) / win.width;
    // Rows of the window, from the top, at fractions of a picture's height from its top.
    auto rows = [&](const std::string& picture, float from, float to) {
        const Rect b = box(picture);
        return std::pair{int((win.height - b.maxY() + from * b.size.height) * px),
                         int((win.height - b.maxY() + to * b.size.height) * px)};
    };
    struct Band {
        const char* what;
        std::pair<int, int> rows;
    };
    const Band bands[] = {
        {"sky", rows("MiniGames/Fishing/bg.png", 0.79f, 0.85f)},
        {"sea", rows("MiniGames/Fishing/sea.png", 0.1f, 0.85f)},
        {"sand", rows("MiniGames/Fishing/sea.png", 0.95f, 0.99f)},
        {"valance", rows(ui("ui_add.png"), 0.05f, 0.25f)},
    };
    const std::vector<std::uint8_t> pixels = h().pixels();
    for (const Band& b : bands)
        for (int edge : {43, 725}) {
            SCOPED_TRACE(testing::Message() << b.what << " at " << edge);
            EXPECT_LE(offscreen::stepAcross(pixels, kSquarer.width, edge, b.rows.first, b.rows.second), 6);
        }
}

// The breakout's top rail runs under the heads-up bar, which covers it: the
// score's digits must stand on the bar itself.
TEST_F(WindowShapesTest, TheBreakoutDigitsStandOnTheBarOverTheTopRail) {
    for (Shape s : kShapes) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        open(s, "breakout");
        const Rect bar = box(ui("gamebar1.png"));
        const std::vector<Node*> digits = h().findAll(ui("time_0.png"));
        ASSERT_FALSE(digits.empty());
        for (Node* d : digits) {
            EXPECT_GE(h().boxOf(d).minY(), bar.minY());
            EXPECT_LE(h().boxOf(d).maxY(), bar.maxY());
        }
    }
}

// The clock, the score caption and both digit labels stand at their shares of
// the design's height, 20 points lower, in the bar's layer pinned to the top.
TEST_F(WindowShapesTest, TheHeadsUpStandsAtItsSharesOfTheDesignHeight) {
    const float s = kSquarer.scale;
    open(kSquarer, "whack");
    auto* bar = findClass<MiniGameCommomBgLayer>();
    ASSERT_NE(bar, nullptr);
    auto at = [&](Vec2 design) { return Vec2{kMiddle + s * design.x, s * design.y}; };
    Node* clock = h().find(ui("clock.png"));
    ASSERT_NE(clock, nullptr);
    const float clockWidth = clock->getContentSize().width;
    expectAt(h().centerOf(clock), at({clockWidth / 2, 480 * 0.845f - 20}));
    expectAt(centre(ui("sc.png")), at({320 * 0.45f, 480 * 0.84f - 20}));
    std::vector<Vec2> labels;
    for (Node* n : bar->getUILayer()->getChildren())
        if (dynamic_cast<MiniGameImageLabelSprite*>(n)) labels.push_back(origin(n));
    ASSERT_EQ(labels.size(), 2u);
    std::sort(labels.begin(), labels.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    expectAt(labels[0], at({clockWidth * 1.05f, 480 * 0.82f - 20}));  // the seconds
    expectAt(labels[1], at({320 * 0.55f, 480 * 0.82f - 20}));         // the score
}

// The count-down, the tap overlay and the level pop-up put their pictures in
// the design's middle on a backdrop pinned to the window's lower left corner.
TEST_F(WindowShapesTest, TheStartOverlaysAndTheLevelPopUpStandOnTheLeftBottomPin) {
    const float s = kSquarer.scale;
    const Vec2 middle{160 * s, 240 * s};
    Size win = open(kSquarer, "cards");
    expectAt(centre(ui("daojishi_3.png")), middle);
    expectBackdropOnTheCorner(win, s);

    win = open(kSquarer, "tilt");
    expectAt(centre(ui("shouzhi1.png")), middle);
    expectBackdropOnTheCorner(win, s);

    globle_GameId = 3;
    Director::get()->pushScene(MiniGameLevel::scene());
    h().step(30);
    expectAt(centre(ui("tanchukuang1.png")), middle);
    expectBackdropOnTheCorner(win, s);
}

TEST_F(WindowShapesTest, TheGameOverAndResultPanelsStandInTheDesignsMiddleOnEveryShape) {
    for (Shape s : kShapes) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        launch(s.width, s.height);
        const Size win = h().windowSize();
        openHubFromTitle();
        startTapGameFromHub();
        h().step((TapGame::kSeconds + 2) * 60);
        expectAt(centre(ui("newpannel.png")), {160 * s.scale, 240 * s.scale});
        expectBackdropOnTheCorner(win, s.scale);
        ASSERT_TRUE(tapUI("ok1.png"));
        h().step(30);
        expectAt(centre(ui("gfbar.png")), {160 * s.scale, 240 * s.scale});
        expectBackdropOnTheCorner(win, s.scale);
    }
}

// The pause layer is not pinned: its panel stands at the design's middle in
// window points, above the window's middle on the tall shapes.
TEST_F(WindowShapesTest, ThePausePanelStandsAtTheDesignsMiddleOfItsLayer) {
    for (Shape s : kShapes) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        open(s, "cards");
        h().step(240);
        ASSERT_TRUE(tapUI("pause1.png"));
        h().step(60);
        expectAt(centre(ui("pbar.png")), {160, 240});
    }
}

// The grid's view is the design's width and the window's shape, on a layer at
// the window's corner; its cells hang from the view's top, with the first row's
// tops 400 and the second's 248 points above the bottom of a 456-point sheet.
TEST_F(WindowShapesTest, TheHubGridHangsFromTheTopOfItsViewOnTheLeftBottomPin) {
    struct Case {
        Shape shape;
        float viewHeight;  // 320 x the window's height over its width
    };
    const Case cases[] = {{kShapes[0], 533.33f}, {kShapes[1], 711.11f}, {kShapes[2], 426.67f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shape.width << "x" << c.shape.height);
        open(c.shape, "hub");
        h().step(2);
        const float s = c.shape.scale, lift = c.viewHeight - 456;
        const Vec2 tops[] = {
            {82.4f, 400 + lift}, {234.4f, 400 + lift}, {82.4f, 248 + lift}, {234.4f, 248 + lift}};
        int seen = 0;
        for (Node* cell : h().findAll(ui("gbar1.png"))) {
            if (!dynamic_cast<MenuItem*>(cell)) continue;  // the button, not its picture
            ++seen;
            SCOPED_TRACE(cell->getTag());
            const Rect b = h().boxOf(cell);
            expectAt({b.midX(), b.maxY()}, tops[cell->getTag() - 1] * s);
        }
        EXPECT_EQ(seen, 4);
    }
}

// Unlike the other games' fields, the odd-picture game's layer has no pin: on
// the squarer window too it stands unscaled on the window's corner, and so do
// the pictures of its grid.
TEST_F(WindowShapesTest, TheOddPictureGameStandsUnpinnedOnTheWindowsCorner) {
    open(kSquarer, "odd");
    auto* game = findClass<MiniGameFindDiffScene>();
    ASSERT_NE(game, nullptr);
    expectAt(origin(game), {0, 0});
    EXPECT_EQ(game->getScale(), 1);
    ASSERT_FALSE(game->pictures().empty());
    Sprite* first = game->pictures()[0]->picture;
    expectAt(h().centerOf(first), first->getPosition());
}

}  // namespace
}  // namespace mgtest
