// The three small notices that share one panel: not enough coins (offers the
// coin packs), not enough gems (offers the mini-games) and a level's tip (one
// OK button). Each removes itself when a button is pressed.
#pragma once

#include "engine/base/Object.h"
#include "engine/node/Layer.h"

namespace KXUI {
class KXPopLayer;
}

namespace economy {
inline constexpr int kShortageDialogZ = 140;
inline constexpr int kTipDialogZ = 150;

enum class Notice { CoinsShort, GemsShort, Tip };
}  // namespace economy

// The common build; the three classes below only say which notice they are.
class YL_NoticeDialog : public engine::Layer {
public:
    bool init() override;
    void clickClose();
    void clickGetCoins(engine::Object* sender);

protected:
    explicit YL_NoticeDialog(economy::Notice kind) : kind_(kind) {}
    void showCoinsNotEnoughDialog();

    economy::Notice kind_;
    KXUI::KXPopLayer* modalLayer_ = nullptr;
    int coinsOwned_ = 0;  // kept by the shortage notices, shown nowhere
};

class YL_CoinsNotEnoughDialog : public YL_NoticeDialog {
public:
    YL_CoinsNotEnoughDialog() : YL_NoticeDialog(economy::Notice::CoinsShort) {}
    static YL_CoinsNotEnoughDialog* create() { return engine::create<YL_CoinsNotEnoughDialog>(); }
    const char* className() const override { return "YL_CoinsNotEnoughDialog"; }
};

class YL_GemsNotEnoughDialog : public YL_NoticeDialog {
public:
    YL_GemsNotEnoughDialog() : YL_NoticeDialog(economy::Notice::GemsShort) {}
    static YL_GemsNotEnoughDialog* create() { return engine::create<YL_GemsNotEnoughDialog>(); }
    const char* className() const override { return "YL_GemsNotEnoughDialog"; }
};

class YL_tipDialog : public YL_NoticeDialog {
public:
    YL_tipDialog() : YL_NoticeDialog(economy::Notice::Tip) {}
    static YL_tipDialog* create() { return engine::create<YL_tipDialog>(); }
    const char* className() const override { return "YL_tipDialog"; }
};
