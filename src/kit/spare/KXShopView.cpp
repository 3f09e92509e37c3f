/*
 * Builds the box's buttons the first time it enters the stage and plays a short pop each time it
 * opens or closes. The back button leads through closeMenu() to removeMenu(), which runs only
 * after the closing animation.
 */
#include "kit/spare/KXShopView.h"

#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/PictureSprite.h"

using namespace engine;

namespace {
constexpr int kFirstButtonTag = 1001;
constexpr int kButtons = 4;
}  // namespace

KXShopView* KXShopView::spriteWithFileName(const std::string& picture) {
    return spriteFromPicture<KXShopView>(picture);
}

void KXShopView::onEnter() {
    Sprite::onEnter();
    // onEnter() runs on every entry to the stage; the flag keeps a second set of menus from being
    // added. It is set before building, so a failed build is not tried again.
    if (built_) return;
    built_ = true;
    const Size s = getContentSize();

    MenuItemImage* first = nullptr;
    std::vector<MenuItemImage*> buttons;
    for (int i = 0; i < kButtons; ++i) {
        auto* b = MenuItemImage::create("ui_jq_btn.png", "ui_jq_btn1.png",
                                        [this](Object* sender) { clickMenuButton(sender); });
        // A missing picture ends the setup here, before any menu or the opening animation.
        if (!b) return;
        b->setTag(kFirstButtonTag + i);
        b->setVisible(i == 0);
        buttons.push_back(b);
    }
    first = buttons.front();
    const Size bs = first->getContentSize();
    // A child of the button, so it moves and scales with it. On a 200 by 40 button its left edge
    // starts at (50, 20).
    Label* label = Label::create("Get Free Coins", "MarkerFelt-Thin", 18, {100, 20}, TextAlignment::Left);
    if (label) {
        label->setColor({255, 255, 162});
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(bs.width * 0.25f, bs.height * 0.5f);
        first->addChild(label);
    }
    Menu* buttonMenu = Menu::create({first});
    buttonMenu->alignItemsVertically(-5);
    buttonMenu->setPosition(s.width * 0.5f, s.height * 3 / 5);

    Menu* backMenu = Menu::create();
    if (auto* back =
            MenuItemImage::create("ui_fh_btn.png", "ui_fh_btn1.png", [this](Object*) { clickBack(); }))
        backMenu->addChild(back);
    backMenu->setPosition(s.width * 0.5f, s.height / 9);
    addChild(backMenu);
    addChild(buttonMenu);

    setScale(0.1f);
    runAction(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.1f, 1)));
}

void KXShopView::closeMenu() {
    runAction(sequence(scaleTo(0.1f, 1.1f), scaleTo(0.2f, 0.1f), call([this] { removeMenu(); })));
}

// Takes the parent with everything in it, so the box needs a container of its own.
void KXShopView::removeMenu() {
    if (Node* container = getParent()) container->removeFromParentAndCleanup(true);
}
