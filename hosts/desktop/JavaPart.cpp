// Starting the JVM and calling the Java part.
#include "JavaPart.h"

#include <cstdarg>
#include <vector>

namespace desktop {

// Starts a Java VM inside this process, looks up two game classes and their static methods, and
// turns C++ calls into JNI calls on them. start() fills the VM pointer, the class references and
// the method ids that the rest relies on, so it must have succeeded before the game is driven.
// Frames and input go out through call() or keyDown(); requests come back one at a time through
// nextRequest(). env_ is good for one thread, so leaveThread() and adoptThread() hand the work
// from the starting thread to the driving one.
bool JavaPart::start(const std::string& jar, const std::string& libraryDir, bool javaLog,
                     std::string& error) {
    std::vector<std::string> texts = {"-Djava.class.path=" + jar, "-Djava.library.path=" + libraryDir,
                                      "-XX:+UseSerialGC", "-Xmx16m",
                                      // Signals stay with the window: closing by a signal is a normal close.
                                      "-Xrs"};
    if (javaLog) texts.push_back("-Dnursery.javaLog=true");
    // The options point into the strings of texts, so texts must be complete here and must not
    // change or go away before the VM has been created.
    std::vector<JavaVMOption> options(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) options[i].optionString = texts[i].data();
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = jint(options.size());
    args.options = options.data();
    // An option the VM does not know makes the creation fail instead of being skipped.
    args.ignoreUnrecognized = JNI_FALSE;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm_, &env, &args) != JNI_OK) {
        error = "cannot start the Java VM";
        vm_ = nullptr;
        return false;
    }
    env_ = static_cast<JNIEnv*>(env);

    // FindClass gives a local reference, which ends with this thread's attachment; the global one
    // outlives leaveThread() and serves the adopting thread too.
    auto global = [&](const char* name) -> jclass {
        jclass local = env_->FindClass(name);
        if (check() || !local) return nullptr;
        auto g = static_cast<jclass>(env_->NewGlobalRef(local));
        env_->DeleteLocalRef(local);
        return g;
    };
    // Loading the renderer class loads the game library.
    renderer_ = global("org/littlenursery/engine/NurseryRenderer");
    requests_ = global("org/littlenursery/game/HostRequests");
    if (!renderer_ || !requests_) {
        error = "the game's Java part (" + jar + ") cannot be loaded, or the game library with it";
        return false;
    }
    struct Method {
        jmethodID* id;
        jclass cls;
        const char* name;
        const char* signature;
    };
    // The signatures must match the Java methods exactly: "(IFF)V" takes an int and two floats and
    // returns nothing, "([I[F[F)V" takes an int array and two float arrays.
    const Method methods[] = {
        {&surfaceCreated_, renderer_, "onSurfaceCreated", "(II)V"},
        {&drawFrame_, renderer_, "onDrawFrame", "()V"},
        {&stepFrame_, renderer_, "onStepFrame", "()V"},
        {&pause_, renderer_, "onPause", "()V"},
        {&resume_, renderer_, "onResume", "()V"},
        {&down_, renderer_, "handleActionDown", "(IFF)V"},
        {&up_, renderer_, "handleActionUp", "(IFF)V"},
        {&move_, renderer_, "handleActionMove", "([I[F[F)V"},
        {&cancel_, renderer_, "handleActionCancel", "([I[F[F)V"},
        {&key_, renderer_, "handleKeyDown", "(I)Z"},
        {&sensor_, renderer_, "onSensorChanged", "(FFFJ)V"},
        {&poll_, requests_, "poll", "()[Ljava/lang/String;"},
    };
    // A method id stays valid while its class is loaded, which the global references ensure.
    for (const Method& m : methods) {
        *m.id = env_->GetStaticMethodID(m.cls, m.name, m.signature);
        if (check() || !*m.id) {
            error = std::string("the game's Java part has no ") + m.name;
            return false;
        }
    }
    return true;
}

// The references go first because they need a live VM, and env_ must belong to the calling thread.
// With no VM this does nothing.
void JavaPart::stop() {
    if (!vm_) return;
    if (renderer_) env_->DeleteGlobalRef(renderer_);
    if (requests_) env_->DeleteGlobalRef(requests_);
    vm_->DestroyJavaVM();
    vm_ = nullptr;
}

void JavaPart::leaveThread() {
    if (vm_) vm_->DetachCurrentThread();
    env_ = nullptr;
}

// When attaching fails env_ keeps its value, which is null after leaveThread().
void JavaPart::adoptThread() {
    void* env = nullptr;
    if (vm_ && vm_->AttachCurrentThread(&env, nullptr) == JNI_OK) env_ = static_cast<JNIEnv*>(env);
}

// Returns true when an exception was pending. Clearing it matters because most JNI calls are not
// allowed while one is.
bool JavaPart::check() {
    if (!env_->ExceptionCheck()) return false;
    env_->ExceptionDescribe();
    env_->ExceptionClear();
    return true;
}

// The compiler cannot check the arguments against the Java signature: callers must pass them in
// the order and with the types it names. A float travels as a double, which is how JNI reads an F
// argument from a variable list.
void JavaPart::call(jmethodID method, ...) {
    va_list args;
    va_start(args, method);
    env_->CallStaticVoidMethodV(renderer_, method, args);
    va_end(args);
    check();
}

void JavaPart::surfaceCreated(int width, int height) { call(surfaceCreated_, jint(width), jint(height)); }
void JavaPart::drawFrame() { call(drawFrame_); }
void JavaPart::stepFrame() { call(stepFrame_); }
void JavaPart::pause() { call(pause_); }
void JavaPart::resume() { call(resume_); }
void JavaPart::fingerDown(int id, float x, float y) { call(down_, jint(id), jdouble(x), jdouble(y)); }
void JavaPart::fingerUp(int id, float x, float y) { call(up_, jint(id), jdouble(x), jdouble(y)); }
void JavaPart::fingerMove(int id, float x, float y) { fingers(move_, id, x, y); }
void JavaPart::fingerCancel(int id, float x, float y) { fingers(cancel_, id, x, y); }

// The move and cancel methods take arrays, so one finger is sent as three arrays of length one.
void JavaPart::fingers(jmethodID method, int id, float x, float y) {
    jintArray ids = env_->NewIntArray(1);
    jfloatArray xs = env_->NewFloatArray(1);
    jfloatArray ys = env_->NewFloatArray(1);
    if (!check() && ids && xs && ys) {
        jint i = id;
        env_->SetIntArrayRegion(ids, 0, 1, &i);
        env_->SetFloatArrayRegion(xs, 0, 1, &x);
        env_->SetFloatArrayRegion(ys, 0, 1, &y);
        call(method, ids, xs, ys);
    }
    // These calls do not come from a Java method whose return would drop the local references, so
    // without this they would pile up with every move.
    for (jobject o : {jobject(ids), jobject(xs), jobject(ys)})
        if (o) env_->DeleteLocalRef(o);
}

// A key whose handler threw counts as not taken.
bool JavaPart::keyDown(int keyCode) {
    jboolean taken = env_->CallStaticBooleanMethod(renderer_, key_, jint(keyCode));
    return !check() && taken;
}

void JavaPart::tilt(float x, float y, float z, long long nanos) {
    call(sensor_, jdouble(x), jdouble(y), jdouble(z), jlong(nanos));
}

// poll gives a pair of strings, kind then text, or null when there is nothing to hand over; null
// and an exception both come out as Kind::None.
JavaRequest JavaPart::nextRequest() {
    JavaRequest request;
    auto pair = static_cast<jobjectArray>(env_->CallStaticObjectMethod(requests_, poll_));
    if (check() || !pair) return request;
    auto kind = static_cast<jstring>(env_->GetObjectArrayElement(pair, 0));
    auto text = static_cast<jstring>(env_->GetObjectArrayElement(pair, 1));
    // A null string reads as empty. The characters are copied before they are released.
    auto read = [&](jstring s) {
        std::string out;
        if (const char* c = s ? env_->GetStringUTFChars(s, nullptr) : nullptr) {
            out = c;
            env_->ReleaseStringUTFChars(s, c);
        }
        return out;
    };
    std::string k = read(kind);
    request.text = read(text);
    request.kind = k == "confirm-exit" ? JavaRequest::Kind::ConfirmExit
                   : k == "share"      ? JavaRequest::Kind::Share
                                       : JavaRequest::Kind::None;
    for (jobject o : {jobject(kind), jobject(text), jobject(pair)})
        if (o) env_->DeleteLocalRef(o);
    check();
    return request;
}

}  // namespace desktop
