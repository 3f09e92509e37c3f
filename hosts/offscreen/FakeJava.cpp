// The recording Java part: function tables, handles and the call log.
#include "FakeJava.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <set>

namespace offscreen {

namespace {

// FindClass takes class names with slashes, and findClass compares the whole name, so the bridge
// must ask for exactly this text.
constexpr const char* kClassName = "org/littlenursery/game/JQJni";
// invoke compares a method's return type with this to decide whether the call hands back a string.
constexpr const char* kString = "Ljava/lang/String;";

// What a reference stands for. The kind lets find() turn down a live reference of the wrong sort,
// such as a string passed where a class is wanted. The text is filled for strings and left empty
// for the other two kinds.
struct Handle {
    enum class Kind { Class, String, Throwable } kind;
    std::string text;
};

// The JNIEnv_ must stay the first member: State::of casts the JNIEnv* that a JNI function receives
// back to the box around it, which holds only while both have the same address.
struct EnvBox {
    JNIEnv_ env;
    FakeJava::State* state;
};

// Laid out as EnvBox is, and for the same reason: the JavaVM* must also be the address of the box.
struct VmBox {
    JavaVM_ vm;
    FakeJava::State* state;
};

// The kinds of a method's parameters: one letter each, 'L' for any object.
std::vector<char> parameterKinds(const std::string& signature) {
    std::vector<char> kinds;
    // Starts at 1 to pass the opening parenthesis and stops at the closing one, so the return type
    // is not read. "(ILjava/lang/String;Ljava/lang/String;I)V" gives I, L, L, I.
    for (std::size_t i = 1; i < signature.size() && signature[i] != ')'; ++i) {
        char c = signature[i];
        if (c == '[') {
            while (signature[i] == '[') ++i;
            // An array is one object however many dimensions it has. For "[I" the index rests on
            // the I, which the loop's own step then passes, so the element type is not taken for
            // another parameter.
            if (signature[i] == 'L') i = signature.find(';', i);
            kinds.push_back('L');
        } else if (c == 'L') {
            // Goes to the semicolon, or the letters of the class name would be read as parameters
            // of their own.
            i = signature.find(';', i);
            kinds.push_back('L');
        } else {
            kinds.push_back(c);
        }
    }
    return kinds;
}

// Whatever is called through a slot that this fake does not fill.
void unexpectedCall() {
    std::fprintf(stderr, "FakeJava: a JNI function it does not offer was called\n");
    std::abort();
}

}  // namespace

struct FakeJava::State {
    // Recursive because the listener runs with the lock held and may call back into FakeJava, for
    // instance to read calls(), on the same thread.
    mutable std::recursive_mutex mutex;
    JNINativeInterface_ envTable;
    JNIInvokeInterface_ vmTable;
    EnvBox envBox;
    VmBox vmBox;

    // Each fake starts with its own copy, so changing the table in one leaves the others alone. A
    // jmethodID is a position in this vector plus one.
    std::vector<JavaMethod> methods = FakeJava::bridgeMethods();
    bool classPresent = true;
    bool envAvailable = true;
    // Held by name alone, so methods that share a name and differ in signature throw together.
    std::set<std::string> throwing;
    std::map<std::string, bool> answers;
    std::string albumPath;

    // Owns each live reference, keyed by the handle's own address. An entry goes when
    // DeleteLocalRef is called, so the size is the number of references not given back.
    std::map<jobject, std::unique_ptr<Handle>> handles;
    // The character copies handed out by GetStringUTFChars and not yet released. The destructor
    // frees what remains.
    std::set<char*> chars;
    // One flag for the whole fake, shared by all threads since they are given the same JNIEnv.
    // What was thrown is not kept.
    bool pending = false;
    int misuse = 0;
    std::vector<JavaCall> calls;
    std::function<void(const JavaCall&)> listener;

    static State& of(JNIEnv* env) { return *reinterpret_cast<EnvBox*>(env)->state; }
    static State& of(JavaVM* vm) { return *reinterpret_cast<VmBox*>(vm)->state; }

    // False, and counted, when a call comes with an exception pending.
    bool usable() {
        if (!pending) return true;
        ++misuse;
        return false;
    }

    jobject make(Handle::Kind kind, std::string text = {}) {
        auto h = std::make_unique<Handle>(Handle{kind, std::move(text)});
        // Taken before the move below, which empties h. Moving the pointer into the map leaves the
        // handle at the same address, so the reference stays good until it is erased.
        jobject ref = reinterpret_cast<jobject>(h.get());
        handles[ref] = std::move(h);
        return ref;
    }

    // Looks the reference up as a key and does not read through it, so a deleted or made-up
    // reference gives null instead of a bad read.
    Handle* find(jobject ref, Handle::Kind kind) {
        auto it = handles.find(ref);
        return it != handles.end() && it->second->kind == kind ? it->second.get() : nullptr;
    }

    void throwNow() { pending = true; }

    // One static call; `args` holds the parameters in the method's order.
    jvalue invoke(jclass cls, jmethodID id, const std::vector<jvalue>& args) {
        // Zeroed, so each early return gives the caller false or null.
        jvalue result{};
        if (!usable()) return result;
        std::size_t index = reinterpret_cast<std::uintptr_t>(id);
        // Valid ids run from 1 to the size of the table. Zero is the null id that a failed
        // GetStaticMethodID returns.
        if (!find(cls, Handle::Kind::Class) || index == 0 || index > methods.size()) {
            ++misuse;
            return result;
        }
        const JavaMethod& method = methods[index - 1];
        JavaCall call{method.first, method.second, {}};
        std::vector<char> kinds = parameterKinds(method.second);
        for (std::size_t i = 0; i < kinds.size() && i < args.size(); ++i) {
            const jvalue& v = args[i];
            switch (kinds[i]) {
                case 'Z':
                    call.args.emplace_back(v.z != JNI_FALSE);
                    break;
                case 'F':
                    call.args.emplace_back(double(v.f));
                    break;
                case 'D':
                    call.args.emplace_back(v.d);
                    break;
                case 'J':
                    // JavaValue has no 64-bit integer, so a long is recorded as a double, which is
                    // exact up to 2 to the power 53.
                    call.args.emplace_back(double(v.j));
                    break;
                case 'L': {
                    Handle* s = find(v.l, Handle::Kind::String);
                    // A null string is allowed and recorded as empty text. A reference that is not
                    // a live string is counted as misuse, but the call still goes on and is
                    // recorded.
                    if (v.l && !s) ++misuse;
                    call.args.emplace_back(s ? s->text : std::string());
                    break;
                }
                default:
                    call.args.emplace_back(int(v.i));
                    break;
            }
        }
        // Recorded before the listener and before any throw, so a throwing method still shows in
        // the log. The listener gets the local copy, which stays good even if it empties the log
        // with takeCalls().
        calls.push_back(call);
        if (listener) listener(call);
        if (throwing.count(method.first)) {
            throwNow();
            return result;
        }
        // The type after the closing parenthesis: "()Z" gives "Z". Only booleans and strings get
        // an answer; for other types the zeroed result stands.
        std::string returns = method.second.substr(method.second.find(')') + 1);
        if (returns == "Z") {
            auto it = answers.find(method.first);
            // A method with no answer set says false.
            result.z = it != answers.end() && it->second ? JNI_TRUE : JNI_FALSE;
        } else if (returns == kString) {
            // Any method that returns a string gets the album path, in a new local reference that
            // the caller must delete.
            result.l = make(Handle::Kind::String, albumPath);
        }
        return result;
    }

    std::vector<jvalue> read(jmethodID id, va_list list) {
        std::vector<jvalue> args;
        std::size_t index = reinterpret_cast<std::uintptr_t>(id);
        // Without a known method there is no telling what the list holds, so nothing is taken from
        // it. invoke then counts the bad id.
        if (index == 0 || index > methods.size()) return args;
        for (char kind : parameterKinds(methods[index - 1].second)) {
            jvalue v{};
            switch (kind) {
                case 'J':
                    v.j = va_arg(list, jlong);
                    break;
                case 'F':
                    // C promotes a float passed through "..." to double, and a jboolean to int.
                    // Asking va_arg for the unpromoted type would be undefined, so each is read in
                    // its wide form and narrowed.
                    v.f = float(va_arg(list, double));
                    break;
                case 'D':
                    v.d = va_arg(list, double);
                    break;
                case 'L':
                    v.l = va_arg(list, jobject);
                    break;
                case 'Z':
                    v.z = jboolean(va_arg(list, int));
                    break;
                default:
                    v.i = va_arg(list, int);
                    break;
            }
            args.push_back(v);
        }
        return args;
    }

    // The array form holds jvalues already, so only the count is needed from the signature:
    // "(ZI)V" copies two. The caller's array must have at least that many.
    std::vector<jvalue> read(jmethodID id, const jvalue* values) {
        std::size_t index = reinterpret_cast<std::uintptr_t>(id);
        if (index == 0 || index > methods.size()) return {};
        std::size_t n = parameterKinds(methods[index - 1].second).size();
        return std::vector<jvalue>(values, values + n);
    }
};

namespace {

using State = FakeJava::State;

// The version asked for is ignored. JNI_EDETACHED is what a real VM gives a thread that is not
// attached, which setEnvAvailable(false) acts out.
jint getEnv(JavaVM* vm, void** penv, jint) {
    State& s = State::of(vm);
    std::lock_guard lock(s.mutex);
    if (!s.envAvailable) {
        *penv = nullptr;
        return JNI_EDETACHED;
    }
    *penv = &s.envBox.env;
    return JNI_OK;
}

// Succeeds whatever envAvailable says and leaves that flag alone, so a later GetEnv still reports
// the thread as detached.
jint attach(JavaVM* vm, void** penv, void*) {
    State& s = State::of(vm);
    *penv = &s.envBox.env;
    return JNI_OK;
}

jint vmOk(JavaVM*) { return JNI_OK; }

// An unknown name, or the bridge class when it is set as absent, leaves an exception pending as
// well as returning null. The caller must clear it before its next ordinary JNI call, or that call
// counts as misuse.
jclass findClass(JNIEnv* env, const char* name) {
    State& s = State::of(env);
    std::lock_guard lock(s.mutex);
    if (!s.usable()) return nullptr;
    if (s.classPresent && std::strcmp(name, kClassName) == 0)
        return static_cast<jclass>(s.make(Handle::Kind::Class));
    s.throwNow();
    return nullptr;
}

// Name and signature must both match, as in real JNI. The id is the index plus one, so the first
// method gets 1 and null is left to mean failure.
jmethodID getStaticMethodID(JNIEnv* env, jclass cls, const char* name, const char* signature) {
    State& s = State::of(env);
    std::lock_guard lock(s.mutex);
    if (!s.usable()) return nullptr;
    if (!s.find(cls, Handle::Kind::Class)) {
        ++s.misuse;
        return nullptr;
    }
    for (std::size_t i = 0; i < s.methods.size(); ++i)
        if (s.methods[i].first == name && s.methods[i].second == signature)
            return reinterpret_cast<jmethodID>(i + 1);
    s.throwNow();
    return nullptr;
}

// Args is a va_list or a jvalue array, and its type picks the matching State::read. The lock is
// taken before reading, since read and invoke both go by the method table and must see the same
// one.
template <class Args>
jvalue callStatic(JNIEnv* env, jclass cls, jmethodID id, Args args) {
    State& s = State::of(env);
    std::lock_guard lock(s.mutex);
    return s.invoke(cls, id, s.read(id, args));
}

void callVoidV(JNIEnv* env, jclass cls, jmethodID id, va_list args) { callStatic(env, cls, id, args); }
void callVoidA(JNIEnv* env, jclass cls, jmethodID id, const jvalue* args) { callStatic(env, cls, id, args); }
// The real work is in callStatic. The list may be closed only after it returns, because the
// arguments are read from it there.
void callVoid(JNIEnv* env, jclass cls, jmethodID id, ...) {
    va_list args;
    va_start(args, id);
    callStatic(env, cls, id, args);
    va_end(args);
}
// The variadic, va_list and array forms of a static call that gives a result:
// Field is the part of the call's value that the form returns.
template <typename R, R jvalue::*Field>
struct Calls {
    static R v(JNIEnv* env, jclass cls, jmethodID id, va_list args) {
        return callStatic(env, cls, id, args).*Field;
    }
    static R a(JNIEnv* env, jclass cls, jmethodID id, const jvalue* args) {
        return callStatic(env, cls, id, args).*Field;
    }
    static R dots(JNIEnv* env, jclass cls, jmethodID id, ...) {
        va_list args;
        va_start(args, id);
        // Kept in a local so that va_end runs before the return.
        R r = callStatic(env, cls, id, args).*Field;
        va_end(args);
        return r;
    }
};
using BooleanCalls = Calls<jboolean, &jvalue::z>;
using ObjectCalls = Calls<jobject, &jvalue::l>;

// The text is copied into the handle, so the caller's buffer may go at once. The new reference
// counts as live until deleted.
jstring newStringUTF(JNIEnv* env, const char* text) {
    State& s = State::of(env);
    std::lock_guard lock(s.mutex);
    if (!s.usable()) return nullptr;
    if (!text) {
        ++s.misuse;
        return nullptr;
    }
    return static_cast<jstring>(s.make(Handle::Kind::String, text));
}

const char* getStringUTFChars(JNIEnv* env, jstring str, jboolean* isCopy) {
    State& s = State::of(env);
    std::lock_guard lock(s.mutex);
    if (!s.usable()) return nullptr;
    Handle* h = s.find(str, Handle::Kind::String);
    if (!h) {
        ++s.misuse;
        return nullptr;
    }
    if (isCopy) *isCopy = JNI_TRUE;
    // A separate allocation for each call, so the characters outlive the string's reference and
    // each pointer can be checked off on its own when released.
    char* copy = strdup(h->text.c_str());
    s.chars.insert(copy);
    return copy;
}

// Works with an exception pending, as JNI allows for release calls. The string argument is not
// looked at; only the pointer is checked, so a second release, or a pointer not obtained here,
// counts as misuse.
void releaseStringUTFChars(JNIEnv* env, jstring, const char* chars) {
    State& s = State::of(env);
    std::lock_guard lock(s.mutex);
    auto it = s.chars.find(const_cast<char*>(chars));
    if (it == s.chars.end()) {
        ++s.misuse;
        return;
    }
    // Freed before the erase, which would make the iterator unusable.
    std::free(*it);
    s.chars.erase(it);
}

// Null is passed over without being counted. Deleting the same reference twice counts, since the
// first time removed its entry.
void deleteLocalRef(JNIEnv* env, jobject ref) {
    State& s = State::of(env);
    std::lock_guard lock(s.mutex);
    if (!ref) return;
    if (!s.handles.erase(ref)) ++s.misuse;
}

jboolean exceptionCheck(JNIEnv* env) {
    State& s = State::of(env);
    std::lock_guard lock(s.mutex);
    return s.pending ? JNI_TRUE : JNI_FALSE;
}

// Makes a new local reference at each call, which the caller must delete. The exception stays
// pending until ExceptionClear.
jthrowable exceptionOccurred(JNIEnv* env) {
    State& s = State::of(env);
    std::lock_guard lock(s.mutex);
    return s.pending ? static_cast<jthrowable>(s.make(Handle::Kind::Throwable)) : nullptr;
}

void exceptionClear(JNIEnv* env) {
    State& s = State::of(env);
    std::lock_guard lock(s.mutex);
    s.pending = false;
}

// Prints nothing but does clear the exception, a side effect that ExceptionDescribe has in real
// JNI too.
void exceptionDescribe(JNIEnv* env) { exceptionClear(env); }

jint getVersion(JNIEnv*) { return JNI_VERSION_1_6; }

}  // namespace

// Built once, on first use. With this table loadAD has id 1 and showAD id 2, but callers should
// look ids up, because tests can replace or shorten the table.
const std::vector<JavaMethod>& FakeJava::bridgeMethods() {
    static const std::vector<JavaMethod> methods = {
        {"loadAD", "()V"},
        {"showAD", "(Z)V"},
        {"removeAD", "()V"},
        {"moveAdDown", "()V"},
        {"moveAdTop", "()V"},
        {"showADInterstritial", "()V"},
        {"showInmobi", "(Z)V"},
        {"loadInmobi", "()V"},
        {"showMCAdStickee", "(ZI)V"},
        {"loadChartBoost", "(Z)V"},
        {"showTJ", "()V"},
        {"showMoreApp", "()V"},
        {"logFlurryEvent", "(Ljava/lang/String;)V"},
        {"logFlurryTimedEvent", "(Ljava/lang/String;)V"},
        {"endFlurryTimedEvent", "(Ljava/lang/String;)V"},
        {"showNativeShareUI", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"shareByEmailWithFile", "(Ljava/lang/String;)V"},
        {"saveToAlbumWithFile", "(Ljava/lang/String;)V"},
        {"getAlbumPath", "()Ljava/lang/String;"},
        {"showPickPhotoWindow", "()V"},
        {"canShare", "()Z"},
        {"setLocalNotification", "(ILjava/lang/String;Ljava/lang/String;I)V"},
        {"cancelLocalNotification", "(I)V"},
        {"showLoadingIndicator", "()V"},
        {"hideLoadingIndicator", "()V"},
        {"showExitConfirmDlg", "()V"},
        {"addToScreen", "()V"},
        {"openYoyexUrl", "()V"},
        {"shouldShowReward", "()Z"},
        {"loadRewardRequest", "(Ljava/lang/String;)V"},
        {"cancleRewardRequest", "()V"},
        {"openRewardUrl",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
    };
    return methods;
}

FakeJava::FakeJava() : state_(std::make_unique<State>()) {
    State& s = *state_;
    // Sees the function table as a plain array of pointers, so that each slot can be given the
    // aborting function. This has to come before the assignments below, which it would otherwise
    // overwrite.
    void** slots = reinterpret_cast<void**>(&s.envTable);
    for (std::size_t i = 0; i < sizeof(s.envTable) / sizeof(void*); ++i)
        slots[i] = reinterpret_cast<void*>(&unexpectedCall);
    s.envTable.GetVersion = getVersion;
    s.envTable.FindClass = findClass;
    s.envTable.GetStaticMethodID = getStaticMethodID;
    s.envTable.CallStaticVoidMethod = callVoid;
    s.envTable.CallStaticVoidMethodV = callVoidV;
    s.envTable.CallStaticVoidMethodA = callVoidA;
    s.envTable.CallStaticBooleanMethod = BooleanCalls::dots;
    s.envTable.CallStaticBooleanMethodV = BooleanCalls::v;
    s.envTable.CallStaticBooleanMethodA = BooleanCalls::a;
    s.envTable.CallStaticObjectMethod = ObjectCalls::dots;
    s.envTable.CallStaticObjectMethodV = ObjectCalls::v;
    s.envTable.CallStaticObjectMethodA = ObjectCalls::a;
    s.envTable.NewStringUTF = newStringUTF;
    s.envTable.GetStringUTFChars = getStringUTFChars;
    s.envTable.ReleaseStringUTFChars = releaseStringUTFChars;
    s.envTable.DeleteLocalRef = deleteLocalRef;
    s.envTable.ExceptionCheck = exceptionCheck;
    s.envTable.ExceptionOccurred = exceptionOccurred;
    s.envTable.ExceptionClear = exceptionClear;
    s.envTable.ExceptionDescribe = exceptionDescribe;
    // The tables and boxes live inside State on the heap, so these pointers into it hold until the
    // fake is destroyed.
    s.envBox.env.functions = &s.envTable;
    s.envBox.state = &s;

    s.vmTable = {};
    s.vmTable.DestroyJavaVM = vmOk;
    s.vmTable.AttachCurrentThread = attach;
    s.vmTable.AttachCurrentThreadAsDaemon = attach;
    s.vmTable.DetachCurrentThread = vmOk;
    s.vmTable.GetEnv = getEnv;
    s.vmBox.vm.functions = &s.vmTable;
    s.vmBox.state = &s;
}

// The library is told to let go of the VM first, while state_ still exists, since members are
// destroyed only after this body. Handles free themselves with the map; the characters are plain
// allocations and need the loop.
FakeJava::~FakeJava() {
    if (installed_) JNI_OnUnload(vm(), nullptr);
    for (char* c : state_->chars) std::free(c);
}

JavaVM* FakeJava::vm() { return &state_->vmBox.vm; }
JNIEnv* FakeJava::env() { return &state_->envBox.env; }

// The flag makes the destructor call JNI_OnUnload only when JNI_OnLoad was called. The library
// holds a pointer into this object from here on, so the fake must outlive its use.
void FakeJava::install() {
    JNI_OnLoad(vm(), nullptr);
    installed_ = true;
}

// Ids are positions, so those found before this call now refer to whatever stands at the same
// place in the new table.
void FakeJava::setMethods(std::vector<JavaMethod> methods) {
    std::lock_guard lock(state_->mutex);
    state_->methods = std::move(methods);
}

// Removes every signature of the name. Later entries move down: once loadAD is gone, showAD
// answers to id 1 instead of 2, so ids must be looked up after the removal.
void FakeJava::removeMethod(const std::string& name) {
    std::lock_guard lock(state_->mutex);
    std::erase_if(state_->methods, [&](const JavaMethod& m) { return m.first == name; });
}

void FakeJava::setClassPresent(bool present) {
    std::lock_guard lock(state_->mutex);
    state_->classPresent = present;
}

void FakeJava::setEnvAvailable(bool available) {
    std::lock_guard lock(state_->mutex);
    state_->envAvailable = available;
}

void FakeJava::setThrows(const std::string& method, bool throws) {
    std::lock_guard lock(state_->mutex);
    if (throws)
        state_->throwing.insert(method);
    else
        state_->throwing.erase(method);
}

// Read only for methods whose signature returns Z; for others it has no effect.
void FakeJava::setBooleanAnswer(const std::string& method, bool answer) {
    std::lock_guard lock(state_->mutex);
    state_->answers[method] = answer;
}

void FakeJava::setAlbumPath(std::string path) {
    std::lock_guard lock(state_->mutex);
    state_->albumPath = std::move(path);
}

std::vector<JavaCall> FakeJava::calls() const {
    std::lock_guard lock(state_->mutex);
    return state_->calls;
}

// Takes the log and empties it under one lock, so a call made on another thread lands either in
// this result or in the next.
std::vector<JavaCall> FakeJava::takeCalls() {
    std::lock_guard lock(state_->mutex);
    return std::exchange(state_->calls, {});
}

// An empty function turns the telling off. The listener runs on the calling thread, before the
// method's throw or answer takes effect.
void FakeJava::setListener(std::function<void(const JavaCall&)> listener) {
    std::lock_guard lock(state_->mutex);
    state_->listener = std::move(listener);
}

// Counts classes and throwables as well as strings, including those made by newString.
int FakeJava::liveLocalRefs() const {
    std::lock_guard lock(state_->mutex);
    return int(state_->handles.size());
}

int FakeJava::openStringChars() const {
    std::lock_guard lock(state_->mutex);
    return int(state_->chars.size());
}

bool FakeJava::exceptionPending() const {
    std::lock_guard lock(state_->mutex);
    return state_->pending;
}

// A running total that is not reset, so a test that looks at one step should compare the values
// before and after it.
int FakeJava::jniFaults() const {
    std::lock_guard lock(state_->mutex);
    return state_->misuse;
}

// Unlike NewStringUTF this works with an exception pending and takes null as empty text, with no
// misuse counted. The reference still has to be deleted.
jstring FakeJava::newString(const char* text) {
    std::lock_guard lock(state_->mutex);
    return static_cast<jstring>(state_->make(Handle::Kind::String, text ? text : ""));
}

}  // namespace offscreen
