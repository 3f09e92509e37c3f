// A GL context as large as the window, a running scene to put widgets on and
// draw, frames to step and a finger to touch with,
// for the text, menu, control, scroll and particle tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GLContext.h"
#include "engine/app/Director.h"
#include "engine/base/Object.h"
#include "engine/input/Touch.h"
#include "engine/node/Layer.h"
#include "engine/node/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace uitest {

using namespace engine;

class Stage : public ::testing::Test {
protected:
    void SetUp() override {
        Director::get()->reset();
        Size win = Director::get()->getWinSize();
        ASSERT_TRUE(gl_.create(int(win.width), int(win.height)));
        renderer_.initGL();
        scene_ = Scene::create();
        Director::get()->runWithScene(scene_);
        frame();
    }
    void TearDown() override {
        Director::get()->reset();
        AutoreleasePool::drain();
        // Their textures belong to this test's context.
        SpriteFrameCache::get()->removeAll();
        TextureCache::get()->removeAllTextures();
    }

    Scene* scene() const { return scene_.get(); }
    offscreen::GLContext& gl() { return gl_; }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) Director::get()->mainLoop(false);
    }

    // Draws the scene at one pixel a point on a clear background.
    void draw() {
        Size win = Director::get()->getWinSize();
        renderer_.beginFrame(gl_.width(), gl_.height(), win, {0, 0, 0, 0});
        scene_->visit(renderer_, AffineTransform::identity());
        renderer_.endFrame();
        screen_ = gl_.readPixels();
    }
    // The pixel under a window point in the last drawing.
    Color4B pixel(float x, float y) const {
        int px = int(x), py = gl_.height() - 1 - int(y);
        const uint8_t* p = &screen_[(std::size_t(py) * gl_.width() + px) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    TouchDispatcher* touches() const { return Director::get()->getTouchDispatcher(); }
    Vec2 inView(Vec2 p) const { return Director::get()->convertToView(p); }
    void down(Vec2 p, int id = 1) {
        if (Touch* t = touches()->beginTouch(id, inView(p), p))
            touches()->handle(TouchDispatcher::Phase::Began, {t});
    }
    void move(Vec2 p, int id = 1) {
        if (Touch* t = touches()->moveTouch(id, inView(p), p))
            touches()->handle(TouchDispatcher::Phase::Moved, {t});
    }
    void up(Vec2 p, int id = 1) {
        if (Touch* t = touches()->endTouch(id, inView(p), p))
            touches()->handle(TouchDispatcher::Phase::Ended, {t});
    }
    // Down, moves in equal steps to the end, up there.
    void drag(Vec2 from, Vec2 to, int steps = 8, int id = 1) {
        down(from, id);
        for (int i = 1; i <= steps; ++i) move(from + (to - from) * (float(i) / steps), id);
        up(to, id);
    }
    void tap(Vec2 p) {
        down(p);
        up(p);
    }

public:
    // A flat picture of w x h points at one pixel per point.
    static Texture2D* flatTexture(int w, int h, Color4B c = {255, 255, 255, 255}) {
        auto* img = new Image();
        std::vector<uint8_t> px(std::size_t(w) * h * 4);
        for (std::size_t i = 0; i < px.size(); i += 4) {
            px[i] = c.r;
            px[i + 1] = c.g;
            px[i + 2] = c.b;
            px[i + 3] = c.a;
        }
        img->initWithRGBA(w, h, std::move(px), true);
        auto* tex = new Texture2D();
        tex->autorelease();
        tex->initWithImage(img, 1);
        img->release();
        return tex;
    }
    static Sprite* box(int w, int h) { return Sprite::createWithTexture(flatTexture(w, h)); }

protected:
    // A fresh asset folder of the test's own, with no manifest (so one pixel a
    // point); names in it are asset names.
    std::string assetDir() {
        if (dir_.empty()) {
            dir_ = (std::filesystem::temp_directory_path() /
                    ("nursery-ui-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                       .string();
            std::filesystem::create_directories(dir_);
            oldRoot_ = FileUtils::get()->assetRoot();
            FileUtils::get()->setAssetRoot(dir_);
        }
        return dir_;
    }
    // Writes a flat PNG into the asset folder and gives its name.
    std::string writePicture(const std::string& name, int w, int h) {
        auto* img = new Image();
        img->initWithRGBA(w, h, std::vector<uint8_t>(std::size_t(w) * h * 4, 255), false);
        img->saveToFile(assetDir() + "/" + name);
        img->release();
        return name;
    }
    ~Stage() override {
        if (dir_.empty()) return;
        FileUtils::get()->setAssetRoot(oldRoot_);
        std::filesystem::remove_all(dir_);
    }

private:
    offscreen::GLContext gl_;
    Renderer renderer_;
    std::vector<uint8_t> screen_;
    Ref<Scene> scene_;
    std::string dir_, oldRoot_;
};

}  // namespace uitest
