/*
 * Runs the coin shop and the free gems page. The coin layer builds three pack buttons whose tags
 * lead clickBuyCallback() back to the price table; a press either trades gems for coins in the
 * store or, when gems are short, puts the gems layer on the running scene. The gems layer's main
 * button leads on to the mini-game hub. Both layers report to an optional delegate and remove
 * themselves in goBack().
 */
#include "frame/dialogs/YL_PurchaseLayers.h"

#include <string>

#include "engine/app/Director.h"
#include "engine/node/Layer.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Store.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/dialogs/DialogFrame.h"
#include "kit/ImageLabel.h"
#include "kit/MenuButton.h"
#include "kit/PopLayer.h"
#include "kit/Screens.h"
#include "shell/Amounts.h"
#include "shell/DesignGlobals.h"
#include "shell/JQAD.h"
#include "shell/StoredKeys.h"

using namespace engine;

namespace economy {

// When no hub scene can be made, nothing is pushed and the current screen simply carries on.
void pushMiniGameHub() {
    if (Scene* hub = screens::miniGameHub(4, true)) Director::get()->pushScene(hub);
}

}  // namespace economy

namespace {

// Draws a number from digit pictures, so 7 is looked up as "ul_lv-shuzi7.png". The anchor at the
// left middle lets the caller place the left edge, and longer numbers grow to the right.
WVImageLabelSprite* packNumber(int n) {
    auto* label = WVImageLabelSprite::node();
    for (char d = '0'; d <= '9'; ++d)
        label->mapTextWithImageName(std::string(1, d), std::string("ul_lv-shuzi") + d + ".png");
    label->setAnchorPoint({0, 0.5f});
    label->setScale(0.6f);
    label->setTextWithSpace(std::to_string(n), 0, WVImageLabelSpriteFileType::ImageFile,
                            WVImageLabelSpriteTextAlignment::Left);
    return label;
}

// The coin and its amount, then the gem and its price, across a pack button.
void dressPack(MenuItem* button, const CoinPack& pack) {
    const float S = sizeScale;
    const float midY = button->getContentSize().height / 2;
    // The amount starts at the coin's right edge: with a scale of 1 and a coin 60 wide, centred on
    // x 80, it begins at 110. It is placed from the icon, so a missing icon picture leaves out its
    // number too.
    if (auto* coin = Sprite::create("jinbi.png")) {
        coin->setPosition(80 * S, midY);
        button->addChild(coin);
        auto* amount = packNumber(pack.coins);
        amount->setPosition(coin->getPositionX() + coin->getContentSize().width / 2, midY);
        button->addChild(amount);
    }
    if (auto* gem = Sprite::create("gem2.png")) {
        gem->setPosition(334 * S, midY);
        button->addChild(gem);
        auto* price = packNumber(pack.gems);
        price->setPosition(gem->getPositionX() + gem->getContentSize().width / 2, midY);
        button->addChild(price);
    }
}

}  // namespace

// Fills the panel with the close button and the packs and keeps them in buttons_, which is what
// setAllMenuItemEnable() walks through. A null delegate is accepted, as the shortage notice passes
// one.
bool YL_PurchaseCoinsLayer::init(YL_PurchaseCoinsDelegate* delegate) {
    if (!Layer::init()) return false;
    selectedIndex_ = -1;
    delegate_ = delegate;
    scheduleOnce([this](float) { loadCB(); }, "loadCB", 0.6f);
    const float W = kSizeDevice.width, H = kSizeDevice.height, S = sizeScale;
    dialog::Frame f = dialog::build(this, "bc_jinbibar2.png", {W / 2, H / 2});
    modalLayer_ = f.modal;
    if (!f.panel) return true;
    const Size panel = f.panel->getContentSize();
    if (auto* close =
            kit::addButtonInOwnMenu(f.panel, "x1.png", "x2.png", {0.9f * panel.width, 0.9f * panel.height},
                                    [this](Object*) { goBack(); }))
        buttons_.push_back(close);
    // The rows go down from 500 in steps of 140, giving heights 500, 360 and 220 before scaling.
    for (int i = 0; i < 3; ++i) {
        MenuItemImage* pack = kit::addButtonInOwnMenu(f.panel, "bc_jb1.png", "bc_jb2.png",
                                                      {panel.width / 2, 500 * S - 140 * S * i},
                                                      [this](Object* sender) { clickBuyCallback(sender); });
        // A pack whose button cannot be made is skipped; the others keep their own row and tag, so
        // a press still finds the right price.
        if (!pack) continue;
        pack->setTag(kFirstPackTag + i);
        dressPack(pack, kCoinPacks[i]);
        buttons_.push_back(pack);
    }
    return true;
}

void YL_PurchaseCoinsLayer::setAllMenuItemEnable(bool enable) {
    for (MenuItem* item : buttons_) item->setEnabled(enable);
}

// Turns the sender's tag back into a pack index and makes the trade. Tag 101 is pack 1, 1100 coins
// for 100 gems: with 150 gems the child keeps 50, with 60 nothing is written and the gems layer
// opens. The layer stays open after a purchase, so balances are read afresh at each press.
void YL_PurchaseCoinsLayer::clickBuyCallback(Object* sender) {
    dialog::playPress();
    const int index = static_cast<Node*>(sender)->getTag() - kFirstPackTag;
    // Keeps a sender with a foreign tag from indexing outside the three packs.
    if (index < 0 || index >= 3) return;
    selectedIndex_ = index;
    Store* store = Store::get();
    const int coins = amounts::owned(keys::kMyCoins);
    const int gems = amounts::owned(keys::kMyGems);
    const CoinPack& pack = kCoinPacks[index];
    if (gems < pack.gems) {
        if (auto* more = YL_PurchaseGemsLayer::create(nullptr))
            Director::get()->getRunningScene()->addChild(more, economy::kPurchaseLayerZ);
        return;
    }
    // Both balances are set before the one flush, and the notification follows, so listeners that
    // read the store find the new amounts.
    store->setInt(keys::kMyCoins, amounts::add(coins, pack.coins));
    store->setInt(keys::kMyGems, gems - pack.gems);
    store->flush();
    NotificationCenter::get()->postNotification(notes::kCoinsChanged);
    if (delegate_) delegate_->onPurchaseCoinsSucceeded();
}

void YL_PurchaseCoinsLayer::clickGetCallback(Object*) {
    dialog::playPress();
    economy::pushMiniGameHub();
    JQAD::logFlurryEvent("MiniGamesFromPurchase");
    JQAD::logFlurryTimedEvent("MiniGames");
}

void YL_PurchaseCoinsLayer::goBack() {
    dialog::playPress();
    // On closing, the delegate gets both calls whether or not a pack was bought, so it cannot take
    // the first as proof of a purchase. They come before the removal, while this layer is still in
    // place.
    if (YL_PurchaseCoinsDelegate* d = delegate_) {
        d->onPurchaseCoinsSucceeded();
        d->onClosePurchaseCoins();
    }
    removeFromParentAndCleanup(true);
}

// Unlike the coin layer, this panel appears at full size without the pop and sits a little below
// the middle, at 0.45 of the design height.
bool YL_PurchaseGemsLayer::init(YL_PurchaseGemsDelegate* delegate) {
    if (!Layer::init()) return false;
    delegate_ = delegate;
    scheduleOnce([this](float) { loadCB(); }, "loadCB", 0.6f);
    const float W = kSizeDevice.width, H = kSizeDevice.height, S = sizeScale;
    dialog::Frame f = dialog::build(this, "bc_jinbibar1.png", {W / 2, 0.45f * H}, dialog::Pop::AtOnce);
    modalLayer_ = f.modal;
    if (!f.panel) return true;
    const Size panel = f.panel->getContentSize();
    kit::addButtonInOwnMenu(f.panel, "x1.png", "x2.png", {0.9f * panel.width, 0.9f * panel.height},
                            [this](Object*) { goBack(); });
    for (auto [picture, y] : {std::pair{"bc_fc.png", 464.0f}, std::pair{"bc_zi0.png", 348.0f}})
        if (auto* s = Sprite::create(picture)) {
            s->setPosition(panel.width / 2, y * S);
            f.panel->addChild(s);
        }
    kit::addButtonInOwnMenu(f.panel, "bc_get1.png", "bc_get2.png", {panel.width / 2, 192 * S},
                            [this](Object* sender) { clickGetCallback(sender); });
    return true;
}

void YL_PurchaseGemsLayer::setAllMenuItemEnable(bool enable) {
    for (MenuItem* item : buttons_) item->setEnabled(enable);
}

// The layer does not remove itself here; the hub is pushed over the scene that holds it.
void YL_PurchaseGemsLayer::clickGetCallback(Object*) {
    dialog::playPress();
    economy::pushMiniGameHub();
    JQAD::logFlurryEvent("MiniGamesFromPurchase");
    JQAD::logFlurryTimedEvent("MiniGames");
}

void YL_PurchaseGemsLayer::goBack() {
    dialog::playPress();
    if (YL_PurchaseGemsDelegate* d = delegate_) {
        d->onPurchaseGemsSucceeded();
        d->onClosePurchaseGems();
    }
    // Removal stays the last step, because this object may be gone once it returns.
    removeFromParentAndCleanup(true);
}
