// A GL surface of 80x60 pixels showing 40x30 points, a renderer on it, an asset
// folder of the test's own, and helpers to make pictures and read pixels.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GLContext.h"
#include "engine/base/Object.h"
#include "engine/node/Layer.h"
#include "engine/node/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Missing.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace rendertest {

using namespace engine;

// The surface has two pixels to a point on both axes. The lookup in at() has this factor of 2
// written into it, so the pixel and point sizes can't change here alone.
constexpr int kPixelsW = 80, kPixelsH = 60;
constexpr Size kPoints{40, 30};

inline constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kClear{0, 0, 0, 0};

// A picture of w x h pixels from rows of colours, top row first.
inline std::vector<uint8_t> pixels(const std::vector<std::vector<Color4B>>& rows) {
    std::vector<uint8_t> out;
    for (auto& row : rows)
        for (Color4B c : row) out.insert(out.end(), {c.r, c.g, c.b, c.a});
    return out;
}

// Rows must not be empty and must all be as long as the first, since the width is taken from
// rows[0] alone.
inline Ref<Texture2D> texture(const std::vector<std::vector<Color4B>>& rows, float density = 1) {
    Ref<Texture2D> t(new Texture2D());
    // Gives up the reference that came with new, leaving the Ref as the only owner, so the texture
    // goes when the last Ref to it does.
    t->release();
    // Without smoothing an enlarged pixel keeps its flat colour right up to its edge, so samples
    // there compare exactly.
    t->setAntiAlias(false);
    t->initWithRGBA(int(rows[0].size()), int(rows.size()), pixels(rows).data(), density);
    return t;
}

// Each channel may differ by up to the tolerance, which absorbs rounding in blends: 127 passes for
// 128, while 125 does not.
inline ::testing::AssertionResult near(Color4B got, Color4B want, int tolerance = 2) {
    auto d = [](int a, int b) { return std::abs(a - b); };
    if (d(got.r, want.r) <= tolerance && d(got.g, want.g) <= tolerance && d(got.b, want.b) <= tolerance &&
        d(got.a, want.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b)
                                         << "," << int(got.a) << ") want (" << int(want.r) << ","
                                         << int(want.g) << "," << int(want.b) << "," << int(want.a) << ")";
}

// The caches, the asset root, the missing hook and the log sinks outlive a test, so whatever SetUp
// changes in them TearDown must put back.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.create(kPixelsW, kPixelsH));
        renderer.initGL();
        setMissingAssetHook([this](const std::string& name) { missing.push_back(name); });
        // The test's name and the process id keep tests that run at the same time in separate
        // processes out of each other's folders.
        dir = std::filesystem::path(::testing::TempDir()) /
              ("render_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        savedRoot = FileUtils::get()->assetRoot();
        FileUtils::get()->setAssetRoot(dir.string());
        savedPopup = FileUtils::get()->isPopupNotify();
        FileUtils::get()->setPopupNotify(false);
        logSink = addLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override {
        // Autoreleased nodes go first, as they may hold frames and textures; then the caches are
        // emptied. All this happens while the GL context still exists.
        AutoreleasePool::drain();
        SpriteFrameCache::get()->removeAll();
        TextureCache::get()->removeAllTextures();
        // The hook and the log sink capture this fixture, so both must be gone before it is
        // destroyed.
        setMissingAssetHook(nullptr);
        removeLogSink(logSink);
        FileUtils::get()->setPopupNotify(savedPopup);
        FileUtils::get()->setAssetRoot(savedRoot);
        std::filesystem::remove_all(dir);
        // The message is built only when the check fails, so front() is never called on an empty
        // list.
        if (!expectMissing) { EXPECT_TRUE(missing.empty()) << "missing asset " << missing.front(); }
    }

    // One frame of the node on a clear colour.
    void drawFrame(Node* root, Color4F clear = {0, 0, 0, 0}) {
        renderer.beginFrame(kPixelsW, kPixelsH, kPoints, clear);
        root->visit(renderer, AffineTransform::identity());
        renderer.endFrame();
        screen = gl.readPixels();
    }
    // The pixel under a point of the last frame.
    Color4B at(float x, float y) const {
        // Points count up from the bottom, rows in screen down from the top: at(16, 16) reads
        // column 32, row 59 - 32 = 27. Nothing is clamped, so x must stay in 0 to below 40 and y
        // in 0 to below 30.
        int px = int(x * 2), py = kPixelsH - 1 - int(y * 2);
        const uint8_t* p = &screen[(std::size_t(py) * kPixelsW + px) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    // The full path of a file in the asset folder.
    std::string file(const std::string& name) const { return (dir / name).string(); }
    void writePicture(const std::string& name, const std::vector<std::vector<Color4B>>& rows) {
        Image image;
        ASSERT_TRUE(image.initWithRGBA(int(rows[0].size()), int(rows.size()), pixels(rows), false));
        ASSERT_TRUE(image.saveToFile(file(name)));
    }

    // Declared before the renderer and so destroyed after it.
    offscreen::GLContext gl;
    Renderer renderer;
    std::vector<uint8_t> screen;
    std::vector<std::string> missing;
    bool expectMissing = false;
    std::vector<std::string> logLines;
    std::filesystem::path dir;
    std::string savedRoot;
    bool savedPopup = true;
    int logSink = 0;
};

}  // namespace rendertest
