// The tool book's pictures as a child sees them in every care level: each tool
// drawn big enough to tell apart, on every window shape, and not hidden under
// the coin badge that the book lays over the lower part of its picture.
#include <algorithm>
#include <string>
#include <vector>

#include "app/SceneTable.h"
#include "care_play.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

// What a picture draws (its fairly opaque pixels) when it fills a node's box:
// how tall it stands, and how much of it lies inside any of the given boxes.
struct Drawn {
    float height = 0;
    int pixels = 0, covered = 0;
};

Drawn drawnIn(const Node* n, const std::string& picture, const std::vector<Rect>& covers) {
    Ref<Image> image = new Image();
    image->release();
    Drawn d;
    if (!image->initWithFile(FileUtils::get()->fullPathForFilename(picture))) return d;
    const int w = image->width(), h = image->height();
    const Rect box = offscreen::Harness::boxOf(n);
    int top = h, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (image->pixels()[(std::size_t(y) * w + x) * 4 + 3] < 128) continue;
            ++d.pixels;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            const Vec2 at{box.minX() + (x + 0.5f) * box.size.width / w,
                          box.maxY() - (y + 0.5f) * box.size.height / h};
            if (std::any_of(covers.begin(), covers.end(), [&](const Rect& r) { return r.contains(at); }))
                ++d.covered;
        }
    if (bottom >= top) d.height = float(bottom - top + 1) * box.size.height / h;
    return d;
}

class BookPicturesTest : public offscreen::GameTest {};

TEST_F(BookPicturesTest, EveryToolStandsThirtyPointsTallAndMostlyClearOfItsCoinBadge) {
    for (caretest::Surface s : caretest::kSurfaces) {
        for (int level = 1; level <= 5; ++level) {
            SCOPED_TRACE(caretest::nameOf(s) + " level " + std::to_string(level));
            start(offscreen::sized(s.w, s.h));
            caretest::setPurse(0, 0);
            ASSERT_EQ(app::openSceneByName("level:" + std::to_string(level)), "");
            h().step(120);
            ASSERT_TRUE(h().tapPicture("td_book1.png"));
            h().step(60);
            ASSERT_NE(h().find("td_close_1.png"), nullptr) << "the book did not open";

            std::vector<Rect> badges;
            for (Node* b : h().findAll("td_xcoin_2.png")) badges.push_back(offscreen::Harness::boxOf(b));
            int tools = 0;
            for (Node* n : h().nodes()) {
                NodeInfo info;
                n->inspect(info);
                if (info.picture.rfind("td_book_", 0) != 0 || !n->isVisibleOnStage()) continue;
                ++tools;
                const Drawn d = drawnIn(n, info.picture, badges);
                ASSERT_GT(d.pixels, 0) << info.picture;
                EXPECT_GE(d.height, 30.0f) << info.picture;
                EXPECT_GE(float(d.pixels - d.covered), 0.8f * float(d.pixels)) << info.picture;
            }
            EXPECT_EQ(tools, int(badges.size()));
            EXPECT_GE(tools, 5);
            TearDown();
        }
    }
}

}  // namespace
