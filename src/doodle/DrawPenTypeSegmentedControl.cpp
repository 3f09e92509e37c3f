// The pen-kind buttons and their tinted pictures.
#include "doodle/DrawPenTypeSegmentedControl.h"

#include <string_view>

#include "doodle/Layout.h"
#include "doodle/PenIcons.h"

using namespace engine;

namespace ZembraDraw {
namespace {

struct Segment {
    float x, xLarge;
    const char* normal;
    const char* selected;
};

constexpr Segment kSegments[] = {
    {27, 54, "draw_uiz.png", "draw_uizd.png"},     {80, 160, "draw_uizj.png", "draw_uizjd.png"},
    {132, 264, "draw_uizj.png", "draw_uizjd.png"}, {184, 368, "draw_uizj.png", "draw_uizjd.png"},
    {237, 474, "draw_uiy.png", "draw_uiyd.png"},
};

}  // namespace

bool DrawPenTypeSegmentedControl::init() {
    if (!Node::init()) return false;
    setContentSize({dp(264, 528), dp(54, 108)});
    for (int type = 0; type < 5; ++type) {
        const Segment& seg = kSegments[type];
        QMPlusControlButton* b = QMPlusControlButton::create();
        for (bool selected : {false, true}) {
            Scale9Sprite* bg = frameBackground(selected ? seg.selected : seg.normal);
            if (!bg) continue;
            for (const IconLayer& layer : penIcon(type)) {
                // The selected highlighter's glow keeps the small size.
                bool glow = selected && std::string_view(layer.frame) == "draw_ygbicg.png";
                Sprite* icon = addIcon(bg, layer.frame, selected && !glow ? 0.82f : 0.58f);
                if (!icon) continue;
                if (layer.tint == Tint::Color) tinted_[type].color.push_back(icon);
                if (layer.tint == Tint::Outside) tinted_[type].outside.push_back(icon);
                if (layer.tint == Tint::Inside) tinted_[type].inside.push_back(icon);
            }
            b->setBackgroundSpriteForState(bg, selected ? ControlState::Disabled : ControlState::Normal);
            if (!selected) b->setPreferredSize(bg->getOriginalSize());
        }
        b->setZoomOnTouchDown(false);
        b->setPosition(dp(seg.x, seg.xLarge), dp(27, 54));
        b->addTargetWithActionForControlEvents(
            this, [this](Object* sender, ControlEvent) { segButtonPressedCallback(sender); },
            ControlEvent::TouchDown);
        addChild(b);
        buttons_[type] = b;
    }
    selectedIndex_ = -1;
    setSelectedIndex(0);
    return true;
}

void DrawPenTypeSegmentedControl::setSelectedIndex(int index) {
    if (index == selectedIndex_) return;
    if (selectedIndex_ >= 0)
        if (auto* b = button(selectedIndex_)) b->setEnabled(true);
    selectedIndex_ = index;
    if (auto* b = button(index)) b->setEnabled(false);
}

void DrawPenTypeSegmentedControl::setNormalPenColor(Color3B c) {
    for (Sprite* s : tinted_[0].color) s->setColor(c);
}

void DrawPenTypeSegmentedControl::setLightPenColor(Color3B c) {
    for (Sprite* s : tinted_[1].color) s->setColor(c);
}

void DrawPenTypeSegmentedControl::setDoubleColorPenColor(Color3B outside, Color3B inside) {
    for (Sprite* s : tinted_[2].outside) s->setColor(outside);
    for (Sprite* s : tinted_[2].inside) s->setColor(inside);
}

void DrawPenTypeSegmentedControl::setChalkPenColor(Color3B c) {
    for (Sprite* s : tinted_[3].color) s->setColor(c);
}

void DrawPenTypeSegmentedControl::segButtonPressedCallback(Object* sender) {
    for (int type = 0; type < 5; ++type)
        if (sender == buttons_[type]) {
            setSelectedIndex(type);
            callSelector(listener_, valueChanged_, this);
            return;
        }
}

}  // namespace ZembraDraw
