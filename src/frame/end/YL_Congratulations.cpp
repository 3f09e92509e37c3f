/*
 * Shows the result pop-up and turns either button into one call on the delegate. init calls
 * showAD(false), schedules an interstitial 0.7 seconds ahead and picks the title and button
 * pictures by skipped; both clicks meet in leave, which calls showAD(true) again. init also clears
 * the delegate, so it has to be set after create.
 */
#include "frame/end/YL_Congratulations.h"

#include "engine/node/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/dialogs/DialogFrame.h"
#include "shell/DesignGlobals.h"
#include "shell/JQAD.h"
#include "shell/JQSpread.h"

using namespace engine;

bool YL_Congratulations::init(bool skipped) {
    if (!Layer::init()) return false;
    JQAD::showAD(false);
    scheduleOnce([](float) { JQSpread::loadChartBoost(true); }, "interstitial", 0.7f);
    delegate_ = nullptr;
    skipped_ = skipped;

    const float W = kSizeDevice.width, H = kSizeDevice.height, S = sizeScale;
    dialog::Frame f = dialog::build(this, "cong_tbar.png", {W / 2, H / 2});
    modalLayer_ = f.modal;
    if (!f.panel) return true;
    const Size panel = f.panel->getContentSize();
    if (auto* title = Sprite::create(skipped ? "cong_cc1.png" : "cong_cc.png")) {
        title->setPosition(panel.width / 2, 312 * S);
        f.panel->addChild(title);
    }
    auto* close = MenuItemImage::create("x1.png", "x2.png", [this](Object*) { clickClose(); });
    auto* ok =
        skipped ? MenuItemImage::create("cong_ok1.png", "cong_ok2.png", [this](Object*) { clickOK(); })
                : MenuItemImage::create("cong_done1.png", "cong_done2.png", [this](Object*) { clickOK(); });
    Menu* menu = Menu::create();
    menu->setPosition(0, 0);
    if (ok) {
        ok->setPosition(panel.width / 2, 128 * S);
        menu->addChild(ok);
    }
    if (close) {
        close->setPosition(dialog::topRightCorner(f.panel, close));
        // Both items are made in either case; after a finished level close is merely hidden, which
        // leaves okCongratulationsAlert as the player's answer.
        close->setVisible(skipped);
        menu->addChild(close);
    }
    f.panel->addChild(menu);
    return true;
}

void YL_Congratulations::clickOK() { leave(Choice::Ok); }
void YL_Congratulations::clickClose() { leave(Choice::Close); }

void YL_Congratulations::leave(Choice choice) {
    JQAD::showAD(true);
    dialog::playPress();
    // Removal can destroy this pop-up, so the delegate is copied first, and only that copy and the
    // choice argument are used afterwards.
    YL_CongratulationsDelegate* delegate = delegate_;
    removeFromParentAndCleanup(true);
    if (!delegate) return;
    if (choice == Choice::Ok)
        delegate->okCongratulationsAlert();
    else
        delegate->closeCongratulationsAlert();
}
