// A recording stand-in for the game's Java part, for tests and nursery-drive: a
// JavaVM and a JNIEnv of our own over jni.h's function tables. It knows the
// bridge class and a table of its static methods, records every call with its
// arguments, answers the album path and the two yes/no questions, and can act
// out the faults of a real Java part: no bridge class, a missing method, a
// method that throws. It also counts JNI misuse (any call but the exception
// and release ones while an exception is pending) and the local references
// and string characters not given back.
#pragma once

#include <jni.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace offscreen {

using JavaValue = std::variant<bool, int, double, std::string>;

struct JavaCall {
    std::string method;
    std::string signature;
    std::vector<JavaValue> args;
};

using JavaMethod = std::pair<std::string, std::string>;  // name, signature

class FakeJava {
public:
    FakeJava();
    ~FakeJava();
    FakeJava(const FakeJava&) = delete;
    FakeJava& operator=(const FakeJava&) = delete;

    JavaVM* vm();
    JNIEnv* env();
    // Hands the VM to the library, as loading it from Java does; the destructor
    // takes it back, so that later requests find no Java part.
    void install();

    // Every static method of the bridge class, as the game's Java part declares it.
    static const std::vector<JavaMethod>& bridgeMethods();
    void setMethods(std::vector<JavaMethod> methods);
    void removeMethod(const std::string& name);
    void setClassPresent(bool present);
    // A calling thread that the VM does not know.
    void setEnvAvailable(bool available);
    // The method is recorded, then throws.
    void setThrows(const std::string& method, bool throws = true);
    void setBooleanAnswer(const std::string& method, bool answer);
    void setAlbumPath(std::string path);

    std::vector<JavaCall> calls() const;
    std::vector<JavaCall> takeCalls();
    // Told of each call as it is made.
    void setListener(std::function<void(const JavaCall&)> listener);

    int liveLocalRefs() const;
    int openStringChars() const;
    bool exceptionPending() const;
    // JNI calls that real JNI leaves undefined: made with an exception pending,
    // or on a reference that is not live.
    int jniFaults() const;

    // A local reference to a new Java string, for tests that play the Java side.
    jstring newString(const char* text);

    struct State;

private:
    std::unique_ptr<State> state_;
    bool installed_ = false;
};

}  // namespace offscreen
