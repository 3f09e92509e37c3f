// The mini-games' picture-digit label: the kit's label, which lays out only
// when what it shows changes, so a heads-up bar that is told the same number
// every frame builds no sprites.
#pragma once

#include <string>

#include "kit/ImageLabel.h"

using MiniGameImageLabelSpriteFileType = WVImageLabelSpriteFileType;
using MiniGameImageLabelSpriteTextAlignment = WVImageLabelSpriteTextAlignment;

class MiniGameImageLabelSprite : public WVImageLabelSprite {
public:
    static MiniGameImageLabelSprite* node() { return engine::create<MiniGameImageLabelSprite>(); }

    void mapTextWithImageName(const std::string& character, const std::string& picture);
    // Maps "0" ... "9" to prefix + digit + ".png".
    void mapDigits(const std::string& prefix);
    void setTextWithSpace(const std::string& text, float spacing, MiniGameImageLabelSpriteFileType fileType,
                          MiniGameImageLabelSpriteTextAlignment alignment);
    // How many times the glyphs were laid out (for tools and tests).
    unsigned layoutCount() const { return layouts_; }

    void inspect(engine::NodeInfo& info) const override { info.text = getText(); }
    const char* className() const override { return "MiniGameImageLabelSprite"; }

private:
    bool laidOut_ = false;
    float lastSpacing_ = 0;
    MiniGameImageLabelSpriteFileType lastFileType_ = MiniGameImageLabelSpriteFileType::ImageFile;
    MiniGameImageLabelSpriteTextAlignment lastAlignment_ = MiniGameImageLabelSpriteTextAlignment::Left;
    unsigned layouts_ = 0;
};
