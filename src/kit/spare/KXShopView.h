// The skeleton of a shop box: one labelled button (three more stay hidden)
// and a back button that closes the box and its container.
#pragma once

#include <string>

#include "engine/node/Sprite.h"
#include "engine/render/Texture2D.h"

class KXShopView : public engine::Sprite {
public:
    static KXShopView* spriteWithFileName(const std::string& picture);
    virtual void initSprite() {}
    void clickMenuButton(engine::Object* sender) { (void)sender; }
    void clickBack() { closeMenu(); }
    void closeMenu();
    // Removes the box's container from its parent.
    void removeMenu();
    void onEnter() override;
    const char* className() const override { return "KXShopView"; }

private:
    bool built_ = false;
};
