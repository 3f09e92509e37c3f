// Sharing, e-mail and the photo album, over the Java part. The services this
// platform lacks are empty operations.
#pragma once

#include <cstddef>

class JQSharers {
public:
    static void showNativeShareUI(const char* text, const char* picturePath);
    static void shareByEmailWithFile(const char* path);
    static void saveToAlbumWithFile(const char* path);
    static void showPickPhotoWindow();
    static void showLoadingIndicator();
    static void hideLoadingIndicator();
    static bool isSupportNativeShare() { return true; }
    // The album saver's answer; nothing waits for it.
    static void pictureDidSave(int) {}
    static void showActivity(const char*) {}
    static void hideActivity() {}
    static void shareToTwitterWithFile(const char*) {}
    static void shareToFaceBookWithFile(const char*) {}
    static void photoIsPickedWithPath(const char*) {}
    static void photoIsPickedWithData(const void*, std::size_t) {}
};
