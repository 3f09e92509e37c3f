// Ads and analytics, as screens ask for them. Each operation forwards to the
// Java part or, where this platform has nothing to do, does nothing, so that
// screens call every one of them unconditionally.
#pragma once

class JQAD {
public:
    static void loadAD();
    // True shows the banner, false hides it.
    static void showAD(bool show);
    static void removeAD();
    static void moveAdToTop();
    static void moveAdToBottom();
    static void showInterstritial();
    static void showInmobi();
    static void logFlurryEvent(const char* event);
    // Starts a timed event.
    static void logFlurryTimedEvent(const char* event);
    static void endFlurryTimedEvent(const char* event);
    static void cacheInterstritial() {}
    // The sticky banner is not shown on this platform.
    static void showStickee(bool, int) {}
};
