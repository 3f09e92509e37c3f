// A small host for the doodle: a screen that lends a picture, takes the doodle
// back over it and opens the doodle again, like the game's end screen does; and
// helpers to read the canvas and the screen as pixels.
#pragma once

#include <cmath>
#include <vector>

#include "GameTest.h"
#include "doodle/DrawScene.h"
#include "engine/app/Director.h"
#include "engine/node/Layer.h"
#include "engine/node/Sprite.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace doodletest {

using namespace engine;

class DoodleHost : public Layer, public ZembraDraw::DrawSceneDelegate {
public:
    bool init() override {
        if (!Layer::init()) return false;
        picture = Sprite::create("bj.png");
        if (!picture) return false;
        picture->setPosition(centre());
        addChild(picture, 1);
        doodle = Node::create();
        addChild(doodle, 100);
        return true;
    }
    Vec2 centre() const { return {getContentSize().width / 2, getContentSize().height / 2}; }

    Node* backgroundNode(Layer*) override { return picture; }
    Node* coverDoodleNode(Layer*) override { return doodle; }
    void didDoodleFinish(Node* background, RenderTexture* texture) override {
        ++finishes;
        if (!background) return;
        Ref<Node> keep(background);
        background->removeFromParentAndCleanup(true);
        background->setPosition(centre());
        addChild(background, 1);
        if (texture) {
            doodle = texture;
            texture->removeFromParentAndCleanup(true);
            texture->setPosition(background->getPosition());
            addChild(texture, 100);
        }
    }

    void openDoodle() { Director::get()->pushScene(ZembraDraw::DrawScene::scene(this)); }

    Ref<Sprite> picture;
    Ref<Node> doodle;
    int finishes = 0;
};

// The doodle's sprite sheets, for its widgets on their own.
inline void loadDoodleSheets() {
    for (const char* sheet :
         {"DrawResources/ui/common.plist", "DrawResources/ui/draw.plist", "DrawResources/stamp/stamp.plist"})
        SpriteFrameCache::get()->addSpriteFramesWithFile(sheet);
}

// A fixture for the widgets on their own: a plain stage with the sheets loaded.
// The frames go before the GL context does, so that no texture of it outlives it.
class StageTest : public offscreen::GameTest {
protected:
    void SetUp() override {
        start({});
        loadDoodleSheets();
        stage = Layer::create();
        Scene* s = Scene::create();
        s->addChild(stage);
        Director::get()->replaceScene(s);
        h().step(1);
    }
    void TearDown() override {
        SpriteFrameCache::get()->removeAll();
        offscreen::GameTest::TearDown();
    }
    Layer* stage = nullptr;
};

// RGBA, straight from the pixels.
struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

inline bool near(Rgba c, Color3B want, int tolerance) {
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
           std::abs(c.b - want.b) <= tolerance;
}

// The pixels of a render texture, read at points of its own space.
class TexturePixels {
public:
    explicit TexturePixels(RenderTexture* rt) {
        Ref<Image> image = rt->newImage();
        w_ = image->width();
        h_ = image->height();
        px_ = image->pixels();
        density_ = rt->getTexture()->density();
    }
    // Unpremultiplied colour at a point (origin lower left).
    Rgba at(Vec2 p) const { return pixel(int(p.x * density_), h_ - 1 - int(p.y * density_)); }
    Rgba pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return {};
        const uint8_t* q = &px_[(std::size_t(y) * w_ + x) * 4];
        if (q[3] == 0) return {0, 0, 0, 0};
        return {q[0] * 255 / q[3], q[1] * 255 / q[3], q[2] * 255 / q[3], q[3]};
    }
    const std::vector<uint8_t>& raw() const { return px_; }
    int width() const { return w_; }
    int height() const { return h_; }

private:
    int w_ = 0, h_ = 0;
    float density_ = 1;
    std::vector<uint8_t> px_;
};

class DoodleTest : public offscreen::GameTest {
protected:
    // Starts the game on the host screen, and opens the doodle over it.
    void SetUp() override {
        start({});
        Scene* s = Scene::create();
        host = engine::create<DoodleHost>();
        s->addChild(host);
        Director::get()->replaceScene(s);
        h().step(2);
        open();
    }
    void open() {
        host->openDoodle();
        h().step(2);
    }
    ZembraDraw::DrawScene* doodle() const {
        for (Node* n : Director::get()->getRunningScene()->getChildren())
            if (auto* d = dynamic_cast<ZembraDraw::DrawScene*>(n)) return d;
        return nullptr;
    }
    ZembraDraw::DrawPenCanvas* canvas() const { return doodle()->getDrawPenCanvas(); }
    TexturePixels canvasPixels() const { return TexturePixels(canvas()->getRenderTexture()); }
    void tapNode(Node* n) { h().tap(h().centerOf(n)); }
    // Back through the top bar's button, and the pop a frame later.
    void back() {
        tapNode(doodle()->getDrawTopBar()->getBackButton());
        h().step(2);
    }
    // Lets a drop-down pop-up finish its motion.
    void settle() { h().step(40); }

    DoodleHost* host = nullptr;
};

}  // namespace doodletest
