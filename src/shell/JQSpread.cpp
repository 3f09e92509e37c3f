// Notifications, album, promotion pages and offer wall over the Java bridge.
#include "shell/JQSpread.h"

#include "engine/platform/Log.h"
#include "shell/JavaBridge.h"

namespace {
// Forwards notification, promotion and offer-wall requests to the Java bridge one for one. The
// bonus schedule alone adds logic: it clears its own notifications and then sets them again, one
// day apart.
constexpr const char* kBonusMessage = "Your Daily Bonus is ready! Get it Now!";
// Scheduling and cancelling both walk this list, so an id added here is covered by both.
constexpr int kBonusIds[] = {1, 2, 3};
constexpr int kDay = 86400;
}  // namespace

// The cast cuts toward zero, so 1.9 becomes 1. The last parameter is ignored.
void JQSpread::setLocalNotification(const char* message, int id, double delaySeconds, int) {
    setLocalNotificationJNI(id, "", message, static_cast<int>(delaySeconds));
}

void JQSpread::cancelLocalNotification(int id) { cancelLocalNotificationJNI(id); }

// Cancelling first makes a repeated call replace the earlier schedule. With 3600, ids 1, 2 and 3
// get delays of 3600, 90000 and 176400 seconds.
void JQSpread::scheduleBonusNotification(int seconds) {
    cancelBonusNotification();
    for (int id : kBonusIds) {
        setLocalNotification(kBonusMessage, id, seconds, 1);
        seconds += kDay;
    }
}

void JQSpread::cancelBonusNotification() {
    for (int id : kBonusIds) cancelLocalNotification(id);
}

std::string JQSpread::getAlbumPath() { return getAlbumPathJNI(); }
void JQSpread::addToScreen() { addToScreenJNI(); }
void JQSpread::openYoyexUrl() { openYoyexUrlJNI(); }
void JQSpread::showMoreApp() { showMoreAppJNI(); }
void JQSpread::loadChartBoost(bool flag) { loadChartBoostJNI(flag); }
bool JQSpread::shouldShowReward() { return shouldShowRewardJNI(); }
void JQSpread::loadRewardRequest(const char* price) { loadRewardRequestJNI(price); }
void JQSpread::cancleRewardRequest() { cancleRewardRequestJNI(); }

void JQSpread::openUrl(const char* a1, const char* a2, const char* a3, const char* a4, const char* a5) {
    engine::debugLog(">>>>>>openRewardUrl1");
    openRewardUrlJNI(a1, a2, a3, a4, a5);
    engine::debugLog(">>>>>>openRewardUrl2");
}
