/*
 * Builds the coin, gem and tip notices from one routine, with the kind given to the constructor
 * deciding pictures, buttons and what a press does. init() draws the panel through the shared
 * dialog frame, and lookOf() supplies the parts that differ. Button presses end in clickClose(),
 * directly or by way of clickGetCoins(), which then opens the place where the missing currency can
 * be had.
 */
#include "frame/dialogs/YL_NoticeDialogs.h"

#include "engine/app/Director.h"
#include "engine/node/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/dialogs/DialogFrame.h"
#include "frame/dialogs/YL_PurchaseLayers.h"
#include "kit/MenuButton.h"
#include "shell/Amounts.h"
#include "shell/DesignGlobals.h"
#include "shell/JQSpread.h"
#include "shell/StoredKeys.h"

using namespace engine;
using economy::Notice;

namespace {

struct NoticeLook {
    const char* text;
    const char* mainNormal;
    const char* mainPressed;
    bool closeButton;
};

// The tip leaves the switch and takes the final return, which also gives the function a result on
// its last path. It has no corner button because its main button already closes it.
constexpr NoticeLook lookOf(Notice kind) {
    switch (kind) {
        case Notice::CoinsShort:
            return {"jbbz_zi1.png", "jbbz_ok1.png", "jbbz_ok2.png", true};
        case Notice::GemsShort:
            return {"jbbz_zi2.png", "jbbz_freecoins1.png", "jbbz_freecoins2.png", true};
        case Notice::Tip:
            break;
    }
    return {"tip_zi1.png", "jbbz_ok1.png", "jbbz_ok2.png", false};
}

}  // namespace

bool YL_NoticeDialog::init() {
    if (!Layer::init()) return false;
    if (kind_ != Notice::Tip) coinsOwned_ = amounts::owned(keys::kMyCoins);
    showCoinsNotEnoughDialog();
    if (kind_ == Notice::Tip)
        scheduleOnce([](float) { JQSpread::loadChartBoost(false); }, "interstitial", 0.8f);
    return true;
}

void YL_NoticeDialog::showCoinsNotEnoughDialog() {
    const float W = kSizeDevice.width, H = kSizeDevice.height, S = sizeScale;
    const NoticeLook look = lookOf(kind_);
    dialog::Frame f = dialog::build(this, "jbbz_jinbibuzubar.png", {W / 2, H / 2});
    modalLayer_ = f.modal;
    // The texts and buttons are all children of the panel, so without its picture there is nothing
    // to attach them to.
    if (!f.panel) return;
    const Size panel = f.panel->getContentSize();
    for (auto [picture, y] : {std::pair{"jbbz_tips.png", 464.0f}, std::pair{look.text, 330.0f}})
        if (auto* s = Sprite::create(picture)) {
            s->setPosition(panel.width / 2, y * S);
            f.panel->addChild(s);
        }
    kit::addButtonInOwnMenu(f.panel, look.mainNormal, look.mainPressed, {panel.width / 2, 190 * S},
                            [this](Object* sender) {
                                if (kind_ == Notice::Tip)
                                    clickClose();
                                else
                                    clickGetCoins(sender);
                            });
    // The button is made at the origin and moved afterwards, since the corner depends on its size:
    // a 60 by 60 button on a 600 by 500 panel goes to (570, 470).
    if (look.closeButton)
        if (auto* close =
                kit::addButtonInOwnMenu(f.panel, "x1.png", "x2.png", {}, [this](Object*) { clickClose(); }))
            close->setPosition(dialog::topRightCorner(f.panel, close));
}

void YL_NoticeDialog::clickClose() {
    dialog::playPress();
    removeFromParentAndCleanup(true);
}

void YL_NoticeDialog::clickGetCoins(Object*) {
    // The kind is copied because clickClose() removes this notice and may destroy it; no member
    // may be read after that call.
    const Notice kind = kind_;
    clickClose();
    if (kind == Notice::CoinsShort) {
        if (auto* packs = YL_PurchaseCoinsLayer::create(nullptr))
            Director::get()->getRunningScene()->addChild(packs, economy::kPurchaseLayerZ);
    } else if (kind == Notice::GemsShort) {
        economy::pushMiniGameHub();
    }
}
