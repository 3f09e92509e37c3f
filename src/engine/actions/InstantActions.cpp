// Actions that happen at once.
#include "engine/actions/InstantActions.h"

#include "engine/node/Sprite.h"

namespace engine {

void Show::update(float) {
    if (target_) target_->setVisible(true);
}

// Defined here because Hide is declared after Show in the header, so an inline body could not use
// it yet.
ActionInstant* Show::reverse() const { return Hide::create(); }

void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

void ToggleVisibility::update(float) {
    // Reads the visibility when it runs, so two toggles in a row cancel out.
    if (target_) target_->setVisible(!target_->isVisible());
}

void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

void RemoveSelf::update(float) {
    if (target_) target_->removeFromParentAndCleanup(true);
}

void FlipX::update(float) {
    // The cast also gives null for a null target, so one test covers both cases.
    if (auto* s = dynamic_cast<Sprite*>(target_)) s->setFlipX(flip_);
}

void FlipY::update(float) {
    if (auto* s = dynamic_cast<Sprite*>(target_)) s->setFlipY(flip_);
}

void CallFunc::update(float) {
    // Calling an empty std::function throws, hence the second test.
    if (target_ && fn_) fn_();
}

void CallFuncN::update(float) {
    if (target_ && fn_) fn_(target_);
}

}  // namespace engine
