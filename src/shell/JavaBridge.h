// The Java bridge: every request to a platform service is one static method of
// the Java class JQJni. One C-linkage wrapper per Java method, named after it
// with the ending JNI; a request whose class or method cannot be found is
// dropped silently, and a wrapper with a result then gives false or "".
#pragma once

#include <jni.h>

#include <string>

namespace shell {

// The VM handed to the library when Java loads it; null until then.
void setJavaVM(JavaVM* vm);
JavaVM* javaVM();

// Copies a Java string into a native one; a null string reads as "".
std::string readJavaString(JNIEnv* env, jstring s);

// The package path of the Java part's classes.
inline constexpr const char* kBridgeClass = "org/littlenursery/game/JQJni";

}  // namespace shell

extern "C" {

// The static method of JQJni of that name and signature, or null. On success the
// class reference it looked up stays for the caller's call.
jmethodID findJavaStaticMethod(const char* name, const char* signature);

void loadADJNI();
void showADJNI(bool show);
void removeADJNI();
void moveAdDownJNI();
void moveAdTopJNI();
void showADInterstritialJNI();
void showInmobiJNI(bool show);
void loadInmobiJNI();
void showMCAdStickeeJNI(bool show, int position);
void loadChartBoostJNI(bool flag);
void showTJJNI();
void showMoreAppJNI();
void logFlurryEventJNI(const char* event);
void logFlurryTimedEventJNI(const char* event);
void endFlurryTimedEventJNI(const char* event);
void showNativeShareUIJNI(const char* text, const char* picturePath);
void shareByEmailWithFileJNI(const char* path);
void saveToAlbumWithFileJNI(const char* path);
// The album folder, "" when Java cannot answer.
std::string getAlbumPathJNI();
void showPickPhotoWindowJNI();
bool canShareJNI();
void setLocalNotificationJNI(int id, const char* title, const char* message, int delaySeconds);
void cancelLocalNotificationJNI(int id);
void showLoadingIndicatorJNI();
void hideLoadingIndicatorJNI();
void showExitConfirmDlgJNI();
void addToScreenJNI();
void openYoyexUrlJNI();
bool shouldShowRewardJNI();
void loadRewardRequestJNI(const char* price);
void cancleRewardRequestJNI();
void openRewardUrlJNI(const char* a1, const char* a2, const char* a3, const char* a4, const char* a5);

}  // extern "C"
