// Paying for the next level on the map. The dialog does its work as it is made:
// it reads the coins, gems and player level, and either opens the shortage
// notice that fits or pays at once (the level's unlocked key in the same
// write), shows the unlock picture for a moment and then tells its delegate.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "engine/node/Layer.h"

namespace KXUI {
class KXPopLayer;
}

class WVLevelUpDialogDelegate {
public:
    virtual void upLevelSuccess() = 0;
    virtual void closeUpLevelDialog() = 0;

protected:
    ~WVLevelUpDialogDelegate() = default;
};

namespace economy {
inline constexpr int kLevelUpDialogZ = 100;

struct LevelPrice {
    int coins;
    int gems;
};
// What the next level costs at a player level; -1 and -1 where no level is left.
LevelPrice levelUpPrice(int playerLevel);
}  // namespace economy

class YL_LevelUpDialog : public engine::Layer {
public:
    static YL_LevelUpDialog* create() { return engine::create<YL_LevelUpDialog>(); }
    bool init() override;
    void onEnter() override { Layer::onEnter(); }

    void setLevelUpDialogDelegate(WVLevelUpDialogDelegate* delegate) { delegate_ = delegate; }
    int getUpLevelCoinsNum() const { return economy::levelUpPrice(playerLevel_).coins; }
    int getUpLevelGemsNum() const { return economy::levelUpPrice(playerLevel_).gems; }
    bool isPaid() const { return paid_; }
    void removeAlert();

    const char* className() const override { return "YL_LevelUpDialog"; }

private:
    void pay();
    void showUnlock();

    engine::Size designSize_;
    engine::LayerColor* dimLayer_ = nullptr;
    int gemsOwned_ = 0, coinsOwned_ = 0;
    int gemPrice_ = 0, coinPrice_ = 0;
    int playerLevel_ = 1;
    bool paid_ = false;
    WVLevelUpDialogDelegate* delegate_ = nullptr;
    KXUI::KXPopLayer* modalLayer_ = nullptr;
    engine::Layer* unlockLayer_ = nullptr;
};
