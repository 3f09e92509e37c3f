// Ads and analytics over the Java bridge.
#include "shell/JQAD.h"

#include "shell/JavaBridge.h"

// Passes each call straight to its wrapper in the Java bridge and gives nothing back, so a screen
// cannot tell whether the request reached Java. No state is kept here.
void JQAD::loadAD() { loadADJNI(); }
void JQAD::showAD(bool show) { showADJNI(show); }
void JQAD::removeAD() { removeADJNI(); }
void JQAD::moveAdToTop() { moveAdTopJNI(); }
void JQAD::moveAdToBottom() { moveAdDownJNI(); }
void JQAD::showInterstritial() { showADInterstritialJNI(); }
// The Java method takes a show flag, fixed to true here.
void JQAD::showInmobi() { showInmobiJNI(true); }
void JQAD::logFlurryEvent(const char* event) { logFlurryEventJNI(event); }
void JQAD::logFlurryTimedEvent(const char* event) { logFlurryTimedEventJNI(event); }
void JQAD::endFlurryTimedEvent(const char* event) { endFlurryTimedEventJNI(event); }
