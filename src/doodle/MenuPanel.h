// The frame that every doodle menu stands in: its panel picture, the close
// button at the panel's top right, the outlined title and the star strip along
// the panel's top.
#pragma once

#include <functional>

#include "doodle/QMControlButtons.h"
#include "doodle/QMSticker.h"
#include "engine/node/Layer.h"
#include "engine/node/Sprite.h"
#include "engine/text/Label.h"

namespace ZembraDraw {

// Three stars that decorate a panel's top edge.
class StarsBar : public engine::Node {
public:
    static StarsBar* create() { return engine::create<StarsBar>(); }
    bool init() override;
    const char* className() const override { return "StarsBar"; }
};

// Where a panel's pieces go, in points; each pair is the phone value and the
// large-art one.
struct PanelLayout {
    const char* picture;
    float drop, dropLarge;            // the panel's centre below the window's
    float closeIn, closeInLarge;      // the close button left of the right edge (window-centred)
    float closeDown, closeDownLarge;  // and below the top edge
    float titleDown, titleDownLarge;  // the title below the panel's top
    float starsDown, starsDownLarge;  // the stars below the panel's top
};

struct MenuPanel {
    engine::Sprite* background = nullptr;
    QMMenuControlButton* close = nullptr;
    QMSticker* title = nullptr;
    engine::Label* titleLabel = nullptr;
};

// Builds the frame on the menu layer; the close button calls onClose.
MenuPanel buildMenuPanel(engine::Layer* menu, const PanelLayout& layout, const char* titleKey,
                         std::function<void()> onClose);

// The localised text of a key (the key itself when the language has none).
const char* localized(const char* key);

}  // namespace ZembraDraw
