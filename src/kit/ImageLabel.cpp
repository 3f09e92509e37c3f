// Laying out image-digit labels and counting their values.
#include "kit/ImageLabel.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

// Lays the text out again with the stored spacing, file type and alignment, so changing one of
// these by its setter shows only at the next layout.
void WVImageLabelSprite::setText(const std::string& text) {
    setTextWithSpace(text, spacing_, fileType_, alignment_);
}

void WVImageLabelSprite::mapTextWithImageName(const std::string& character, const std::string& picture) {
    pictures_[character] = picture;
}

void WVImageLabelSprite::setTextWithSpace(const std::string& text, float spacing,
                                          WVImageLabelSpriteFileType fileType,
                                          WVImageLabelSpriteTextAlignment alignment) {
    spacing_ = text.size() < 2 ? 0 : spacing;
    text_ = text;
    // The list and the children are emptied together: the list is what the positions and
    // getImageLabelCount are based on, the children are what is drawn.
    sprites_.clear();
    removeAllChildrenWithCleanup(true);

    // A character without a picture, or whose picture cannot be loaded, is left out.
    float total = 0;
    // The lookup goes byte by byte, so a picture mapped under a key longer than one byte is not
    // found here.
    for (char c : text) {
        auto found = pictures_.find(std::string(1, c));
        if (found == pictures_.end()) continue;
        engine::Sprite* sprite = fileType == WVImageLabelSpriteFileType::ImageFile
                                     ? engine::Sprite::create(found->second)
                                     : engine::Sprite::createWithSpriteFrameName(found->second);
        if (!sprite) continue;
        sprites_.push_back(sprite);
        total += spacing + sprite->getContentSize().width;
    }

    // The total counts one spacing per sprite, the last included. Three pictures 20 wide with
    // spacing 2 give 66: Center starts at -33 and places them at -33, -11 and 11, Right starts at
    // -66.
    float offset = 0;
    if (alignment == WVImageLabelSpriteTextAlignment::Center)
        offset = -total / 2;
    else if (alignment == WVImageLabelSpriteTextAlignment::Right)
        offset = -total;

    for (std::size_t i = 0; i < sprites_.size(); ++i) {
        engine::Sprite* sprite = sprites_[i];
        sprite->setAnchorPoint(characterAnchor_);
        // The step is computed from the sprite's own width, so an even row needs pictures of equal
        // width.
        sprite->setPosition(float(i) * (spacing + sprite->getContentSize().width) + offset, 0);
        addChild(sprite);
    }
}

WVImageLabelSpriteFormated* WVImageLabelSpriteFormated::create(WVImageLabelSpriteFileType fileType,
                                                               WVImageLabelSpriteTextAlignment alignment,
                                                               unsigned maxLength, unsigned remainder) {
    auto* label = engine::create<WVImageLabelSpriteFormated>();
    if (!label) return nullptr;
    label->setFileType(fileType);
    label->setAlignment(alignment);
    label->setMaxLength(maxLength);
    label->setRemainder(remainder);
    return label;
}

void WVImageLabelSpriteFormated::setText(const std::string& text) {
    if (text == value_) return;
    value_ = text;
    displayString(text);
}

void WVImageLabelSpriteFormated::setText(const std::string& text, float duration) {
    if (text == value_) return;
    if (duration == 0) {
        setText(text);
        return;
    }
    // An older count would go on writing its own numbers into the label, so it is stopped before a
    // new one takes the tag.
    stopActionByTag(kCountActionTag);
    // The start is the last value set, not the digits on screen: a count to 100 that is
    // interrupted by 150 goes on from 100. Text that does not start with a number, or is empty,
    // counts as 0.
    const std::int64_t from = std::strtoll(value_.c_str(), nullptr, 10);
    const std::int64_t to = std::strtoll(text.c_str(), nullptr, 10);
    if (auto* count = WVImageLabelSpriteFromTo::create(duration, from, to)) {
        count->setTag(kCountActionTag);
        runAction(count);
    }
    // Set only after the old value was read as the start. From here getText gives the target while
    // the digits still run.
    value_ = text;
}

// Both calls name the base class on purpose. The overrides work on value_, the target, so going
// through them would make each number on the way the label's value.
void WVImageLabelSpriteFormated::displayString(const std::string& text) {
    if (text != WVImageLabelSprite::getText()) WVImageLabelSprite::setText(text);
}

WVImageLabelSpriteFromTo* WVImageLabelSpriteFromTo::create(float duration, std::int64_t from,
                                                           std::int64_t to) {
    return engine::create<WVImageLabelSpriteFromTo>(duration, from, to);
}

bool WVImageLabelSpriteFromTo::init(float duration, std::int64_t from, std::int64_t to) {
    if (!initWithDuration(duration)) return false;
    from_ = from;
    to_ = to;
    return true;
}

void WVImageLabelSpriteFromTo::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    // On a node of another type the cast gives null and update does nothing.
    label_ = dynamic_cast<WVImageLabelSpriteFormated*>(target);
}

void WVImageLabelSpriteFromTo::update(float t) {
    if (!label_) return;
    // The end is shown exactly, whatever float makes of a wide range on the way.
    const std::int64_t value = t >= 1 ? to_ : from_ + std::int64_t(float(to_ - from_) * t);
    char text[32];
    std::snprintf(text, sizeof text, "%" PRId64, value);
    label_->displayString(text);
}

WVImageLabelSpriteFromTo* WVImageLabelSpriteFromTo::clone() const { return create(duration_, from_, to_); }

WVImageLabelSpriteFromTo* WVImageLabelSpriteFromTo::reverse() const { return create(duration_, to_, from_); }
