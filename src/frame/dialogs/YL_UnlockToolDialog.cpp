/*
 * Builds a pop-up that offers one tool and settles the sale in a single tap. init copies the
 * price, the tool index and the stored gem balance into members, then lays the pieces on the panel
 * that dialog::build returns. clickUnlock closes the dialog first, then either shows the shortage
 * notice or writes the reduced balance, tells the delegate and posts the change. init clears the
 * delegate, so the owner has to set it after create.
 */
#include "frame/dialogs/YL_UnlockToolDialog.h"

#include "engine/app/Director.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Store.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/dialogs/DialogFrame.h"
#include "frame/dialogs/YL_NoticeDialogs.h"
#include "kit/MenuButton.h"
#include "kit/Utilities.h"
#include "shell/Amounts.h"
#include "shell/DesignGlobals.h"
#include "shell/StoredKeys.h"

using namespace engine;

bool YL_UnlockToolDialog::init(int gemPrice, const std::string& toolImage, int toolIndex,
                               const std::string& textImage) {
    if (!Layer::init()) return false;
    scheduleOnce([this](float) { loadCB(); }, "loadCB", 0.6f);
    delegate_ = nullptr;
    toolIndex_ = toolIndex;
    gemPrice_ = gemPrice;
    gemsOwned_ = amounts::owned(keys::kMyGems);

    const float W = kSizeDevice.width, H = kSizeDevice.height, S = sizeScale;
    dialog::Frame f = dialog::build(this, "js_jiesuobar.png", {W / 2, H / 2});
    modalLayer_ = f.modal;
    if (!f.panel) return true;
    const Size panel = f.panel->getContentSize();
    if (auto* caption = Sprite::create(textImage.empty() ? "js_jiesuo7.png" : textImage)) {
        caption->setPosition(panel.width / 2, 504 * S);
        f.panel->addChild(caption);
    }
    if (auto* close =
            kit::addButtonInOwnMenu(f.panel, "x1.png", "x2.png", {}, [this](Object*) { clickClose(); }))
        close->setPosition(dialog::topRightCorner(f.panel, close));
    kit::addButtonInOwnMenu(f.panel, "js_unlock1.png", "js_unlock2.png", {panel.width / 2, 146 * S},
                            [this](Object* sender) { clickUnlock(sender); });
    if (auto* tool = Sprite::create(toolImage)) {
        tool->setPosition(panel.width / 2, 370 * S);
        tool->setScale(0.7f);
        f.panel->addChild(tool);
    }
    auto* gem = Sprite::create("gem2.png");
    // Without the gem picture the dialog still opens with its unlock button, but it shows no price
    // and priceLabel() stays null.
    if (!gem) return true;
    const float gemWidth = gem->getContentSize().width;
    gem->setPosition(panel.width / 2 - 0.6f * gemWidth, 273 * S);
    f.panel->addChild(gem);

    priceLabel_ = KXUtilities::font_gk_number(WVImageLabelSpriteFileType::ImageFile,
                                              WVImageLabelSpriteTextAlignment::Left, 0, 0);
    priceLabel_->setAnchorPoint({0, 0.5f});
    priceLabel_->setText(std::to_string(gemPrice_));
    priceLabel_->setPosition(panel.width / 2 + 0.1f * gemWidth, 273 * S);
    // The digits fill twice the gem's width, or stand at 0.8 when they are narrower.
    int digits = 1;
    // Counts decimal digits by repeated division: 250 goes to 25 and then 2, giving 3, while a
    // price of 0 to 9 leaves the count at 1.
    for (int n = gemPrice_; n >= 10; n /= 10) ++digits;
    float digitWidth = 0;
    if (auto* zero = Sprite::create("ul_lv-shuzi0.png"))
        digitWidth = float(int(zero->getContentSize().width));
    if (digitWidth > 0) {
        // With a gem 60 wide and digits 30 wide, 6 digits give 120 / 180 = 0.67, and 3 digits give
        // 120 / 90 = 1.33, which becomes 0.8. If the digit picture is missing, digitWidth is 0 and
        // the division is skipped.
        float r = float(int(2 * gemWidth)) / (float(digits) * digitWidth);
        if (r > 1.0f) r = 0.8f;
        priceLabel_->setScale(r);
    }
    f.panel->addChild(priceLabel_);
    return true;
}

void YL_UnlockToolDialog::clickClose() {
    dialog::playPress();
    removeFromParentAndCleanup(true);
}

void YL_UnlockToolDialog::clickUnlock(Object*) {
    // clickClose can release the last reference to this dialog, so what is needed afterwards is
    // copied to locals and no member is touched below.
    const int owned = gemsOwned_, price = gemPrice_, index = toolIndex_;
    YL_ToolPurchaseDelegate* delegate = delegate_;
    clickClose();
    // A price equal to the balance is a sale and leaves 0 gems.
    if (price > owned) {
        if (auto* shortage = YL_GemsNotEnoughDialog::create())
            Director::get()->getRunningScene()->addChild(shortage, economy::kShortageDialogZ);
        return;
    }
    // The price goes out in the same write as the level's note of the tool, so
    // that a game closed in between cannot keep the gems taken and the tool shut.
    Store::get()->setInt(keys::kMyGems, owned - price);
    if (delegate) delegate->onToolPurchaseSucceeded(index);
    Store::get()->flush();
    NotificationCenter::get()->postNotification(notes::kCoinsChanged);
}
