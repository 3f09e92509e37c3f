// The doodle's modal pop-up: a black mask that fades in, a touch handler that
// swallows every touch the pop-up's own controls do not take, and one content
// node. The drop-down form lets the content fall in from above the screen with a
// squash and a bounce, and slide back up when it hides.
#pragma once

#include "doodle/Selector.h"
#include "engine/node/Layer.h"

namespace ZembraDraw {

class QMPopLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr uint8_t kMaskOpacity = 90;
    static constexpr float kDuration = 0.4f;

    ~QMPopLayer() override;
    using engine::Layer::init;
    bool init(float width, float height) { return initWithWidthAndHeight(width, height); }
    virtual bool initWithWidthAndHeight(float width, float height);
    virtual void show(bool animated);
    virtual void hide(bool animated, bool removeWhenDone);
    virtual engine::Node* getSubNode() const { return subNode_; }
    virtual void setSubNode(engine::Node* node);

    engine::LayerColor* getMaskLayer() const { return mask_; }
    bool getBAnimating() const { return animating_; }
    void setBAnimating(bool on) { animating_ = on; }
    void hiddenAnimationDone();
    // Lets the node's touch handler, and those of its subtree, go first.
    void changeNodeHandlerPriority(engine::Node* node);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* t) override;
    const char* className() const override { return "QMPopLayer"; }

protected:
    engine::LayerColor* mask_ = nullptr;  // child
    bool animating_ = false;
    engine::Node* subNode_ = nullptr;  // child
};

class QMDropDownPopLayer : public QMPopLayer {
public:
    static QMDropDownPopLayer* create(float width, float height) {
        return engine::create<QMDropDownPopLayer>(width, height);
    }
    void show(bool animated) override;
    void hide(bool animated, bool removeWhenDone) override;
    void setSubNode(engine::Node* node) override;
    // Told first thing when the pop-up starts to hide.
    void setWillHideTarget(engine::Object* target, SEL_Sender selector) {
        willHideTarget_ = target;
        willHideSelector_ = selector;
    }
    const char* className() const override { return "QMDropDownPopLayer"; }

private:
    engine::Object* willHideTarget_ = nullptr;
    SEL_Sender willHideSelector_ = nullptr;
};

}  // namespace ZembraDraw
