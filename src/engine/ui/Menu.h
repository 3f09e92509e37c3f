// A window-sized layer of menu items. It stands at the window's centre and lays
// its items out around its origin; it follows one finger at a time and fires an
// item when the finger is lifted over it. Opacity and colour pass to the items.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/node/Layer.h"
#include "engine/ui/MenuItem.h"

namespace engine {

enum class MenuState { Waiting, TrackingTouch, Cancelled };

class Menu : public Layer {
public:
    static constexpr int kHandlerPriority = -128;

    static Menu* create() { return engine::create<Menu>(std::vector<MenuItem*>{}); }
    static Menu* create(std::initializer_list<MenuItem*> items) {
        return engine::create<Menu>(std::vector<MenuItem*>(items));
    }
    static Menu* createWithArray(const std::vector<MenuItem*>& items) { return engine::create<Menu>(items); }
    static Menu* createWithItem(MenuItem* item) { return create({item}); }
    bool init() override { return init(std::vector<MenuItem*>{}); }
    virtual bool init(const std::vector<MenuItem*>& items);

    void addChild(Node* child) override { Layer::addChild(child); }
    void addChild(Node* child, int z) override { Layer::addChild(child, z); }
    void addChild(Node* child, int z, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void alignItemsVertically(float padding = 5);
    void alignItemsHorizontally(float padding = 5);

    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    MenuState getState() const { return state_; }
    MenuItem* getSelectedItem() const { return selected_; }
    // Lets go of the touch under way without firing anything; the menu ignores
    // the rest of that touch (a scroll view does this when a press turns into a
    // drag).
    void cancelTracking();

    bool ccTouchBegan(Touch* t) override;
    void ccTouchMoved(Touch* t) override;
    void ccTouchEnded(Touch* t) override;
    void ccTouchCancelled(Touch* t) override;
    void onExit() override;

    void setOpacity(uint8_t o) override;
    void setColor(Color3B c) override;
    const char* className() const override { return "Menu"; }

protected:
    // The enabled, visible item under a point in world space, topmost first.
    MenuItem* itemForTouch(Touch* t) const;
    bool enabled_ = true;
    MenuState state_ = MenuState::Waiting;
    MenuItem* selected_ = nullptr;  // one of the children
    int touchId_ = -1;
};

}  // namespace engine
