// The buttons of the doodle's pop-up menus. A menu button takes its touches at
// the pop-up's own priority (-128), so it still works over the modal layer that
// claims every touch. A plus button also keeps a cell's selected look: the cells
// show it as the disabled state, set by their touch-down, and a disabled plus
// button ends that touch without going back to normal.
#pragma once

#include "engine/ui/ControlButton.h"

class QMMenuControlButton : public engine::ControlButton {
public:
    static constexpr int kTouchPriority = -128;

    static QMMenuControlButton* create() { return engine::create<QMMenuControlButton>(); }
    static QMMenuControlButton* create(engine::Scale9Sprite* background) {
        return engine::create<QMMenuControlButton>(background);
    }
    static QMMenuControlButton* create(engine::Node* label, engine::Scale9Sprite* background) {
        return engine::create<QMMenuControlButton>(label, background);
    }
    static QMMenuControlButton* create(const std::string& title, const std::string& fontName,
                                       float fontSize) {
        return engine::create<QMMenuControlButton>(title, fontName, fontSize);
    }

    using engine::ControlButton::init;
    bool init() override;
    bool initWithLabelAndBackgroundSprite(engine::Node* label, engine::Scale9Sprite* background) override;
    bool initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& fontName,
                                             float fontSize) override;
    bool initWithBackgroundSprite(engine::Scale9Sprite* background) override;

    const char* className() const override { return "QMMenuControlButton"; }
};

namespace ZembraDraw {

class QMPlusControlButton : public QMMenuControlButton {
public:
    static QMPlusControlButton* create() { return engine::create<QMPlusControlButton>(); }
    void ccTouchEnded(engine::Touch* t) override;
    const char* className() const override { return "QMPlusControlButton"; }
};

// A nine-slice background made from a sprite frame, carrying centred pictures.
engine::Scale9Sprite* frameBackground(const char* frame);
// Adds the frame at the background's centre, lowered by `lower` points.
engine::Sprite* addIcon(engine::Node* background, const char* frame, float scale, float lower = 0);

}  // namespace ZembraDraw
