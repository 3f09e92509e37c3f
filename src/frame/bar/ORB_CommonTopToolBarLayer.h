// The strip at the top of the level map and of every care level: the coins and
// the gems owned, each on a bar with a "+" that opens the coin packs or the free
// gems, and in the levels a skip and a done button that the level answers. The
// counters follow every change of coins or gems for the bar's whole life and
// catch up whenever the bar comes back on stage.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "engine/node/Layer.h"
#include "frame/dialogs/YL_PurchaseLayers.h"

namespace engine {
class MenuItem;
class MenuItemImage;
class Sprite;
}  // namespace engine
class WVImageLabelSpriteFormated;

class ORB_CommonTopToolBarDelegate {
public:
    virtual void onToolBarClickAddCoins() {}
    virtual void onToolBarClickSkipCoins() = 0;
    virtual void onToolBarClickNextCoins() = 0;

protected:
    ~ORB_CommonTopToolBarDelegate() = default;
};

class ORB_CommonTopToolBarLayer : public engine::Layer,
                                  public YL_PurchaseGemsDelegate,
                                  public YL_PurchaseCoinsDelegate {
public:
    static ORB_CommonTopToolBarLayer* create(ORB_CommonTopToolBarDelegate* delegate, bool withSkipAndDone);
    // Adds a bar with skip and done to the running scene at z 2.
    static ORB_CommonTopToolBarLayer* showTopToolBar(ORB_CommonTopToolBarDelegate* delegate);

    ORB_CommonTopToolBarLayer();
    ~ORB_CommonTopToolBarLayer() override;
    bool init() override;
    void onEnter() override;

    void refreshToolBar();
    void showSkipButton(bool show);
    void setAllButtonTouchEnable(bool enable);

    void clickAddCoins();
    void clickAddGems();
    void clickSkipCoins();
    void clickNextCoins();
    void onPurchaseGemsSucceeded() override;
    void onClosePurchaseGems() override;
    void onPurchaseCoinsSucceeded() override;
    void onClosePurchaseCoins() override;

    // Null on a bar built without skip and done.
    engine::MenuItemImage* skipButton = nullptr;
    engine::MenuItemImage* doneButton = nullptr;
    engine::MenuItemImage* addCoinsButton = nullptr;
    engine::MenuItemImage* addGemsButton = nullptr;
    WVImageLabelSpriteFormated* getCoinsLabel() const { return coinsLabel_; }
    WVImageLabelSpriteFormated* getGemsLabel() const { return gemsLabel_; }

    const char* className() const override { return "ORB_CommonTopToolBarLayer"; }

private:
    engine::Sprite* buildBar(engine::Node* parent, bool coins);
    void layOutForMap();
    void layOutForLevel();

    engine::Sprite* coinIcon_ = nullptr;
    engine::Size designSize_;
    float artScale_ = 0.5f;
    engine::Layer* middleTopLayer_ = nullptr;
    engine::Layer* rightTopLayer_ = nullptr;
    engine::Layer* leftTopLayer_ = nullptr;
    bool withSkipAndDone_ = false;
    WVImageLabelSpriteFormated* coinsLabel_ = nullptr;
    WVImageLabelSpriteFormated* gemsLabel_ = nullptr;
    engine::Sprite* coinsBar_ = nullptr;
    engine::Sprite* gemsBar_ = nullptr;
    ORB_CommonTopToolBarDelegate* delegate_ = nullptr;
};
