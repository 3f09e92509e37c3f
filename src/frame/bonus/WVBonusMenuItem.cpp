/*
 * Shows the wait for the next bonus and switches the button between a countdown and a blinking,
 * clickable state. A timer asks for the remaining time ten times a second. The start of the wait
 * and the number of bonuses taken live in the Store, not in the object, so the wait runs on while
 * the button is off stage or the game is closed. onEnter starts the timer and the observer, onExit
 * ends both. After a bonus is taken, a notification calls bonusButtonRefresh, which returns the
 * button to waiting or removes it at the limit.
 */
#include "frame/bonus/WVBonusMenuItem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Store.h"
#include "engine/text/Label.h"
#include "kit/Utilities.h"
#include "shell/StoredKeys.h"

using namespace engine;

namespace {

// In seconds: one hour before the first bonus, a full day before each later one.
constexpr int kFirstWait = 3600;
constexpr int kDailyWait = 86400;
constexpr const char* kRefreshKey = "bonusCountdown";

int waitAfter(int bonusesTaken) { return bonusesTaken == 0 ? kFirstWait : kDailyWait; }

// Whole seconds from the saved start to now. Either may be absurd (a save edited
// by hand, a clock set thousands of years off), so the gap is taken in floating
// point and held within some thirty thousand years, which no wait comes near.
long secondsSince(double saved, std::time_t now) {
    constexpr double kFar = 1e12;
    const double elapsed = double(now) - std::trunc(saved);
    // A NaN cannot be converted to long, so it counts as no time passed.
    return std::isnan(elapsed) ? 0 : long(std::clamp(elapsed, -kFar, kFar));
}

std::string twoDigits(long n) {
    char buf[24];
    std::snprintf(buf, sizeof buf, n < 10 ? "0%ld" : "%ld", n);
    return buf;
}

}  // namespace

// Asking for the countdown also starts it: when no start is saved, the current time is stored as
// one and the reminder is set. With no bonus taken and a start 1000 seconds ago, seconds becomes
// 3600 - 1000 = 2600, shown as 00:43:20. On ClockSetBack seconds is longer than the whole wait, so
// look at the result before using it.
WVBonusMenuItem::Countdown WVBonusMenuItem::getLastTimeCountdown(long& seconds) {
    Store* store = Store::get();
    const int interval = waitAfter(store->getInt(keys::kBonusTimes, 0));
    double saved = store->getDouble(keys::kBonusPreSaveTime, 0.0);
    const std::time_t now = sys::time();
    if (saved < 1.0) {
        saved = double(now);
        store->setDouble(keys::kBonusPreSaveTime, saved);
        store->flush();
        KXUtilities::sendLifeFullNotification(interval);
    }
    const long elapsed = secondsSince(saved, now);
    seconds = interval - elapsed;
    if (elapsed < 0) return Countdown::ClockSetBack;
    if (seconds <= 0) seconds = 0;
    return seconds == 0 ? Countdown::Ready : Countdown::Waiting;
}

std::string WVBonusMenuItem::formatlastTime(long seconds) {
    return twoDigits(seconds / 3600) + ":" + twoDigits(seconds % 3600 / 60) + ":" + twoDigits(seconds % 60);
}

void WVBonusMenuItem::onEnter() {
    MenuItemImage::onEnter();
    artFactor_ = KXUtilities::shouldShowHighRetinaImages() ? 1.0f : 0.5f;
    if (Store::get()->getInt(keys::kBonusTimes, 0) >= kBonusLimit) {
        setVisible(false);
    } else {
        // Built on the first entry only; later entries find the icon and label still attached.
        if (!icon_) {
            const Size size = getContentSize();
            icon_ = Sprite::create(KXUtilities::getBonusPath("bonus.png"));
            if (icon_) addChild(icon_, 10);
            placeIconUnderLabel();
            countdown_ =
                Label::create(" ", "Helvetica-Bold", 25 * artFactor_, {106 * artFactor_, 26 * artFactor_},
                              TextAlignment::Center, VerticalTextAlignment::Top);
            countdown_->setColor({108, 69, 0});
            countdown_->setAnchorPoint({0.5f, 1});
            countdown_->setPosition(size.width * 0.5f, size.height * 0.5f);
            addChild(countdown_, 10);
        }
        // Leaving the stage stops the countdown (a scene pushed over the map),
        // so every entry starts it again, not only the first.
        if (!refreshing_) {
            // Refreshing at once replaces the blank label text without waiting for the first timer
            // tick.
            refresh();
            refreshing_ = true;
            schedule([this](float) { refresh(); }, kRefreshKey, 0.1f);
        }
    }
    NotificationCenter::get()->addObserver(
        this, [this](Object*) { bonusButtonRefresh(); }, notes::kBonusButtonRefresh);
}

void WVBonusMenuItem::onExit() {
    // The observer's lambda holds a bare this, so it must not outlive the button's time on stage.
    NotificationCenter::get()->removeObserver(this, notes::kBonusButtonRefresh);
    if (refreshing_) unschedule(kRefreshKey);
    refreshing_ = false;
    MenuItemImage::onExit();
}

void WVBonusMenuItem::refresh() {
    long seconds = 0;
    if (getLastTimeCountdown(seconds) == Countdown::ClockSetBack) {
        setEnabled(true);
        return;
    }
    if (countdown_) countdown_->setString(formatlastTime(seconds));
    setEnabled(seconds == 0);
}

// Sets the icon's bottom edge slightly below the button's middle, so that it stands above the
// countdown, which hangs down from the middle.
void WVBonusMenuItem::placeIconUnderLabel() {
    if (!icon_) return;
    const Size size = getContentSize();
    icon_->setAnchorPoint({0.5f, 0});
    icon_->setPosition(float(size.width * 0.5), float(size.height * 0.5 - 6.0 * artFactor_));
}

void WVBonusMenuItem::setEnabled(bool enabled) {
    MenuItemImage::setEnabled(enabled);
    if (enabled) {
        // refresh comes through here on each tick while the bonus is ready. The tagged glow marks
        // that the ready look is already set; without this return, glows would pile up.
        if (getChildByTag(kBlinkTag)) return;
        Sprite* glow = Sprite::create(KXUtilities::getBonusPath("b4.png"));
        if (!glow) return;
        const Size size = getContentSize();
        glow->setPosition(size.width * 0.5f, size.height * 0.5f);
        addChild(glow, -1, kBlinkTag);
        glow->runAction(repeatForever(sequence(fadeOut(0.3f), fadeIn(0.3f))));
        if (countdown_) countdown_->setVisible(false);
        if (icon_) {
            icon_->setAnchorPoint({0.5f, 0.5f});
            icon_->setPosition(glow->getPosition());
        }
    } else {
        removeChildByTag(kBlinkTag, true);
        placeIconUnderLabel();
        if (countdown_) countdown_->setVisible(true);
    }
}

void WVBonusMenuItem::bonusButtonRefresh() {
    const int taken = Store::get()->getInt(keys::kBonusTimes, 0);
    if (taken < kBonusLimit) {
        setEnabled(false);
        KXUtilities::sendLifeFullNotification(waitAfter(taken));
    } else {
        // The parent may hold the last reference, so this one keeps the object alive until the
        // function returns.
        Ref<Object> keep(this);
        removeFromParentAndCleanup(true);
        KXUtilities::sendLifeFullNotification(kDailyWait);
    }
}
