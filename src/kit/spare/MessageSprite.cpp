/*
 * Shows a translated caption centred on a picture and fades the two together. The factory passes
 * the key to initWithText(), and the later calls work on the label made there, or on the picture
 * alone if there is none.
 */
#include "kit/spare/MessageSprite.h"

#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "kit/PictureSprite.h"
#include "kit/Utilities.h"
#include "support/Languages.h"

using namespace engine;

WVMessageSprite* WVMessageSprite::spriteWithImageAndText(const std::string& image,
                                                         const std::string& textKey) {
    return spriteFromPicture<WVMessageSprite>(image, [&](WVMessageSprite* s) { s->initWithText(textKey); });
}

// Needs the picture's size, so the picture must be loaded first. A 300 by 100 picture gives a 240
// by 80 text box. Each call adds another label; use setText() to change the caption.
void WVMessageSprite::initWithText(const std::string& textKey) {
    const Size s = getContentSize();
    const float size = KXUtilities::shouldShowHighRetinaImages() ? 30 : 20;
    const char* text = KXSupports::KXLanguages::curLanguages()->valueForString(textKey.c_str());
    label_ = Label::create(text, "Aria", size, {s.width - 60, s.height - 20}, TextAlignment::Center,
                           VerticalTextAlignment::Center);
    if (!label_) return;
    label_->setColor({104, 81, 51});
    label_->setPosition(s.width * 0.5f, s.height * 0.5f);
    addChild(label_);
}

void WVMessageSprite::setText(const std::string& textKey) {
    if (label_) label_->setString(KXSupports::KXLanguages::curLanguages()->valueForString(textKey.c_str()));
}

void WVMessageSprite::fadeIn() {
    // The engine:: prefix is required, because the member of the same name hides the engine's
    // function here.
    runAction(engine::fadeIn(kFadeTime));
    if (label_) label_->runAction(engine::fadeIn(kFadeTime));
}

void WVMessageSprite::fadeOut() {
    runAction(engine::fadeOut(kFadeTime));
    if (label_) label_->runAction(engine::fadeOut(kFadeTime));
}
