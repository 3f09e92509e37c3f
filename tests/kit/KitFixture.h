// A phone-shaped stage for the kit's tests: a GL context, a 480x800 view showing
// 320x533.33 points, a scene on stage, pictures made to measure in a folder of
// their own, a fresh store and the recording Java part. Touches are given in
// points and go through the touch dispatcher as the host's would.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FakeJava.h"
#include "GLContext.h"
#include "engine/app/Director.h"
#include "engine/input/Touch.h"
#include "engine/node/Layer.h"
#include "engine/node/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Store.h"
#include "engine/render/Texture2D.h"
#include "shell/DesignGlobals.h"

namespace kittest {

using namespace engine;

inline constexpr Size kWindow{320, 533.333333f};

class KitTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sharedGL().valid());
        dir = std::filesystem::path(::testing::TempDir()) /
              ("kit_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "assets");
        std::filesystem::create_directories(dir / "data");
        savedRoot = FileUtils::get()->assetRoot();
        FileUtils::get()->setAssetRoot((dir / "assets").string());
        FileUtils::get()->setWritablePath((dir / "data").string() + "/");
        Store::reopen((dir / "data").string());
        java.install();
        java.setAlbumPath((dir / "data").string() + "/");

        kSizeDevice = {320, 480};
        sizeScale = 0.5f;
        Director* d = Director::get();
        d->reset();
        d->setTargetPlatform(TargetPlatform::Android);
        d->setFrameSize(480, 800);
        d->setDesignResolution(kWindow, ResolutionPolicy::NoBorder);
        d->getRenderer()->initGL();
        scene = Scene::create();
        d->runWithScene(scene);
        frame();
    }

    void TearDown() override {
        Director::get()->reset();
        AutoreleasePool::drain();
        SpriteFrameCache::get()->removeAll();
        TextureCache::get()->removeAllTextures();
        Store::close();
        FileUtils::get()->setAssetRoot(savedRoot);
        std::filesystem::remove_all(dir);
    }

    // One frame of 1/60 s, not drawn.
    void frame() { Director::get()->mainLoop(false); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    // A plain picture of w x h points (the folder has one pixel a point).
    void picture(const std::string& name, int w, int h, Color4B colour = {200, 120, 60, 255}) {
        std::vector<uint8_t> rgba;
        for (int i = 0; i < w * h; ++i) rgba.insert(rgba.end(), {colour.r, colour.g, colour.b, colour.a});
        Image image;
        ASSERT_TRUE(image.initWithRGBA(w, h, std::move(rgba), false));
        const auto path = dir / "assets" / name;
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(image.saveToFile(path.string()));
    }

    // A finger at a point of the window, in points.
    void touch(TouchDispatcher::Phase phase, Vec2 at, int id = 1) {
        TouchDispatcher* td = Director::get()->getTouchDispatcher();
        const Vec2 view = Director::get()->convertToView(at);
        Touch* t = nullptr;
        switch (phase) {
            case TouchDispatcher::Phase::Began:
                t = td->beginTouch(id, view, at);
                break;
            case TouchDispatcher::Phase::Moved:
                t = td->moveTouch(id, view, at);
                break;
            case TouchDispatcher::Phase::Ended:
            case TouchDispatcher::Phase::Cancelled:
                t = td->endTouch(id, view, at);
                break;
        }
        ASSERT_NE(t, nullptr);
        td->handle(phase, {t});
    }
    void down(Vec2 at, int id = 1) { touch(TouchDispatcher::Phase::Began, at, id); }
    void move(Vec2 at, int id = 1) { touch(TouchDispatcher::Phase::Moved, at, id); }
    void up(Vec2 at, int id = 1) { touch(TouchDispatcher::Phase::Ended, at, id); }
    void tap(Vec2 at, int id = 1) {
        down(at, id);
        up(at, id);
    }

    // The Java methods called since the last look, by name.
    std::vector<std::string> javaMethods() {
        std::vector<std::string> names;
        for (const auto& call : java.takeCalls()) names.push_back(call.method);
        return names;
    }

    // One context for the whole program, kept to the end: the GL driver keeps
    // state of its own for as long as it is loaded.
    static offscreen::GLContext& sharedGL() {
        static offscreen::GLContext* gl = [] {
            auto* context = new offscreen::GLContext();
            context->create(64, 64);
            return context;
        }();
        gl->makeCurrent();
        return *gl;
    }

    offscreen::FakeJava java;
    std::filesystem::path dir;
    std::string savedRoot;
    Scene* scene = nullptr;
};

}  // namespace kittest
