// Local notifications (the daily bonus among them), the album folder, the
// promotion pages and the offer wall, over the Java part.
#pragma once

#include <string>

class KXRewardDownloadView;

class JQSpread {
public:
    // The title is always empty; the delay is cut to whole seconds.
    static void setLocalNotification(const char* message, int id, double delaySeconds, int unused);
    static void cancelLocalNotification(int id);
    // Notifications 1, 2 and 3: `seconds` from now, a day later and two days later.
    static void scheduleBonusNotification(int seconds);
    static void cancelBonusNotification();

    // "" when the Java part cannot answer.
    static std::string getAlbumPath();
    // Home-screen shortcut.
    static void addToScreen();
    // The portal page.
    static void openYoyexUrl();
    static void showMoreApp();
    static void loadChartBoost(bool flag);

    // The offer wall.
    static bool shouldShowReward();
    static void loadRewardRequest(const char* price);
    static void cancleRewardRequest();
    static void openUrl(const char* a1, const char* a2, const char* a3, const char* a4, const char* a5);
    // The offer box (defined with the view it opens, in the kit).
    static void showRewardDownloadViewWithKeyAndName(const char* key, const char* name,
                                                     const char* priceText);
    // One look at the offer wall's answer for the open box.
    static void checkRewardResult(KXRewardDownloadView* view);

    static void saveStartGameFlurryEvent() {}
    static void saveDrawEvent() {}
    static void showRewardDownloadView1() {}
    static void showRewardDownloadView2() {}
    static void showRewardDownloadView3() {}
    static void showRewardDownloadView4() {}
    static void showRewardDownloadView5() {}
    static void showRewardDownloadView6() {}
    static void showRewardDownloadView7() {}
    static void showRewardDownloadView8() {}
};
