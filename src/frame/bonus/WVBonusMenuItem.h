// The daily-bonus button of the level map: it counts down to the next free
// bonus, blinks when the bonus is ready, and is gone for good after the tenth.
#pragma once

#include <string>

#include "engine/ui/MenuItemSprite.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class WVBonusMenuItem : public engine::MenuItemImage {
public:
    static constexpr int kBonusLimit = 10;
    static constexpr int kBlinkTag = 100;

    static WVBonusMenuItem* create(const std::string& normal, const std::string& selected,
                                   const std::string& disabled, Callback action) {
        return engine::create<WVBonusMenuItem>(normal, selected, disabled, std::move(action));
    }

    // What the countdown found.
    enum class Countdown { Waiting, Ready, ClockSetBack };
    // Seconds until the next bonus (0 when it is due). A clock set back behind the
    // stored start makes the bonus ready at once.
    static Countdown getLastTimeCountdown(long& seconds);
    // "hh:mm:ss", hours with as many digits as they need.
    static std::string formatlastTime(long seconds);

    void onEnter() override;
    void onExit() override;
    void setEnabled(bool enabled) override;
    void bonusButtonRefresh();

    const char* className() const override { return "WVBonusMenuItem"; }

private:
    void refresh();
    void placeIconUnderLabel();

    engine::Sprite* icon_ = nullptr;
    engine::Label* countdown_ = nullptr;
    float artFactor_ = 1.0f;
    bool refreshing_ = false;
};
