// Plays a frame animation on a sprite. It stays on its last frame unless the
// animation says to restore the frame the sprite had before.
#pragma once

#include "engine/actions/Action.h"
#include "engine/node/Animation.h"

namespace engine {

class Sprite;

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation) {
        return animation ? engine::create<Animate>(animation) : nullptr;
    }
    bool init(Animation* animation);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Animate* clone() const override;
    Animate* reverse() const override;

protected:
    Ref<Animation> animation_;
    Ref<SpriteFrame> original_;
    long shown_ = -1;
};

}  // namespace engine
