// Every pen, the eraser and the stamps, chosen through the menus by touch and
// drawn by a finger; the canvas is read as pixels.
#include <set>

#include "DoodleFixture.h"
#include "doodle/DrawPensMenu.h"
#include "doodle/DrawStampsMenu.h"
#include "engine/render/Renderer.h"

using namespace doodletest;
using namespace ZembraDraw;

namespace {

// Draws with a brush and judges the result by colour and alpha at chosen points, as a rule in the
// canvas's own texture. choosePen() works the menu and waits for it to leave, since an open menu
// holds the touches; stroke() then lays a level line from x 60 to 260. Two tests call the canvas
// directly instead, to count draw calls and to note where dabs fall. The fringe test reads the
// window, because it needs the picture under the ink. The canvas starts empty, so alpha 0 means
// that no ink is there.
constexpr Color3B kRed{196, 0, 0};       // the first pen's colour
constexpr Color3B kBlue{0, 120, 255};    // the highlighter's
constexpr Color3B kYellow{255, 233, 0};  // the two-colour pen's outside

class PensTest : public DoodleTest {
protected:
    DrawPensMenu* pensMenu() const {
        auto* pop = doodle()->getPopLayer();
        return pop ? dynamic_cast<DrawPensMenu*>(pop->getSubNode()) : nullptr;
    }
    // Picks a pen kind in the pens menu and, with a colour index, its colour
    // (which closes the menu); without one the close button closes it.
    void choosePen(int type, int colorIndex = -1) {
        tapNode(doodle()->getDrawTopBar()->getPenButton());
        settle();
        // A failed ASSERT returns from this helper only; the test that called it runs on.
        ASSERT_NE(pensMenu(), nullptr);
        tapNode(pensMenu()->getPenTypeSegmentedControl()->button(type));
        if (colorIndex >= 0)
            tapNode(pensMenu()->getDrawPensListLayer()->getAllButtons()[std::size_t(colorIndex)]);
        else
            closeMenu();
        settle();
    }
    void closeMenu() {
        Node* close = h().find("draw_gbbtn.png");
        ASSERT_NE(close, nullptr);
        tapNode(close);
    }
    // A stroke across the canvas at height y, finger still down when asked.
    void stroke(float y, bool lift = true) {
        h().down(0, {60, y});
        h().step(1);
        // Ten moves of 20 points, one a frame, make ten segments: 60 to 80, 80 to 100, up to 240
        // to 260. The random pen's test counts on these bounds.
        for (int i = 1; i <= 10; ++i) {
            h().move(0, {60 + 20.0f * i, y});
            h().step(1);
        }
        // With lift false the test has to send the up event itself.
        if (lift) {
            h().up(0, {260, y});
            h().step(1);
        }
    }
};

TEST_F(PensTest, ThePencilDrawsASolidLineInItsColour) {
    stroke(200);
    TexturePixels px = canvasPixels();
    Rgba mid = px.at({160, 200});
    EXPECT_TRUE(near(mid, kRed, 2)) << mid.r << "," << mid.g << "," << mid.b;
    EXPECT_EQ(mid.a, 255);
    EXPECT_EQ(px.at({160, 215}).a, 0);
    EXPECT_EQ(px.at({30, 200}).a, 0);  // before the stroke's start
}

TEST_F(PensTest, AMoveEventGoesOutInOneDrawCallPerDabSprite) {
    struct Case {
        int penType;
        unsigned calls;
    } cases[] = {{0, 1}, {1, 3}, {2, 2}, {3, 1}, {4, 1}};
    // The segment below is about 303 points long and takes many dabs, yet the dabs of one sprite
    // must go out together. The count therefore depends on the pen kind and not on the length.
    for (const Case& c : cases) {
        doodle()->penType = c.penType;
        doodle()->loadBursh();
        // The counter already holds earlier drawing, so only the difference counts. The brush is
        // loaded before this reading to keep its set-up out of the result.
        unsigned before = Renderer::active()->drawCalls();
        canvas()->touchMovedAtPoint({10, 100}, {310, 140});
        EXPECT_EQ(Renderer::active()->drawCalls() - before, c.calls) << "pen kind " << c.penType;
    }
}

// A dab sprite that only notes where it was laid.
struct DabRecorder : Sprite {
    std::vector<Vec2> at;
    // One sprite is moved along the segment and visited for each dab, so its position has to be
    // copied at that moment.
    void visit(Renderer&, const AffineTransform&) override { at.push_back(getPosition()); }
};

TEST_F(PensTest, ASegmentIsDabbedEveryStepFromItsStartButNotAtItsEnd) {
    // Dabs lie at multiples of the step from the start, and the end is left to the next segment,
    // so a joint is not dabbed twice. From {0, 0} to {3, 4} is 5 points, so one step is {0.6, 0.8}
    // and dabs fall at steps 0 to 4. Step 3 over 10 points gives 0, 3, 6 and 9.
    struct Case {
        Vec2 from, to;
        int step;
        std::vector<Vec2> dabs;
    } cases[] = {
        {{10, 10}, {15, 10}, 1, {{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}}},
        {{10, 10}, {10.5f, 10}, 1, {{10, 10}}},  // shorter than a point: one dab, at the start
        {{10, 10}, {10, 10}, 1, {{10, 10}}},
        {{0, 0}, {0, 10}, 3, {{0, 0}, {0, 3}, {0, 6}, {0, 9}}},
        {{0, 0}, {3, 4}, 1, {{0, 0}, {0.6f, 0.8f}, {1.2f, 1.6f}, {1.8f, 2.4f}, {2.4f, 3.2f}}},
    };
    for (const Case& c : cases) {
        Ref<DabRecorder> dab(engine::create<DabRecorder>());
        canvas()->drawLine(c.from, c.to, dab, c.step, false);
        // The sizes must match before the loop, which indexes both lists.
        ASSERT_EQ(dab->at.size(), c.dabs.size()) << c.to.x << "," << c.to.y << " step " << c.step;
        for (std::size_t i = 0; i < c.dabs.size(); ++i) {
            EXPECT_NEAR(dab->at[i].x, c.dabs[i].x, 1e-4) << i;
            EXPECT_NEAR(dab->at[i].y, c.dabs[i].y, 1e-4) << i;
        }
    }
}

TEST_F(PensTest, StrokesHaveNoDarkFringeOverThePicture) {
    choosePen(0, 22);  // yellow, where a dark edge shows most
    // Taken once the menu has gone, so that the stroke is what differs between the two pictures.
    auto before = h().pixels();
    stroke(200);
    auto after = h().pixels();
    // Down a column across the line: every pixel lies between the picture and the ink.
    const Color3B ink{252, 255, 0};
    // At 1.5 pixels a point, column 240 is x 160, the middle of the stroke. Rows count from the
    // top of 800, so heights 215 down to 185 are rows 478 to 522.
    const int x = 240, w = 480;
    int edges = 0;
    for (int y = 800 - int(215 * 1.5f); y < 800 - int(185 * 1.5f); ++y) {
        const uint8_t* b = &before[(std::size_t(y) * w + x) * 4];
        const uint8_t* a = &after[(std::size_t(y) * w + x) * 4];
        const uint8_t want[] = {ink.r, ink.g, ink.b};
        bool partly = false;
        for (int ch = 0; ch < 3; ++ch) {
            // Blending gives a value between picture and ink, with 4 levels to spare: 100 under
            // 252 allows 96 to 256. A dark fringe would fall below the lower bound.
            int lo = std::min<int>(b[ch], want[ch]) - 4, hi = std::max<int>(b[ch], want[ch]) + 4;
            EXPECT_GE(a[ch], lo) << "row " << y << " channel " << ch;
            EXPECT_LE(a[ch], hi) << "row " << y << " channel " << ch;
            // Marks a pixel that the stroke changed but did not fully cover. Without at least one
            // of these the bounds above would say nothing about edges.
            partly |= a[ch] != b[ch] && std::abs(a[ch] - want[ch]) > 4;
        }
        edges += partly;
    }
    EXPECT_GT(edges, 0) << "the column crossed the line's soft edges";
}

TEST_F(PensTest, TheHighlighterGlowsAroundAWhiteCoreThatLandsWhenTheFingerLifts) {
    choosePen(1);
    EXPECT_EQ(canvas()->getBrush()->getBrushType(), BrushTypeLightPen);
    stroke(200, false);
    // While the finger is down the core waits in the auxiliary texture.
    Rgba under = canvasPixels().at({160, 200});
    EXPECT_TRUE(near(under, kBlue, 40)) << under.r << "," << under.g << "," << under.b;
    EXPECT_TRUE(near(TexturePixels(canvas()->getAuxRenderTexture()).at({160, 200}), colors::White, 2));
    h().up(0, {260, 200});
    h().step(1);

    TexturePixels px = canvasPixels();
    // Points 0, 4.5 and 9 off the middle of the line: the alpha has to fall from glow to halo, and
    // is gone at 25.
    Rgba core = px.at({160, 200}), glow = px.at({160, 204.5f}), halo = px.at({160, 209});
    EXPECT_TRUE(near(core, colors::White, 8)) << core.r << "," << core.g << "," << core.b;
    EXPECT_EQ(core.a, 255);
    EXPECT_TRUE(near(glow, kBlue, 40)) << glow.r << "," << glow.g << "," << glow.b << " a" << glow.a;
    EXPECT_GT(glow.a, 120);
    EXPECT_GT(halo.a, 0);
    EXPECT_LT(halo.a, glow.a);
    EXPECT_EQ(px.at({160, 225}).a, 0);
    // The core has moved to the canvas; one left here could land again with a later stroke.
    EXPECT_EQ(TexturePixels(canvas()->getAuxRenderTexture()).at({160, 200}).a, 0);
}

TEST_F(PensTest, TheTwoColourPenHasACleanEdgeBetweenItsColours) {
    choosePen(2);
    stroke(200);
    TexturePixels px = canvasPixels();
    EXPECT_TRUE(near(px.at({160, 200}), kRed, 2));
    EXPECT_TRUE(near(px.at({160, 204.5f}), kYellow, 2));
    // Across the line every pixel is inside, outside or empty, but for the two
    // pixels of each edge.
    int between = 0;
    for (float y = 185; y < 215; y += 0.5f) {
        Rgba c = px.at({160, y});
        if (c.a == 0 || (c.a == 255 && (near(c, kRed, 3) || near(c, kYellow, 3)))) continue;
        ++between;
    }
    // A cut through the line meets four edges, empty to outside and outside to inside on both
    // sides; two pixels each make 8.
    EXPECT_LE(between, 8);
}

TEST_F(PensTest, TheChalkIsGrainy) {
    choosePen(3, 18);  // red chalk
    EXPECT_EQ(canvas()->getBrush()->getBrushType(), BrushTypeChalkPen);
    stroke(200);
    TexturePixels px = canvasPixels();
    int covered = 0, solid = 0, holes = 0;
    // 320 columns by 17 rows give 5440 samples, all clear of the stroke's ends at 60 and 260.
    for (float x = 80; x < 240; x += 0.5f)
        for (float y = 196; y <= 204; y += 0.5f) {
            Rgba c = px.at({x, y});
            // The counts overlap: alpha 50 is both covered and a hole, 150 is only covered, and 0
            // is only a hole.
            if (c.a > 0) ++covered;
            if (c.a > 200) ++solid;
            if (c.a < 100) ++holes;
        }
    EXPECT_GT(covered, 0);
    EXPECT_GT(solid, 100);
    EXPECT_GT(holes, 300) << "a chalk line is full of grain";
}

TEST_F(PensTest, TheRandomPenChangesColourWithEveryMove) {
    choosePen(4);
    EXPECT_EQ(canvas()->getBrush()->getBrushType(), BrushTypeRandomColorPen);
    stroke(200);
    TexturePixels px = canvasPixels();
    std::set<std::tuple<int, int, int>> seen;
    for (int i = 0; i < 10; ++i) {
        // 70 + 20 * i is the middle of segment i, away from the joints where two colours meet.
        Rgba c = px.at({70 + 20.0f * i, 200});
        ASSERT_EQ(c.a, 255);
        seen.insert({c.r, c.g, c.b});
        if (i > 0) {
            Rgba prev = px.at({70 + 20.0f * (i - 1), 200});
            EXPECT_FALSE(c.r == prev.r && c.g == prev.g && c.b == prev.b) << "segment " << i;
        }
    }
    // Neighbours must differ but a colour may come back, so three distinct ones rule out a pen
    // that swaps between two.
    EXPECT_GE(seen.size(), 3u);
}

TEST_F(PensTest, TheEraserClearsWhatWasDrawn) {
    stroke(200);
    tapNode(doodle()->getDrawTopBar()->getEraserButton());
    EXPECT_EQ(canvas()->getBrush()->getBrushType(), BrushTypeEraser);
    EXPECT_FLOAT_EQ(canvas()->getBrush()->getScale(), 3.0f);
    h().drag({160, 260}, {160, 140}, 6);
    TexturePixels px = canvasPixels();
    EXPECT_EQ(px.at({160, 200}).a, 0);
    // 60 points to the side of the eraser's path, so the line must still be whole here.
    EXPECT_EQ(px.at({100, 200}).a, 255);
}

TEST_F(PensTest, AStampLandsOnceWhereTheFingerTouches) {
    tapNode(doodle()->getDrawTopBar()->getStampButton());
    settle();
    auto* menu = dynamic_cast<DrawStampsMenu*>(doodle()->getPopLayer()->getSubNode());
    ASSERT_NE(menu, nullptr);
    tapNode(menu->getDrawStampsListLayer()->getAllButtons()[1]);  // the heart
    settle();
    EXPECT_EQ(doodle()->getPopLayer(), nullptr);
    h().drag({160, 200}, {260, 300}, 6);  // moving never stamps
    TexturePixels px = canvasPixels();
    Rgba heart = px.at({160, 200});
    EXPECT_EQ(heart.a, 255);
    EXPECT_GT(heart.r, 200);
    EXPECT_LT(heart.g, 140);
    // Close to the end of the drag, where a stamp laid by a move would show.
    EXPECT_EQ(px.at({250, 290}).a, 0);
}

}  // namespace
