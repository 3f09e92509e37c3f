// The menus' buttons, and the pictures they are built of.
#include "doodle/QMControlButtons.h"

#include "engine/node/Sprite.h"

using namespace engine;

// Gives menu buttons their own touch priority whichever initialiser creates them, and supplies the
// helpers that stack an icon on a background picture. Each initialiser runs the base version first
// and sets the priority only if that succeeded.
bool QMMenuControlButton::init() {
    if (!ControlButton::init()) return false;
    setDefaultTouchPriority(kTouchPriority);
    return true;
}

bool QMMenuControlButton::initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* background) {
    if (!ControlButton::initWithLabelAndBackgroundSprite(label, background)) return false;
    setDefaultTouchPriority(kTouchPriority);
    return true;
}

bool QMMenuControlButton::initWithTitleAndFontNameAndFontSize(const std::string& title,
                                                              const std::string& fontName, float fontSize) {
    if (!ControlButton::initWithTitleAndFontNameAndFontSize(title, fontName, fontSize)) return false;
    setDefaultTouchPriority(kTouchPriority);
    return true;
}

bool QMMenuControlButton::initWithBackgroundSprite(Scale9Sprite* background) {
    if (!ControlButton::initWithBackgroundSprite(background)) return false;
    setDefaultTouchPriority(kTouchPriority);
    return true;
}

namespace ZembraDraw {

// A button disabled while a finger is down drops its pushed state and skips the base handling, so
// the release triggers no action there.
void QMPlusControlButton::ccTouchEnded(Touch* t) {
    if (!isEnabled()) {
        pushed_ = false;
        return;
    }
    ControlButton::ccTouchEnded(t);
}

Scale9Sprite* frameBackground(const char* frame) { return Scale9Sprite::createWithSpriteFrameName(frame); }

Sprite* addIcon(Node* background, const char* frame, float scale, float lower) {
    Sprite* icon = Sprite::createWithSpriteFrameName(frame);
    // With no background the icon is still returned, but without scale, position or parent.
    if (!icon || !background) return icon;
    Size size = background->getContentSize();
    icon->setScale(scale);
    // A positive lower moves the icon below the middle: on a background 80 high, 6 puts its centre
    // at 34.
    icon->setPosition(size.width / 2, size.height / 2 - lower);
    background->addChild(icon);
    return icon;
}

}  // namespace ZembraDraw
