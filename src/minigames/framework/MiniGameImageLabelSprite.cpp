// Skipping layouts that would show what is already shown.
#include "minigames/framework/MiniGameImageLabelSprite.h"

// Remembers the text, spacing, file type and alignment of the last layout and calls the kit's
// label only when one of them differs or a picture has been mapped since.
void MiniGameImageLabelSprite::mapTextWithImageName(const std::string& character,
                                                    const std::string& picture) {
    WVImageLabelSprite::mapTextWithImageName(character, picture);
    laidOut_ = false;
}

void MiniGameImageLabelSprite::mapDigits(const std::string& prefix) {
    for (char d = '0'; d <= '9'; ++d) mapTextWithImageName(std::string(1, d), prefix + d + ".png");
}

void MiniGameImageLabelSprite::setTextWithSpace(const std::string& text, float spacing,
                                                MiniGameImageLabelSpriteFileType fileType,
                                                MiniGameImageLabelSpriteTextAlignment alignment) {
    // laidOut_ starts false, so the first call goes through even with an empty text. Setting "7"
    // twice with the same options raises layouts_ by one.
    if (laidOut_ && text == getText() && spacing == lastSpacing_ && fileType == lastFileType_ &&
        alignment == lastAlignment_)
        return;
    WVImageLabelSprite::setTextWithSpace(text, spacing, fileType, alignment);
    laidOut_ = true;
    lastSpacing_ = spacing;
    lastFileType_ = fileType;
    lastAlignment_ = alignment;
    ++layouts_;
}
