/*
 * Adds non-swallowing touch registration and a quiet reset on exit to the menu, and a factory for
 * the lockable button.
 */
#include "kit/spare/KXMenu.h"

#include "engine/app/Director.h"
#include "engine/input/Touch.h"

using namespace engine;

// The false leaves the touch available to other delegates.
void KXMenu::registerWithTouchDispatcher() {
    Director::get()->getTouchDispatcher()->addTargetedDelegate(this, kHandlerPriority, false);
}

// Calls Layer's onExit directly, so no Menu version runs.
void KXMenu::onExit() {
    if (state_ == MenuState::TrackingTouch) {
        state_ = MenuState::Waiting;
        selected_ = nullptr;
        touchId_ = -1;
    }
    Layer::onExit();
}

KXMenuLockItemImage* KXMenuLockItemImage::createLockItem(const std::string& normal,
                                                         const std::string& selected,
                                                         const std::string& disabled, Callback cb) {
    // The callback is moved on and is empty afterwards.
    auto* item = engine::create<KXMenuLockItemImage>(normal, selected, disabled, std::move(cb));
    if (item) item->initSprite();
    return item;
}
