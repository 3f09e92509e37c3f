// The menu: item layout and the one-finger press that fires an item.
#include "engine/ui/Menu.h"

#include "engine/app/Director.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"

namespace engine {

// Follows one finger over a set of items and activates the one it is lifted from. A touch takes
// state_ from Waiting to TrackingTouch, and its end or cancel brings it back; cancelTracking parks
// it in Cancelled until then. selected_ is the item now shown as pressed, a bare pointer to a
// child, so the removal methods clear it before the child goes. itemForTouch makes the choice at
// the start and at each move.
bool Menu::init(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    Size win = Director::get()->getWinSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(win);
    setPosition(win.width / 2, win.height / 2);
    setTouchPriority(kHandlerPriority);
    setTouchModeTargeted(true, true);
    setTouchEnabled(true);
    // Later items get a higher z and so win where items overlap. Null entries are skipped and use
    // up no z.
    int z = 0;
    for (MenuItem* item : items)
        if (item) addChild(item, z++);
    return true;
}

void Menu::addChild(Node* child, int z, int tag) {
    // Only items live in a menu; anything else could never be pressed.
    if (!dynamic_cast<MenuItem*>(child)) {
        log("a menu takes only menu items, not a %s", child ? child->className() : "null node");
        return;
    }
    Layer::addChild(child, z, tag);
}

void Menu::removeChild(Node* child, bool cleanup) {
    // Cleared first, since the removal may free the item. The touch stays tracked and can still
    // move on to another item.
    if (child == selected_) selected_ = nullptr;
    Layer::removeChild(child, cleanup);
}

void Menu::removeAllChildrenWithCleanup(bool cleanup) {
    selected_ = nullptr;
    Layer::removeAllChildrenWithCleanup(cleanup);
}

void Menu::alignItemsVertically(float padding) {
    // Starts one padding short because the loop adds one per item, though n items have n - 1 gaps.
    // Two items 40 high with padding 5 give 85, and their centres land at 22.5 and -22.5.
    float height = -padding;
    for (Node* c : children_) height += c->getContentSize().height * c->getScaleY() + padding;
    float y = height / 2;
    for (Node* c : children_) {
        float h = c->getContentSize().height * c->getScaleY();
        c->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    // The same sum, run from left to right: widths 100 and 60 with padding 10 give 170, with
    // centres at -35 and 55.
    float width = -padding;
    for (Node* c : children_) width += c->getContentSize().width * c->getScaleX() + padding;
    float x = -width / 2;
    for (Node* c : children_) {
        float w = c->getContentSize().width * c->getScaleX();
        c->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

MenuItem* Menu::itemForTouch(Touch* t) const {
    Vec2 world = t->getLocation();
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->hitTest(world)) return item;
    }
    return nullptr;
}

bool Menu::ccTouchBegan(Touch* t) {
    // A second finger is refused while one is tracked, and so is a new touch while a cancelled one
    // has yet to end.
    if (state_ != MenuState::Waiting || !enabled_ || !isVisibleOnStage()) return false;
    selected_ = itemForTouch(t);
    if (!selected_) return false;
    selected_->selected();
    state_ = MenuState::TrackingTouch;
    touchId_ = t->getId();
    return true;
}

void Menu::ccTouchMoved(Touch* t) {
    if (state_ != MenuState::TrackingTouch || t->getId() != touchId_) return;
    MenuItem* now = itemForTouch(t);
    // Off all items this becomes null but tracking goes on, so sliding back onto an item presses
    // it again.
    if (now == selected_) return;
    if (selected_) selected_->unselected();
    selected_ = now;
    if (selected_) selected_->selected();
}

void Menu::ccTouchEnded(Touch* t) {
    if (t->getId() != touchId_) return;
    MenuState was = state_;
    // Reset before the item fires, so its callback finds the menu idle. After cancelTracking this
    // is also the step that reopens the menu, and the check below keeps anything from firing.
    state_ = MenuState::Waiting;
    touchId_ = -1;
    if (was != MenuState::TrackingTouch) return;
    // Fire the item under the finger now, if it is still pressable.
    Ref<MenuItem> item = selected_;
    selected_ = nullptr;
    if (!item) return;
    // Comes before the hit test because a label item shrinks back here. One 100 wide shows 120
    // wide while pressed, and a release 55 from its centre does not fire.
    item->unselected();
    if (item->getParent() == this && item->isVisible() && item->isEnabled() &&
        item->hitTest(t->getLocation()))
        item->activate();
}

void Menu::ccTouchCancelled(Touch* t) {
    if (t->getId() != touchId_) return;
    if (selected_) selected_->unselected();
    selected_ = nullptr;
    state_ = MenuState::Waiting;
    touchId_ = -1;
}

void Menu::cancelTracking() {
    if (state_ != MenuState::TrackingTouch) return;
    if (selected_) selected_->unselected();
    selected_ = nullptr;
    // touchId_ is kept on purpose: the end of this touch must still match it to bring the menu
    // back to Waiting.
    state_ = MenuState::Cancelled;
}

void Menu::onExit() {
    // The end of a touch may not reach a menu that has left the stage. Without the reset it would
    // refuse touches after coming back.
    if (state_ != MenuState::Waiting) {
        if (selected_) selected_->unselected();
        selected_ = nullptr;
        state_ = MenuState::Waiting;
        touchId_ = -1;
    }
    Layer::onExit();
}

void Menu::setOpacity(uint8_t o) {
    Layer::setOpacity(o);
    for (Node* c : children_) c->setOpacity(o);
}

void Menu::setColor(Color3B c) {
    Layer::setColor(c);
    for (Node* n : children_) n->setColor(c);
}

}  // namespace engine
