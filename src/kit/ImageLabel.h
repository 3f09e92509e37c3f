// Numbers drawn with one picture per character: the label that lays a text out
// as a row of sprites, the numeric label that can count to a new value, and the
// action that does the counting.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/actions/Action.h"
#include "engine/node/Node.h"
#include "engine/node/Sprite.h"

// Where character pictures come from.
enum class WVImageLabelSpriteFileType { ImageFile = 0, SpriteFrame = 1 };
// Left: the row starts at x = 0; Center: centred on x = 0; Right: ends at x = 0.
enum class WVImageLabelSpriteTextAlignment { Left = 0, Center = 1, Right = 2 };

class WVImageLabelSprite : public engine::Node {
public:
    static WVImageLabelSprite* node() { return engine::create<WVImageLabelSprite>(); }

    virtual const std::string& getText() const { return text_; }
    virtual void setText(const std::string& text);
    virtual float getSpace() const { return spacing_; }
    virtual void setSpace(float spacing) { spacing_ = spacing; }
    virtual WVImageLabelSpriteFileType getFileType() const { return fileType_; }
    virtual void setFileType(WVImageLabelSpriteFileType type) { fileType_ = type; }
    virtual WVImageLabelSpriteTextAlignment getAlignment() const { return alignment_; }
    virtual void setAlignment(WVImageLabelSpriteTextAlignment alignment) { alignment_ = alignment; }

    // The picture for one character; a later call for it replaces the earlier.
    void mapTextWithImageName(const std::string& character, const std::string& picture);
    // Lays the text out with these values; the stored file type and alignment
    // stay as they are.
    void setTextWithSpace(const std::string& text, float spacing, WVImageLabelSpriteFileType fileType,
                          WVImageLabelSpriteTextAlignment alignment);
    // The anchor that the next layout gives every character; the label's own
    // anchor does not change.
    void setAnchorPoint(engine::Vec2 anchor) override { characterAnchor_ = anchor; }
    std::size_t getImageLabelCount() const { return sprites_.size(); }
    const engine::RefVector<engine::Sprite>& characterSprites() const { return sprites_; }

    const char* className() const override { return "WVImageLabelSprite"; }
    // Tools read the text the label is showing or counting towards.
    void inspect(engine::NodeInfo& info) const override { info.text = getText(); }

private:
    engine::RefVector<engine::Sprite> sprites_;
    std::map<std::string, std::string> pictures_;
    engine::Vec2 characterAnchor_;
    float spacing_ = 0;
    WVImageLabelSpriteFileType fileType_ = WVImageLabelSpriteFileType::ImageFile;
    WVImageLabelSpriteTextAlignment alignment_ = WVImageLabelSpriteTextAlignment::Left;
    std::string text_;
};

class WVImageLabelSpriteFormated : public WVImageLabelSprite {
public:
    // Tag of the counting action on the label.
    static constexpr int kCountActionTag = 1;

    static WVImageLabelSpriteFormated* create(WVImageLabelSpriteFileType fileType,
                                              WVImageLabelSpriteTextAlignment alignment, unsigned maxLength,
                                              unsigned remainder);

    // The value shown, or counted towards.
    const std::string& getText() const override { return value_; }
    // An unchanged value changes nothing.
    void setText(const std::string& text) override;
    // Counts from the present value to the new one over the duration (seconds).
    virtual void setText(const std::string& text, float duration);
    virtual unsigned getMaxLength() const { return maxLength_; }
    virtual void setMaxLength(unsigned n) { maxLength_ = n; }
    virtual unsigned getRemainder() const { return remainder_; }
    virtual void setRemainder(unsigned n) { remainder_ = n; }

    // Shows a text, laying it out only when it differs from the one shown.
    void displayString(const std::string& text);

    const char* className() const override { return "WVImageLabelSpriteFormated"; }

private:
    std::string value_;
    unsigned maxLength_ = 0;
    unsigned remainder_ = 0;
};

// Shows the numbers from one value to another on a numeric label.
class WVImageLabelSpriteFromTo : public engine::ActionInterval {
public:
    static WVImageLabelSpriteFromTo* create(float duration, std::int64_t from, std::int64_t to);
    bool init(float duration, std::int64_t from, std::int64_t to);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    WVImageLabelSpriteFromTo* clone() const override;
    WVImageLabelSpriteFromTo* reverse() const override;

private:
    std::int64_t from_ = 0, to_ = 0;
    WVImageLabelSpriteFormated* label_ = nullptr;
};
