// A push button: a nine-slice background and an optional title per state. It
// grows a little while pressed unless told not to, and sends touch-down,
// drag, touch-up-inside and touch-up-outside events.
#pragma once

#include <string>

#include "engine/ui/Control.h"
#include "engine/ui/Scale9Sprite.h"

namespace engine {

class ControlButton : public Control {
public:
    static ControlButton* create() { return engine::create<ControlButton>(); }
    static ControlButton* create(Scale9Sprite* background) {
        return engine::create<ControlButton>(background);
    }
    static ControlButton* create(Node* label, Scale9Sprite* background) {
        return engine::create<ControlButton>(label, background);
    }
    static ControlButton* create(const std::string& title, const std::string& fontName, float fontSize) {
        return engine::create<ControlButton>(title, fontName, fontSize);
    }

    // The two-phase factory's entries; each runs the set-up named below, so a
    // subclass overrides those.
    bool init(Scale9Sprite* background) { return initWithBackgroundSprite(background); }
    bool init(Node* label, Scale9Sprite* background) {
        return initWithLabelAndBackgroundSprite(label, background);
    }
    bool init(const std::string& title, const std::string& fontName, float fontSize) {
        return initWithTitleAndFontNameAndFontSize(title, fontName, fontSize);
    }
    bool init() override;
    // The label is any text node (or any node); the background may be null.
    virtual bool initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* background);
    virtual bool initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& fontName,
                                                     float fontSize);
    virtual bool initWithBackgroundSprite(Scale9Sprite* background);

    void setBackgroundSpriteForState(Scale9Sprite* background, ControlState state);
    // Falls back to the normal state's background.
    Scale9Sprite* getBackgroundSpriteForState(ControlState state) const;
    Scale9Sprite* getBackgroundSprite() const { return current_; }
    std::string getTitleForState(ControlState state) const;
    Color3B getTitleColorForState(ControlState state) const;
    Node* getTitleLabel() const { return label_; }

    // A zero size lets the background follow the title and its margins.
    void setPreferredSize(Size s);
    Size getPreferredSize() const { return preferred_; }
    void setZoomOnTouchDown(bool on) { zoomOnTouchDown_ = on; }
    bool isPushed() const { return pushed_; }
    // The normal background's picture name.
    std::string getNormalPictureName() const;

    void setHighlighted(bool on) override;
    void cancelTracking() override;

    bool ccTouchBegan(Touch* t) override;
    void ccTouchMoved(Touch* t) override;
    void ccTouchEnded(Touch* t) override;
    void ccTouchCancelled(Touch* t) override;

    void setOpacity(uint8_t o) override;
    void setColor(Color3B c) override;
    void inspect(NodeInfo& info) const override;
    const char* className() const override { return "ControlButton"; }

protected:
    static constexpr float kZoom = 1.1f;
    static int slot(ControlState s);
    void needsLayout() override;

    bool pushed_ = false;
    bool zoomOnTouchDown_ = true;
    bool adjustBackground_ = true;
    Size preferred_;
    float marginH_ = 24, marginV_ = 12;
    Node* label_ = nullptr;  // children
    Scale9Sprite* backgrounds_[4] = {};
    Scale9Sprite* current_ = nullptr;
    std::string titles_[4];
    bool hasTitle_[4] = {};
    Color3B titleColors_[4] = {colors::White, colors::White, colors::White, colors::White};
    bool hasTitleColor_[4] = {};
    bool layingOut_ = false;
};

}  // namespace engine
