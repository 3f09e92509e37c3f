// The pen-kind buttons and their tinted pictures.
#include "doodle/DrawPenTypeSegmentedControl.h"

#include <string_view>

#include "doodle/Layout.h"
#include "doodle/PenIcons.h"

using namespace engine;

namespace ZembraDraw {
namespace {

// Each pen kind gets one button with two backgrounds, and the icon layers are laid on both once,
// at set-up. Layers that take a colour are remembered by look and role, so the colour setters can
// later recolour both looks without rebuilding a picture. A press goes from the button to
// segButtonPressedCallback, which moves the selection and then reports it, while setSelectedIndex
// called from outside moves it without a report.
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
        for (int selected : {0, 1}) {
            Scale9Sprite* bg = frameBackground(selected ? seg.selected : seg.normal);
            // A missing frame costs the button only this look; its tinted_ entries stay null, and
            // tint() passes over them.
            if (!bg) continue;
            for (const IconLayer& layer : penIcon(type)) {
                // The selected highlighter's glow keeps the small size.
                const bool glow = std::string_view(layer.frame) == "draw_ygbicg.png";
                Sprite* icon = addIcon(bg, layer.frame, selected && !glow ? 0.82f : 0.58f);
                if (!icon || layer.tint == Tint::None) continue;
                // The layer's own tint decides first, then the glow, then the pen kind. Layers
                // that land in the same slot replace one another, so one sprite per look and slot
                // can be recoloured.
                Tinted slot = layer.tint == Tint::Outside  ? DoubleColor1
                              : layer.tint == Tint::Inside ? DoubleColor2
                              : glow                       ? LightGlow
                              : type == 0                  ? NormalColor
                              : type == 1                  ? LightColor
                                                           : ChalkColor;
                tinted_[selected][slot] = icon;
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
    // Minus one differs from every real index, so the next call can't return early and really
    // disables the first button. The buttons must exist by now.
    selectedIndex_ = -1;
    setSelectedIndex(0);
    return true;
}

// An index outside 0 to 4 is stored but leaves no button disabled, because button() returns null
// for it.
void DrawPenTypeSegmentedControl::setSelectedIndex(int index) {
    if (index == selectedIndex_) return;
    if (selectedIndex_ >= 0)
        if (auto* b = button(selectedIndex_)) b->setEnabled(true);
    selectedIndex_ = index;
    if (auto* b = button(index)) b->setEnabled(false);
}

void DrawPenTypeSegmentedControl::tint(Tinted layer, Color3B c) {
    for (Sprite* const* look : tinted_)
        if (Sprite* s = look[layer]) s->setColor(c);
}

void DrawPenTypeSegmentedControl::setNormalPenColor(Color3B c) { tint(NormalColor, c); }

void DrawPenTypeSegmentedControl::setLightPenColor(Color3B c) {
    tint(LightColor, c);
    tint(LightGlow, c);
}

void DrawPenTypeSegmentedControl::setDoubleColorPenColor(Color3B outside, Color3B inside) {
    tint(DoubleColor1, outside);
    tint(DoubleColor2, inside);
}

void DrawPenTypeSegmentedControl::setChalkPenColor(Color3B c) { tint(ChalkColor, c); }

void DrawPenTypeSegmentedControl::segButtonPressedCallback(Object* sender) {
    for (int type = 0; type < 5; ++type)
        if (sender == buttons_[type]) {
            // The selection moves before the report, so a listener that calls getSelectedIndex()
            // reads the new kind.
            setSelectedIndex(type);
            reportValueChanged(this);
            return;
        }
}

}  // namespace ZembraDraw
