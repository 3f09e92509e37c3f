// Two-phase creation of the kit's sprites that are made from one picture: the
// picture first, then the sprite's own set-up. Null, with nothing left behind,
// when the picture cannot be loaded.
#pragma once

#include <string>

template <class S, class SetUp>
S* spriteFromPicture(const std::string& file, SetUp&& setUp) {
    auto* sprite = new S();
    if (!sprite->initWithFile(file)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    setUp(sprite);
    return sprite;
}

// The usual set-up: the sprite's own initSprite.
template <class S>
S* spriteFromPicture(const std::string& file) {
    return spriteFromPicture<S>(file, [](S* sprite) { sprite->initSprite(); });
}
