// One cloud of the ladder jump's stair: an invisible sprite that gives the cloud
// its size and place, carrying the wobbling cloud and what stands on it (a toy,
// a bomb, or nothing).
#pragma once

#include "engine/node/Sprite.h"

class LadderProp : public engine::Sprite {
public:
    enum Kind { kPlain = 0, kBomb = 11 };

    // A bomb cloud, a plain cloud (itemFlag 0) or a cloud with a random toy
    // (itemFlag < 0); null when a picture cannot be loaded.
    static LadderProp* create(bool bomb, int itemFlag);
    // Half the value on a small phone.
    static float dynamicValue(float v);

    // The landing: the toy fades and the cloud dips under the child.
    void propFadeOut();

    // 0 plain, 1 to 10 the toy's number, 11 a bomb.
    int kind() const { return kind_; }
    bool isBomb() const { return kind_ == kBomb; }
    engine::Sprite* item() const { return item_; }
    engine::Sprite* cloud() const { return cloud_; }

    const char* className() const override { return "LadderProp"; }

private:
    bool setUp(bool bomb, int itemFlag);

    engine::Sprite* item_ = nullptr;   // a child, or null
    engine::Sprite* cloud_ = nullptr;  // a child
    int kind_ = kPlain;
};
