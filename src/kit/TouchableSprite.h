// The picture that the child drags in the care levels: it claims a touch that
// lands on it, follows the finger and tells its delegate when a drag starts,
// steps and ends. It also carries the tool-book values that the levels attach.
#pragma once

#include <string>

#include "engine/node/Layer.h"
#include "engine/node/Sprite.h"
#include "engine/render/Texture2D.h"

class WVTouchableSprite;

class WVTouchableSpriteDelegate {
public:
    virtual void didStartMovingSprite(WVTouchableSprite* sprite) = 0;
    virtual void didMoveSprite(WVTouchableSprite* sprite) = 0;
    virtual void didEndMovingSprite(WVTouchableSprite* sprite) = 0;

protected:
    ~WVTouchableSpriteDelegate() = default;
};

class WVTouchableSprite : public engine::Sprite, public engine::TargetedTouchDelegate {
public:
    // Null when the picture cannot be loaded.
    static WVTouchableSprite* spriteWithFileName(const std::string& file);

    virtual void initSprite();
    virtual WVTouchableSpriteDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(WVTouchableSpriteDelegate* delegate) { delegate_ = delegate; }

    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;

    virtual bool getMoveDelelgateOnExit() const { return moveDelegateOnExit_; }
    virtual void setMoveDelelgateOnExit(bool on) { moveDelegateOnExit_ = on; }

    // Disabling drops a drag under way without telling the delegate.
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    bool isMoving() const { return moving_; }

    // A custom hit area in the sprite's own space.
    void setRect(engine::Rect rect);
    // The content area, widened symmetrically to at least 50 x 50 points,
    // unless a custom area was set.
    engine::Rect getRect() const;

    void setTouchableSpritePriority(int priority) { priority_ = priority; }
    int getTouchableSpritePriority() const { return priority_; }
    void registerWithTouchDispatcher();
    void unregisterWithTouchDispatcher();

    void onEnter() override;
    void onExit() override;
    const char* className() const override { return "WVTouchableSprite"; }
    void inspect(engine::NodeInfo& info) const override {
        Sprite::inspect(info);
        info.enabled = touchEnabled_;
    }

    // Tool-book values, set and read by the levels.
    std::string toolBookImage;
    bool toolUsed = false;
    int toolCoins = 0;

private:
    // Where the touch is in the parent's space.
    engine::Vec2 locationInParent(const engine::Touch* touch) const;

    WVTouchableSpriteDelegate* delegate_ = nullptr;
    engine::Vec2 lastTouch_;
    int priority_ = 1;
    bool moveDelegateOnExit_ = true;
    engine::Rect customRect_;
    bool customRectSet_ = false;
    bool moving_ = false;
    bool touchEnabled_ = true;
};
