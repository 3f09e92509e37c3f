/*
 * Wraps a menu item in a menu of its own and hangs that menu on a parent; the picture button is
 * built and placed first, then goes through the same wrapper.
 */
#include "kit/MenuButton.h"

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

using namespace engine;

namespace kit {

Menu* addInOwnMenu(Node* parent, MenuItem* item, int z) {
    if (!parent || !item) return nullptr;
    Menu* menu = Menu::create({item});
    menu->setPosition(0, 0);
    menu->setAnchorPoint({0, 0});
    parent->addChild(menu, z);
    return menu;
}

MenuItemImage* addButtonInOwnMenu(Node* parent, const std::string& normal, const std::string& pressed,
                                  Vec2 at, MenuItem::Callback action, int z, Menu** menuOut) {
    if (!parent) return nullptr;
    auto* item = MenuItemImage::create(normal, pressed, std::move(action));
    // On this path menuOut keeps what the caller had in it.
    if (!item) return nullptr;
    item->setPosition(at);
    Menu* menu = addInOwnMenu(parent, item, z);
    if (menuOut) *menuOut = menu;
    return item;
}

}  // namespace kit
