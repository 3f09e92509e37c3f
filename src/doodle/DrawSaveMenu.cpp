// The save menu's panel and its four share buttons.
#include "doodle/DrawSaveMenu.h"

#include "doodle/Layout.h"
#include "doodle/MenuPanel.h"

using namespace engine;

namespace ZembraDraw {
namespace {

// A panel with a two by two block of buttons is built once, from a small table that pairs each
// picture and caption with a member function. A press runs that member, which passes the menu
// itself to the matching listener selector and leaves the menu open. The close button and the back
// key share one path, which only reports the wish to close.
constexpr PanelLayout kPanel{"DrawResources/ui/draw_uibg1.png", 50, 100, 5, 10, 55, 110, 34, 64, 4, 8};

}  // namespace

bool DrawSaveMenu::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    const float gap = dp(20, 40);
    MenuPanel panel =
        buildMenuPanel(this, kPanel, "Save and share", [this] { closeButtonPressedCallback(this); });
    if (!panel.background) return false;
    const Size win = getContentSize();
    const Vec2 centre{win.width / 2, win.height / 2 - dp(50, 100)};
    struct Share {
        float sx, sy;
        const char* icon;
        const char* key;
        void (DrawSaveMenu::*press)(Object*);
    };
    // sx and sy are signs, not distances: they choose the side of the centre, so {-1, 1} is the
    // upper left button.
    const Share kShares[] = {
        {-1, 1, "draw_fx1.png", "Album", &DrawSaveMenu::albumButtonPressedCallback},
        {1, 1, "draw_fx2.png", "Twitter", &DrawSaveMenu::twitterBtnPressedCallback},
        {-1, -1, "draw_fx3.png", "Facebook", &DrawSaveMenu::facebookBtnPressedCallback},
        {1, -1, "draw_fx4.png", "Mail", &DrawSaveMenu::mailBtnPressedCallback},
    };
    for (const Share& s : kShares) {
        Scale9Sprite* frame = frameBackground("draw_fxbg.png");
        // A missing frame drops this one button; the others keep their places, since each position
        // comes from the signs alone.
        if (!frame) continue;
        addIcon(frame, s.icon, 1.0f);
        QMMenuControlButton* b = QMMenuControlButton::create(frame);
        const Size size = frame->getOriginalSize();
        b->setPreferredSize(size);
        b->setAnchorPoint({0.5f, 0.5f});
        // The gap runs from the centre to the button's near edge. With a gap of 20 and a frame 60
        // wide, the middles lie 50 to either side and the frames stand 40 apart.
        b->setPosition(centre.x + s.sx * (gap + size.width / 2), centre.y + s.sy * (gap + size.height / 2));
        Label* label = Label::create(localized(s.key), "ArialMT", dp(14, 28));
        label->setColor({122, 74, 58});  // the panel is light; its words are in the outline's brown
        // The negative height puts the caption below the button's bottom edge.
        label->setPosition(size.width / 2, -dp(12, 24));
        b->addChild(label);
        // The member pointer is copied because the handler outlives kShares, which is local to
        // init().
        auto press = s.press;
        b->addTargetWithActionForControlEvents(
            this, [this, press](Object*, ControlEvent) { (this->*press)(this); },
            ControlEvent::TouchUpInside);
        addChild(b);
    }
    return true;
}

void DrawSaveMenu::closeButtonPressedCallback(Object*) { reportClose(this); }
void DrawSaveMenu::albumButtonPressedCallback(Object*) { callListener(album_, this); }
void DrawSaveMenu::twitterBtnPressedCallback(Object*) { callListener(twitter_, this); }
void DrawSaveMenu::facebookBtnPressedCallback(Object*) { callListener(facebook_, this); }
void DrawSaveMenu::mailBtnPressedCallback(Object*) { callListener(mail_, this); }
void DrawSaveMenu::keyBackClicked() { closeButtonPressedCallback(this); }

}  // namespace ZembraDraw
