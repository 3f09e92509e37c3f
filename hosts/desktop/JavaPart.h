// The game's Java part on a real JVM: starts the VM with the jar, lets the
// renderer class load the game library, and drives the game through it as a
// phone's Java part would.
#pragma once

#include <jni.h>

#include <string>

namespace desktop {

struct JavaRequest {
    enum class Kind { None, ConfirmExit, Share } kind = Kind::None;
    std::string text;
};

class JavaPart {
public:
    // False with a reason when the VM or the game's classes cannot be had.
    bool start(const std::string& jar, const std::string& libraryDir, bool javaLog, std::string& error);
    void stop();
    // The VM may start on another thread than the one that drives the game:
    // the starting thread leaves it, and the driving one then takes it over.
    void leaveThread();
    void adoptThread();

    void surfaceCreated(int width, int height);
    void drawFrame();
    void stepFrame();
    void pause();
    void resume();
    // View pixels, origin at the upper left.
    void fingerDown(int id, float x, float y);
    void fingerMove(int id, float x, float y);
    void fingerUp(int id, float x, float y);
    void fingerCancel(int id, float x, float y);
    bool keyDown(int keyCode);
    void tilt(float x, float y, float z, long long nanos);

    // What the Java part asks of the window, oldest first.
    JavaRequest nextRequest();

private:
    void call(jmethodID method, ...);
    void fingers(jmethodID method, int id, float x, float y);
    // A Java exception is a fault of the Java part: described, then cleared.
    bool check();

    JavaVM* vm_ = nullptr;
    JNIEnv* env_ = nullptr;
    jclass renderer_ = nullptr;
    jclass requests_ = nullptr;
    jmethodID surfaceCreated_{}, drawFrame_{}, stepFrame_{}, pause_{}, resume_{};
    jmethodID down_{}, up_{}, move_{}, cancel_{}, key_{}, sensor_{}, poll_{};
};

}  // namespace desktop
