// The library's JNI entries: the load and unload entries, which keep the Java
// VM for the bridge, and the natives of the Java renderer, thin wrappers over the entries
// that every host calls.
#include <jni.h>

#include <algorithm>
#include <vector>

#include "app/NativeEntries.h"
#include "shell/JavaBridge.h"

namespace {

// Finger ids and view-pixel positions of one event of several fingers.
struct Fingers {
    // Parallel lists of equal length: index i in each belongs to the same finger.
    std::vector<int> ids;
    std::vector<float> xs, ys;
};

// Copies the Java arrays into vectors of its own, so there is nothing to release afterwards. If
// one of the arrays is null the result has no fingers.
Fingers readFingers(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys) {
    Fingers f;
    if (!ids || !xs || !ys) return f;
    // Takes the shortest length: 3 ids with 3 x and 2 y values give 2 fingers. Asking for a region
    // beyond the end of an array would leave a Java exception pending.
    jsize n = std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys)});
    f.ids.resize(n);
    f.xs.resize(n);
    f.ys.resize(n);
    env->GetIntArrayRegion(ids, 0, n, f.ids.data());
    env->GetFloatArrayRegion(xs, 0, n, f.xs.data());
    env->GetFloatArrayRegion(ys, 0, n, f.ys.data());
    return f;
}

// Hands the fingers of one event to the entry that takes several at once.
void forwardFingers(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys,
                    void (*entry)(const int*, const float*, const float*, int)) {
    // The entry gets pointers into this local object, so they hold only during the call; track()
    // reads them at once and keeps none. An event without fingers is dropped here.
    Fingers f = readFingers(env, ids, xs, ys);
    if (!f.ids.empty()) entry(f.ids.data(), f.xs.data(), f.ys.data(), int(f.ids.size()));
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    shell::setJavaVM(vm);
    // Tells the VM which JNI version the library needs; a version the VM does not support makes
    // the load fail.
    return JNI_VERSION_1_4;
}

// A VM that has since handed the library to another keeps that one.
JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* vm, void*) {
    if (shell::javaVM() == vm) shell::setJavaVM(nullptr);
}

// The VM finds these natives by their exported names, which spell out package, class and method.
// Renaming either side alone breaks the link, and the Java call then throws UnsatisfiedLinkError.
// The call is repeated for a new surface, and surfaceCreated() itself tells a launch from a
// reload.
JNIEXPORT void JNICALL Java_org_littlenursery_engine_NurseryRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                                jint height) {
    nursery::surfaceCreated(width, height);
}

JNIEXPORT void JNICALL Java_org_littlenursery_engine_NurseryRenderer_nativeOnSurfaceLost(JNIEnv*, jclass) {
    nursery::surfaceWillBeLost();
}

JNIEXPORT void JNICALL Java_org_littlenursery_engine_NurseryRenderer_nativeRender(JNIEnv*, jclass) {
    nursery::drawFrame();
}

// Runs the same main loop as nativeRender, but without drawing.
JNIEXPORT void JNICALL Java_org_littlenursery_engine_NurseryRenderer_nativeStep(JNIEnv*, jclass) {
    nursery::stepFrame();
}

// Open touches are cancelled before the game hears that it goes to the background.
JNIEXPORT void JNICALL Java_org_littlenursery_engine_NurseryRenderer_nativeOnPause(JNIEnv*, jclass) {
    nursery::pause();
}

JNIEXPORT void JNICALL Java_org_littlenursery_engine_NurseryRenderer_nativeOnResume(JNIEnv*, jclass) {
    nursery::resume();
}

// A press or release concerns a single finger, so plain values are enough. Android can pack moves
// of several fingers into one event, hence the arrays in the move and cancel natives.
JNIEXPORT void JNICALL Java_org_littlenursery_engine_NurseryRenderer_nativeTouchesBegin(JNIEnv*, jclass,
                                                                                        jint id, jfloat x,
                                                                                        jfloat y) {
    nursery::touchBegan(id, x, y);
}

JNIEXPORT void JNICALL Java_org_littlenursery_engine_NurseryRenderer_nativeTouchesEnd(JNIEnv*, jclass,
                                                                                      jint id, jfloat x,
                                                                                      jfloat y) {
    nursery::touchEnded(id, x, y);
}

JNIEXPORT void JNICALL Java_org_littlenursery_engine_NurseryRenderer_nativeTouchesMove(JNIEnv* env, jclass,
                                                                                       jintArray ids,
                                                                                       jfloatArray xs,
                                                                                       jfloatArray ys) {
    forwardFingers(env, ids, xs, ys, &nursery::touchesMoved);
}

// Each finger listed here is finished, as with a release, but the game gets the Cancelled phase
// instead of Ended.
JNIEXPORT void JNICALL Java_org_littlenursery_engine_NurseryRenderer_nativeTouchesCancel(JNIEnv* env, jclass,
                                                                                         jintArray ids,
                                                                                         jfloatArray xs,
                                                                                         jfloatArray ys) {
    forwardFingers(env, ids, xs, ys, &nursery::touchesCancelled);
}

// True when the game takes the key (back and menu), as the phone's key handling expects.
JNIEXPORT jboolean JNICALL Java_org_littlenursery_engine_NurseryRenderer_nativeKeyDown(JNIEnv*, jclass,
                                                                                       jint keyCode) {
    // Other keys, such as volume, are reported as not taken. For back and menu the answer is true
    // even when keyDown() ignores the key during a scene change, so the caller cannot tell that
    // the press had no effect.
    if (keyCode != nursery::kKeyBack && keyCode != nursery::kKeyMenu) return JNI_FALSE;
    nursery::keyDown(keyCode);
    return JNI_TRUE;
}

JNIEXPORT void JNICALL Java_org_littlenursery_engine_NurseryRenderer_nativeOnAccelerometer(JNIEnv*, jclass,
                                                                                           jfloat x, jfloat y,
                                                                                           jfloat z,
                                                                                           jlong nanos) {
    // The sensor's nanoseconds become seconds: 1500000000 turns into 1.5.
    nursery::acceleration(x, y, z, double(nanos) / 1e9);
}

}  // extern "C"
