// Two menu variants of the kit: a menu that shares its touches (it never
// swallows one, so a scroll view under it still sees the drag) and an image
// button that carries a lock flag.
#pragma once

#include <string>

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

class KXMenu : public engine::Menu {
public:
    static KXMenu* createWithArray(const std::vector<engine::MenuItem*>& items) {
        return engine::create<KXMenu>(items);
    }
    static KXMenu* create() { return createWithArray({}); }
    using engine::Menu::init;

    void registerWithTouchDispatcher() override;
    // Leaving the stage in mid-touch forgets the pressed item without unselecting it.
    void onExit() override;
    const char* className() const override { return "KXMenu"; }
};

class KXMenuLockItemImage : public engine::MenuItemImage {
public:
    static KXMenuLockItemImage* createLockItem(const std::string& normal, const std::string& selected,
                                               const std::string& disabled, Callback cb);
    virtual void initSprite() { locked_ = false; }
    bool isLocked() const { return locked_; }
    void setLocked(bool on) { locked_ = on; }
    const char* className() const override { return "KXMenuLockItemImage"; }

private:
    bool locked_ = false;
};
