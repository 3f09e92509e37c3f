// The two currency layers: the coin packs, each traded for gems, and the free
// gems page that sends the child to the mini-games, where gems are won.
#pragma once

#include "engine/base/Object.h"
#include "engine/ui/MenuItem.h"
#include "kit/SceneBase.h"

namespace engine {
class MenuItem;
}
namespace KXUI {
class KXPopLayer;
}

class YL_PurchaseCoinsDelegate {
public:
    virtual void onPurchaseCoinsSucceeded() = 0;
    virtual void onClosePurchaseCoins() = 0;

protected:
    ~YL_PurchaseCoinsDelegate() = default;
};

class YL_PurchaseGemsDelegate {
public:
    virtual void onPurchaseGemsSucceeded() = 0;
    virtual void onClosePurchaseGems() = 0;

protected:
    ~YL_PurchaseGemsDelegate() = default;
};

struct CoinPack {
    int coins;
    int gems;
};
inline constexpr CoinPack kCoinPacks[] = {
    {.coins = 200, .gems = 20}, {.coins = 1100, .gems = 100}, {.coins = 2400, .gems = 200}};
// Pack i's button carries the tag kFirstPackTag + i.
inline constexpr int kFirstPackTag = 100;

class YL_PurchaseCoinsLayer : public KXIAPScene {
public:
    static YL_PurchaseCoinsLayer* create(YL_PurchaseCoinsDelegate* delegate) {
        return engine::create<YL_PurchaseCoinsLayer>(delegate);
    }
    using KXIAPScene::init;
    // A plain layer: no texture purge, keys or gift button of the scene base.
    virtual bool init(YL_PurchaseCoinsDelegate* delegate);

    void setAllMenuItemEnable(bool enable);
    void clickBuyCallback(engine::Object* sender);
    void clickGetCallback(engine::Object* sender);
    void goBack();
    void loadCB() {}
    int getSelectedIndex() const { return selectedIndex_; }

    const char* className() const override { return "YL_PurchaseCoinsLayer"; }

private:
    KXUI::KXPopLayer* modalLayer_ = nullptr;
    engine::RefVector<engine::MenuItem> buttons_;
    YL_PurchaseCoinsDelegate* delegate_ = nullptr;
    int selectedIndex_ = -1;
};

class YL_PurchaseGemsLayer : public KXIAPScene {
public:
    static YL_PurchaseGemsLayer* create(YL_PurchaseGemsDelegate* delegate) {
        return engine::create<YL_PurchaseGemsLayer>(delegate);
    }
    using KXIAPScene::init;
    virtual bool init(YL_PurchaseGemsDelegate* delegate);

    void setAllMenuItemEnable(bool enable);
    void clickGetCallback(engine::Object* sender);
    void goBack();
    void loadCB() {}

    const char* className() const override { return "YL_PurchaseGemsLayer"; }

private:
    KXUI::KXPopLayer* modalLayer_ = nullptr;
    engine::RefVector<engine::MenuItem> buttons_;  // none: the page has nothing to disable
    YL_PurchaseGemsDelegate* delegate_ = nullptr;
};

namespace economy {
// The depth at which the coin and gem layers lie on the running scene.
inline constexpr int kPurchaseLayerZ = 110;
// Pushes the mini-game hub, where gems are won; the screen below stays.
void pushMiniGameHub();
}  // namespace economy
