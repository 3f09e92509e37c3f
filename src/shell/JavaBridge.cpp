// The Java bridge: method lookup on JQJni and one wrapper per Java method.
//
// A failed lookup or a Java method that throws leaves an exception pending, and
// almost every JNI call made after that is undefined; so every step below
// checks and clears it, and the request is simply dropped.
#include "shell/JavaBridge.h"

#include <vector>

#include "engine/platform/Log.h"

namespace {

// Turns native requests into calls of static Java methods. A wrapper names the method and its
// signature, the lookup leaves the environment and class reference in the two globals below, and
// callFound converts the arguments, makes the call and drops the class reference. Lookup and call
// must therefore follow each other directly on one thread: the next lookup overwrites both
// globals, and a JNIEnv is valid only on its own thread. Until setJavaVM has stored the VM, every
// lookup gives null and its request is dropped.
JavaVM* gVm = nullptr;
// Rewritten by every lookup, read by the wrapper that made it.
JNIEnv* gEnv = nullptr;
// A local reference, non-null only between a successful lookup and the end of the call that uses
// it. callFound deletes it.
jclass gClass = nullptr;

// True when an exception was pending, which means the result of the JNI call just before it must
// not be used.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

enum class Returns { Void, Boolean, Object };

// The overloads choose the jvalue member by the C++ type of the argument. All three take the same
// parameters, used or not, so that one pack expansion can call any of them.
jvalue toJava(JNIEnv*, bool b, std::vector<jstring>&) {
    jvalue v{};
    v.z = b ? JNI_TRUE : JNI_FALSE;
    return v;
}

jvalue toJava(JNIEnv*, int i, std::vector<jstring>&) {
    jvalue v{};
    v.i = i;
    return v;
}

// Null text is sent as an empty Java string. A string that could not be made is still recorded, as
// null, so that callFound notices it and skips the call.
jvalue toJava(JNIEnv* env, const char* text, std::vector<jstring>& made) {
    jvalue v{};
    jstring s = env->NewStringUTF(text ? text : "");
    if (clearException(env)) s = nullptr;
    made.push_back(s);
    v.l = s;
    return v;
}

// Calls the method found by the last lookup with the arguments in order, then
// releases the strings made for it and the class reference. An object result is
// a local reference that the caller releases.
template <class... A>
jvalue callFound(Returns kind, jmethodID method, A... args) {
    // All zero, which callers read as false or as a null object when the method is missing, a
    // string fails or Java throws.
    jvalue result{};
    if (!method) return result;
    JNIEnv* env = gEnv;
    jclass cls = gClass;
    std::vector<jstring> made;
    // A braced list is evaluated left to right, so the strings are made in argument order. The
    // extra element keeps the array from having size zero when there are no arguments. For one
    // true argument, values[0].z is JNI_TRUE and values[1] stays zero.
    jvalue values[sizeof...(A) + 1] = {toJava(env, args, made)...};
    bool ready = true;
    // One failed string is enough to skip the call, but the strings that were made are still
    // released below.
    for (jstring s : made) ready = ready && s != nullptr;
    if (ready) {
        switch (kind) {
            case Returns::Void:
                env->CallStaticVoidMethodA(cls, method, values);
                break;
            case Returns::Boolean:
                result.z = env->CallStaticBooleanMethodA(cls, method, values);
                break;
            case Returns::Object:
                result.l = env->CallStaticObjectMethodA(cls, method, values);
                break;
        }
        // After an exception the returned value means nothing, so it goes back to zero.
        if (clearException(env)) result = jvalue{};
    }
    // Local references otherwise last until control returns to Java, and a long-running native
    // loop could fill the reference table.
    for (jstring s : made)
        if (s) env->DeleteLocalRef(s);
    env->DeleteLocalRef(cls);
    gClass = nullptr;
    return result;
}

// The compiler does not check the arguments against the signature. Their number, order and types
// must match it by hand: "(ZI)V" needs a bool and then an int, because an int in the first place
// would fill the wrong jvalue member.
template <class... A>
void callVoid(const char* name, const char* signature, A... args) {
    callFound(Returns::Void, findJavaStaticMethod(name, signature), args...);
}

// A dropped call leaves z at zero, so it reads as false.
bool callBoolean(const char* name, const char* signature) {
    return callFound(Returns::Boolean, findJavaStaticMethod(name, signature)).z != JNI_FALSE;
}

}  // namespace

namespace shell {

void setJavaVM(JavaVM* vm) { gVm = vm; }
JavaVM* javaVM() { return gVm; }

// Usable with any environment, since it touches no global. The characters belong to the VM, so
// they are copied before being released. A failed read gives the same "" as a null string.
std::string readJavaString(JNIEnv* env, jstring s) {
    if (!s) return "";
    const char* chars = env->GetStringUTFChars(s, nullptr);
    if (clearException(env) || !chars) return "";
    std::string copy(chars);
    env->ReleaseStringUTFChars(s, chars);
    return copy;
}

}  // namespace shell

extern "C" {

// After a non-null result the caller must go on to callFound, which uses up the class reference
// kept here. Every failure returns with gClass null and nothing left to release.
jmethodID findJavaStaticMethod(const char* name, const char* signature) {
    gClass = nullptr;
    if (!gVm) return nullptr;
    JNIEnv* env = nullptr;
    // GetEnv succeeds only on a thread already attached to the VM; on any other the request ends
    // here.
    if (gVm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) return nullptr;
    if (gVm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) < 0) return nullptr;
    gEnv = env;
    if (!env) return nullptr;
    jclass cls = env->FindClass(shell::kBridgeClass);
    // FindClass reports a missing class by throwing, and that exception has to be cleared before
    // any further lookup.
    if (clearException(env) || !cls) {
        if (cls) env->DeleteLocalRef(cls);
        return nullptr;
    }
    jmethodID method = env->GetStaticMethodID(cls, name, signature);
    if (clearException(env) || !method) {
        env->DeleteLocalRef(cls);
        return nullptr;
    }
    // Stored only once the method is found too, so a set gClass always belongs to a usable method.
    gClass = cls;
    return method;
}

void loadADJNI() { callVoid("loadAD", "()V"); }
void showADJNI(bool show) { callVoid("showAD", "(Z)V", show); }
void removeADJNI() { callVoid("removeAD", "()V"); }
void moveAdDownJNI() { callVoid("moveAdDown", "()V"); }
void moveAdTopJNI() { callVoid("moveAdTop", "()V"); }
void showADInterstritialJNI() { callVoid("showADInterstritial", "()V"); }
void showInmobiJNI(bool show) { callVoid("showInmobi", "(Z)V", show); }
void loadInmobiJNI() { callVoid("loadInmobi", "()V"); }
void showMCAdStickeeJNI(bool show, int position) { callVoid("showMCAdStickee", "(ZI)V", show, position); }
void loadChartBoostJNI(bool flag) { callVoid("loadChartBoost", "(Z)V", flag); }
void showTJJNI() { callVoid("showTJ", "()V"); }
void showMoreAppJNI() { callVoid("showMoreApp", "()V"); }
void logFlurryEventJNI(const char* event) { callVoid("logFlurryEvent", "(Ljava/lang/String;)V", event); }
void logFlurryTimedEventJNI(const char* event) {
    callVoid("logFlurryTimedEvent", "(Ljava/lang/String;)V", event);
}
void endFlurryTimedEventJNI(const char* event) {
    callVoid("endFlurryTimedEvent", "(Ljava/lang/String;)V", event);
}
void showNativeShareUIJNI(const char* text, const char* picturePath) {
    callVoid("showNativeShareUI", "(Ljava/lang/String;Ljava/lang/String;)V", text, picturePath);
}
void shareByEmailWithFileJNI(const char* path) {
    callVoid("shareByEmailWithFile", "(Ljava/lang/String;)V", path);
}
void saveToAlbumWithFileJNI(const char* path) {
    callVoid("saveToAlbumWithFile", "(Ljava/lang/String;)V", path);
}

// callFound releases the class and the argument strings but not an object result, so the path is
// copied and its reference deleted here. gEnv still holds the environment of that lookup.
std::string getAlbumPathJNI() {
    jobject path = callFound(Returns::Object, findJavaStaticMethod("getAlbumPath", "()Ljava/lang/String;")).l;
    if (!path) return "";
    std::string copy = shell::readJavaString(gEnv, static_cast<jstring>(path));
    gEnv->DeleteLocalRef(path);
    return copy;
}

void showPickPhotoWindowJNI() { callVoid("showPickPhotoWindow", "()V"); }
bool canShareJNI() { return callBoolean("canShare", "()Z"); }
// The argument order follows the Java signature: int, two strings, int.
void setLocalNotificationJNI(int id, const char* title, const char* message, int delaySeconds) {
    callVoid("setLocalNotification", "(ILjava/lang/String;Ljava/lang/String;I)V", id, title, message,
             delaySeconds);
}
void cancelLocalNotificationJNI(int id) { callVoid("cancelLocalNotification", "(I)V", id); }
void showLoadingIndicatorJNI() { callVoid("showLoadingIndicator", "()V"); }
void hideLoadingIndicatorJNI() { callVoid("hideLoadingIndicator", "()V"); }
void showExitConfirmDlgJNI() { callVoid("showExitConfirmDlg", "()V"); }
void addToScreenJNI() { callVoid("addToScreen", "()V"); }
void openYoyexUrlJNI() { callVoid("openYoyexUrl", "()V"); }
bool shouldShowRewardJNI() { return callBoolean("shouldShowReward", "()Z"); }
void loadRewardRequestJNI(const char* price) {
    callVoid("loadRewardRequest", "(Ljava/lang/String;)V", price);
}
void cancleRewardRequestJNI() { callVoid("cancleRewardRequest", "()V"); }

// Same steps as callVoid, written out so that a log line falls between the lookup and the call.
void openRewardUrlJNI(const char* a1, const char* a2, const char* a3, const char* a4, const char* a5) {
    engine::debugLog(">>>>>>openRewardUrl3");
    jmethodID method = findJavaStaticMethod(
        "openRewardUrl",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    engine::debugLog(">>>>>>openRewardUrl4");
    callFound(Returns::Void, method, a1, a2, a3, a4, a5);
}

}  // extern "C"
