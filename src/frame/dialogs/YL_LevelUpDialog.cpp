/*
 * Sells the next level while the dialog is being created. init() reads the balances and the player
 * level, looks the price up, and then either puts a shortage notice on the running scene or hands
 * over to pay(). pay() stores the purchase first and only then starts the show, whose last action
 * calls removeAlert(). Since payment happens inside init(), the delegate set afterwards is first
 * needed when the show ends.
 */
#include "frame/dialogs/YL_LevelUpDialog.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Store.h"
#include "frame/dialogs/YL_NoticeDialogs.h"
#include "kit/PopLayer.h"
#include "shell/Amounts.h"
#include "shell/DesignGlobals.h"
#include "shell/StoredKeys.h"

using namespace engine;

namespace economy {

// The table is indexed by the current level minus one: level 1 gives {100, 0}, level 5 gives
// {6000, 200}. Levels 0 and 6 both give {-1, -1}, which init() recognises by the negative coin
// price.
LevelPrice levelUpPrice(int playerLevel) {
    constexpr LevelPrice kPrices[] = {{100, 0}, {600, 20}, {1500, 60}, {3200, 120}, {6000, 200}};
    if (playerLevel < 1 || playerLevel > 5) return {-1, -1};
    return kPrices[playerLevel - 1];
}

}  // namespace economy

bool YL_LevelUpDialog::init() {
    if (!Layer::init()) return false;
    Store* store = Store::get();
    gemsOwned_ = amounts::owned(keys::kMyGems);
    coinsOwned_ = amounts::owned(keys::kMyCoins);
    playerLevel_ = store->getInt(keys::kMyLevel, 1);
    const economy::LevelPrice price = economy::levelUpPrice(playerLevel_);
    coinPrice_ = price.coins;
    gemPrice_ = price.gems;
    // Every level is open already: there is nothing to sell.
    if (coinPrice_ < 0) return true;

    // Gems are tested first and a single notice is opened, even when both run short. At level 2,
    // with 10 gems and 50 coins against {600, 20}, the gem notice appears.
    Layer* shortage = nullptr;
    if (gemsOwned_ < gemPrice_)
        shortage = YL_GemsNotEnoughDialog::create();
    else if (coinsOwned_ < coinPrice_)
        shortage = YL_CoinsNotEnoughDialog::create();
    if (shortage) {
        Director::get()->getRunningScene()->addChild(shortage, economy::kShortageDialogZ);
        return true;
    }
    pay();
    return true;
}

void YL_LevelUpDialog::pay() {
    designSize_ = kSizeDevice;
    setTouchEnabled(true);
    paid_ = false;
    modalLayer_ = KXUI::KXPopLayer::create();
    addChild(modalLayer_);
    modalLayer_->setIsSelfDismiss(false);
    const Size win = Director::get()->getWinSize();
    dimLayer_ = LayerColor::create({0, 0, 0, 0}, win.width, win.height);
    dimLayer_->setAnchorPoint({0, 0});
    dimLayer_->setPosition(0, 0);
    addChild(dimLayer_, -1);

    // The level is opened in the same write that takes its price, so that a game
    // closed during the show cannot keep the one without the other.
    Store* store = Store::get();
    // Neither subtraction can go below zero, because init() comes here only after both balances
    // covered the price.
    store->setInt(keys::kMyLevel, playerLevel_ + 1);
    store->setInt(keys::kMyCoins, coinsOwned_ - coinPrice_);
    store->setInt(keys::kMyGems, gemsOwned_ - gemPrice_);
    store->setBool(keys::kLevelUnlocked[playerLevel_ + 1], true);
    store->flush();
    NotificationCenter::get()->postNotification(notes::kCoinsChanged);
    paid_ = true;
    showUnlock();
}

void YL_LevelUpDialog::showUnlock() {
    const float W = designSize_.width, H = designSize_.height;
    const float winH = Director::get()->getWinSize().height;
    unlockLayer_ = Layer::create();
    unlockLayer_->setAnchorPoint({0, 0});
    unlockLayer_->setPosition(0, 0);
    modalLayer_->addChild(unlockLayer_, 10);
    if (auto* glow = Sprite::create("guang.png")) {
        glow->setPosition(W / 2, winH / 2);
        glow->runAction(repeatForever(rotateBy(2.0f, 360)));
        unlockLayer_->addChild(glow, 9);
    }
    if (auto* opened = Sprite::create("jiesuoguanka.png")) {
        opened->setPosition(W / 2, winH / 2);
        unlockLayer_->addChild(opened, 10);
    }
    // The start position below the screen must be set before the slide runs. The show lasts 0.4 +
    // 1.5 + 0.4 = 2.3 seconds, and the dim uses the same three steps so that both leave together.
    unlockLayer_->setPosition(0, -1.5f * H);
    unlockLayer_->runAction(sequence(moveTo(0.4f, {0, 0}), delay(1.5f), moveTo(0.4f, {0, 1.5f * winH}),
                                     call([this] { removeAlert(); })));
    dimLayer_->runAction(sequence(fadeTo(0.4f, 150), delay(1.5f), fadeOut(0.4f)));
}

void YL_LevelUpDialog::removeAlert() {
    // Both members are copied first because the removal may destroy this object. The delegate is
    // told last, when the dialog has already left its parent.
    const bool paid = paid_;
    WVLevelUpDialogDelegate* delegate = delegate_;
    removeFromParentAndCleanup(true);
    if (paid && delegate) delegate->upLevelSuccess();
}
