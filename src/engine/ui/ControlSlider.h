// A horizontal slider: a track, the progress drawn over it up to the value, and
// a thumb that follows the finger. Sends value-changed whenever the value moves.
#pragma once

#include <string>

#include "engine/node/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Control.h"

namespace engine {

class ControlSlider : public Control {
public:
    // Null when a picture cannot be loaded.
    static ControlSlider* create(const std::string& track, const std::string& progress,
                                 const std::string& thumb) {
        return engine::create<ControlSlider>(track, progress, thumb);
    }
    static ControlSlider* create(Sprite* track, Sprite* progress, Sprite* thumb) {
        return engine::create<ControlSlider>(track, progress, thumb);
    }
    using Control::init;
    bool init(const std::string& track, const std::string& progress, const std::string& thumb);
    virtual bool init(Sprite* track, Sprite* progress, Sprite* thumb);

    // Clamped to [minimum, maximum]; sends value-changed.
    void setValue(float v);
    float getValue() const { return value_; }
    void setMinimumValue(float v);
    void setMaximumValue(float v);

    Sprite* getProgress() const { return progress_; }
    Sprite* getThumb() const { return thumb_; }

    bool isTouchInside(Touch* t) const override;
    bool ccTouchBegan(Touch* t) override;
    void ccTouchMoved(Touch* t) override;
    void ccTouchEnded(Touch* t) override;
    void ccTouchCancelled(Touch* t) override;
    void setEnabled(bool on) override;
    const char* className() const override { return "ControlSlider"; }

protected:
    void needsLayout() override;
    float valueForTouch(Touch* t) const;

    Sprite* track_ = nullptr;  // children
    Sprite* progress_ = nullptr;
    Sprite* thumb_ = nullptr;
    Rect progressRect_;
    float value_ = 0, min_ = 0, max_ = 1;
    bool tracking_ = false;
};

}  // namespace engine
