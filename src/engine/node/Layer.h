// Layers and scenes: window-sized nodes placed by their lower-left corner. A
// layer can take touches (targeted or standard), the keypad and the accelerometer.
#pragma once

#include <set>

#include "engine/node/Node.h"
#include "engine/render/Renderer.h"

namespace engine {

class Touch;
struct Acceleration {
    double x = 0, y = 0, z = 0, timestamp = 0;
};

// Handlers of targeted touches: one touch at a time, claimed by returning true.
class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate() = default;
    virtual bool ccTouchBegan(Touch* t) = 0;
    virtual void ccTouchMoved(Touch* t) { (void)t; }
    virtual void ccTouchEnded(Touch* t) { (void)t; }
    virtual void ccTouchCancelled(Touch* t) { (void)t; }
};

// Handlers of standard touches: every touch that no targeted handler swallowed.
class StandardTouchDelegate {
public:
    virtual ~StandardTouchDelegate() = default;
    virtual void ccTouchesBegan(const std::vector<Touch*>& ts) { (void)ts; }
    virtual void ccTouchesMoved(const std::vector<Touch*>& ts) { (void)ts; }
    virtual void ccTouchesEnded(const std::vector<Touch*>& ts) { (void)ts; }
    virtual void ccTouchesCancelled(const std::vector<Touch*>& ts) { (void)ts; }
};

class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

class AccelerometerDelegate {
public:
    virtual ~AccelerometerDelegate() = default;
    virtual void didAccelerate(const Acceleration& a) { (void)a; }
};

class Layer : public Node,
              public TargetedTouchDelegate,
              public StandardTouchDelegate,
              public KeypadDelegate,
              public AccelerometerDelegate {
public:
    static Layer* create() { return engine::create<Layer>(); }
    Layer();
    ~Layer() override;
    bool init() override;

    // Touch registration happens on entry while touch is enabled. The default
    // registers a standard handler; override to register a targeted one.
    virtual void registerWithTouchDispatcher();
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchPriority(int p) { touchPriority_ = p; }
    int getTouchPriority() const { return touchPriority_; }
    void setTouchModeTargeted(bool targeted, bool swallow = true) {
        targeted_ = targeted;
        swallow_ = swallow;
    }

    void setKeypadEnabled(bool on);
    void setAccelerometerEnabled(bool on);
    void setAccelerometerInterval(double seconds);

    bool ccTouchBegan(Touch* t) override {
        (void)t;
        return false;
    }

    void onEnter() override;
    void onExit() override;
    const char* className() const override { return "Layer"; }

protected:
    bool touchEnabled_ = false, keypadEnabled_ = false, accelEnabled_ = false;
    bool targeted_ = false, swallow_ = true;
    int touchPriority_ = 0;
};

class LayerColor : public Layer {
public:
    static LayerColor* create() { return engine::create<LayerColor>(); }
    static LayerColor* create(Color4B c) { return engine::create<LayerColor>(c); }
    static LayerColor* create(Color4B c, float w, float h) { return engine::create<LayerColor>(c, w, h); }
    bool init() override;
    bool init(Color4B c);
    bool init(Color4B c, float w, float h);
    void setBlendFunc(BlendFunc b) { blend_ = b; }
    void draw(Renderer& r, const AffineTransform& world) override;
    const char* className() const override { return "LayerColor"; }
    void inspect(NodeInfo& info) const override { info.colored = true; }

private:
    BlendFunc blend_ = BlendFunc::premultiplied();
};

class Scene : public Node {
public:
    static Scene* create() { return engine::create<Scene>(); }
    bool init() override;
    const char* className() const override { return "Scene"; }
};

}  // namespace engine
