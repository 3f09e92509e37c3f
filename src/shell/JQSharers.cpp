// Sharing and the album over the Java bridge.
#include "shell/JQSharers.h"

#include "shell/JavaBridge.h"

// Hands each request straight to the Java bridge, whose wrappers copy the texts into Java strings
// during the call. No result comes back, so a dropped request looks like a successful one.
void JQSharers::showNativeShareUI(const char* text, const char* picturePath) {
    showNativeShareUIJNI(text, picturePath);
}
void JQSharers::shareByEmailWithFile(const char* path) { shareByEmailWithFileJNI(path); }
void JQSharers::saveToAlbumWithFile(const char* path) { saveToAlbumWithFileJNI(path); }
void JQSharers::showPickPhotoWindow() { showPickPhotoWindowJNI(); }
void JQSharers::showLoadingIndicator() { showLoadingIndicatorJNI(); }
void JQSharers::hideLoadingIndicator() { hideLoadingIndicatorJNI(); }
