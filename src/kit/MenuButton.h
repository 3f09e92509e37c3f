// A picture button in a menu of its own, the way most screens place their
// buttons: the menu stands at its parent's origin, so the button's position is
// in the parent's space.
#pragma once

#include <string>

#include "engine/base/Types.h"
#include "engine/ui/MenuItem.h"

namespace engine {
class Menu;
class MenuItemImage;
class Node;
}  // namespace engine

namespace kit {

// Puts an item made elsewhere into a menu of its own; the item's own position
// stays. Returns the menu, or null for a null item.
engine::Menu* addInOwnMenu(engine::Node* parent, engine::MenuItem* item, int z = 0);

// Null, and nothing added, when a picture is missing. menuOut, when given,
// receives the button's menu.
engine::MenuItemImage* addButtonInOwnMenu(engine::Node* parent, const std::string& normal,
                                          const std::string& pressed, engine::Vec2 at,
                                          engine::MenuItem::Callback action, int z = 0,
                                          engine::Menu** menuOut = nullptr);

}  // namespace kit
