// The backdrop of every dialog: a colour layer that claims every touch before
// any other handler while it is on stage and visible, and so makes the screen
// under it dead. By default a touch also closes it. It can carry a background
// picture, a title strip with back and close buttons and an icon, and call a
// target when it enters and leaves the stage.
#pragma once

#include <string>
#include <vector>

#include "engine/node/Layer.h"
#include "engine/node/Sprite.h"

class PopLayerCloseDelegate {
public:
    virtual void closeView(engine::Node* node) = 0;

protected:
    ~PopLayerCloseDelegate() = default;
};

namespace KXUI {

class KXPopLayer : public engine::LayerColor, public PopLayerCloseDelegate {
public:
    // A member function of the target's class taking the layer, cast to this type.
    using Selector = void (engine::Object::*)(engine::Node*);
    static constexpr int kTouchPriority = -128;

    static KXPopLayer* create();
    // With the children added in order.
    static KXPopLayer* create(const std::vector<engine::Node*>& children);
    static KXPopLayer* create(engine::Node* child) { return create(std::vector<engine::Node*>{child}); }
    // The full form: every picture is optional (null skips it). With a scene the
    // background goes onto that scene, centred and fill-scaled, else onto the
    // layer at the design centre.
    static KXPopLayer* create(const char* background, engine::Node* scene, const char* title,
                              const char* backNormal, const char* backPressed, const char* closeNormal,
                              const char* closePressed, const char* icon);

    bool init() override { return initWithChildren({}); }
    bool initWithChildren(const std::vector<engine::Node*>& children);

    virtual engine::Sprite* getBackgroundSprite() const { return background_.get(); }
    virtual void setBackgroundSprite(engine::Sprite* sprite) { background_ = sprite; }
    virtual engine::Rect getTouchFrame() const { return touchFrame_; }
    virtual void setTouchFrame(engine::Rect r) { touchFrame_ = r; }
    virtual engine::Rect getUnTouchFrame() const { return untouchFrame_; }
    virtual void setUnTouchFrame(engine::Rect r) { untouchFrame_ = r; }
    virtual bool getIsSelfDismiss() const { return selfDismiss_; }
    virtual void setIsSelfDismiss(bool on) { selfDismiss_ = on; }
    virtual engine::Object* getTarget() const { return target_; }
    virtual void setTarget(engine::Object* target) { target_ = target; }
    virtual Selector getOnExitSelector() const { return onExit_; }
    virtual void setOnExitSelector(Selector s) { onExit_ = s; }
    virtual Selector getOnEnterSelector() const { return onEnter_; }
    virtual void setOnEnterSelector(Selector s) { onEnter_ = s; }
    void closeView(engine::Node* node) override;

    // Replaces the title strip: anchor (0, 1) at the top left of the design area.
    engine::Sprite* setTitleBackground(const std::string& file);
    // Centres an icon on the title strip; nothing without a strip.
    void setIcon(const std::string& file);
    engine::Node* getTitleBackground() const { return title_; }
    engine::Node* getIcon() const { return icon_; }
    void goBackCallBack(engine::Object* sender);

    // Also removes the background sprite, wherever it was added.
    void removeFromParentAndCleanup(bool cleanup) override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch*) override {}
    void ccTouchEnded(engine::Touch*) override {}
    void ccTouchCancelled(engine::Touch*) override {}
    void onEnter() override;
    void onExit() override;

    const char* className() const override { return "KXPopLayer"; }

protected:
    // What the full form of create adds to a set-up layer.
    void dress(const char* background, engine::Node* scene, const char* title, const char* backNormal,
               const char* backPressed, const char* closeNormal, const char* closePressed, const char* icon);

private:
    engine::Ref<engine::Sprite> background_;
    engine::Node* icon_ = nullptr;   // a child of the title strip
    engine::Node* title_ = nullptr;  // a child
    engine::Rect touchFrame_;
    engine::Rect untouchFrame_;
    bool selfDismiss_ = true;
    engine::Object* target_ = nullptr;
    Selector onExit_ = nullptr;
    Selector onEnter_ = nullptr;
};

}  // namespace KXUI
