// The menus' shared frame.
#include "doodle/MenuPanel.h"

#include "doodle/Layout.h"
#include "support/Languages.h"

using namespace engine;

namespace ZembraDraw {

// Assembles the frame that menus share, with sizes picked by dp for the screen's art. The title
// and stars are children of the panel picture and move with it, while the close button is a child
// of the menu layer and is placed in that layer's coordinates. The returned pointers are for the
// caller to add to or adjust.
bool StarsBar::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({dp(320, 768), dp(80, 160)});
    struct Star {
        const char* frame;
        float x, y, xLarge, yLarge;
    };
    constexpr Star kStars[] = {
        {"ui_xx1.png", 70, 35, 208, 70}, {"ui_xx2.png", 143, 52, 343, 104}, {"ui_xx3.png", 240, 27, 546, 54}};
    // A star whose frame is missing is skipped and the others keep their places.
    for (const Star& s : kStars)
        if (Sprite* star = Sprite::createWithSpriteFrameName(s.frame)) {
            star->setPosition(dp(s.x, s.xLarge), dp(s.y, s.yLarge));
            addChild(star);
        }
    return true;
}

const char* localized(const char* key) {
    return KXSupports::KXLanguages::curLanguages()->valueForString(key);
}

MenuPanel buildMenuPanel(Layer* menu, const PanelLayout& l, const char* titleKey,
                         std::function<void()> onClose) {
    MenuPanel p;
    Size win = menu->getContentSize();
    p.background = Sprite::create(l.picture);
    // With no picture nothing has been added to the menu and every pointer is null, so callers
    // test background first.
    if (!p.background) return p;
    Size bg = p.background->getContentSize();
    p.background->setPosition(win.width * 0.5f, win.height * 0.5f - dp(l.drop, l.dropLarge));
    menu->addChild(p.background, -999);

    if (Scale9Sprite* frame = frameBackground("draw_gbbtn.png")) {
        p.close = QMMenuControlButton::create(frame);
        p.close->setPreferredSize(frame->getOriginalSize());
        p.close->setAnchorPoint({0.5f, 0.5f});
        // Half of window plus panel width is the panel's right edge: 320 and 280 give 300, and 15
        // inwards gives 285 at scale 1. The height is counted from a centred panel's top and
        // leaves out the drop, so 45 down with a drop of 40 ends 5 below the real top.
        p.close->setPosition((win.width + bg.width) * 0.5f - dp(l.closeIn, l.closeInLarge),
                             (win.height + bg.height) * 0.5f - dp(l.closeDown, l.closeDownLarge));
        p.close->addTargetWithActionForControlEvents(
            menu, [onClose](Object*, ControlEvent) { onClose(); }, ControlEvent::TouchUpInside);
        menu->addChild(p.close, 999);
    }

    p.titleLabel = Label::create(localized(titleKey), "ChalkboardSE-Bold", dp(22, 44));
    p.titleLabel->setColor(colors::White);
    p.title = QMSticker::create(p.titleLabel, dp(3, 6), {0.42f, 0.15f, 0.04f, 1.0f}, {dp(3, 6), -dp(3, 6)},
                                {0, 0, 0, 0.2f});
    p.title->setPosition(bg.width * 0.5f, bg.height - dp(l.titleDown, l.titleDownLarge));
    p.background->addChild(p.title, 0);

    StarsBar* stars = StarsBar::create();
    stars->setPosition(bg.width * 0.5f, bg.height - dp(l.starsDown, l.starsDownLarge));
    p.background->addChild(stars, 0);
    return p;
}

}  // namespace ZembraDraw
