// jnicheck: the game library inside a real JVM with -Xcheck:jni. It loads the
// library through the Java part, makes every request of the bridge and checks
// that each reaches the Java method of its name and signature with its own
// arguments, has Java call every native answer, and fails on any JNI warning
// that the VM prints.
#include <jni.h>
#include <jvmti.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "shell/GameSharedService.h"
#include "shell/JavaBridge.h"

namespace fs = std::filesystem;

namespace {

// A warning does not fail a check by itself: fromVm only counts it, and main turns the count into
// a failure after the VM is gone. Each failure raised through expect decides the exit status.
int warnings = 0;
int failures = 0;

// The VM prints through this hook, given as its "vfprintf" option. The text has to be formatted
// before it can be searched, because the words may come from the arguments and not from the
// format. One call adds at most one to the count, and the text still goes on to the stream it was
// meant for.
jint JNICALL fromVm(FILE* stream, const char* format, va_list args) {
    char line[4096];
    int n = std::vsnprintf(line, sizeof line, format, args);
    std::string text(line);
    if (text.find("WARNING") != std::string::npos || text.find("FATAL") != std::string::npos) ++warnings;
    std::fputs(line, stream);
    return n;
}

// Notes a failed check and carries on, so that one run reports as many failures as it can. It does
// not stop the caller: code that needs the checked value must test it again, as
// checkPicturesFolder does with the method it looks up.
void expect(bool ok, const std::string& what) {
    if (ok) return;
    std::fprintf(stderr, "jnicheck: FAILED: %s\n", what.c_str());
    ++failures;
}

// Taken from the running program's own link, so the lib folder beside it is found from any working
// directory.
fs::path programFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// Every static call from native code into the VM, as "class.name signature
// (arguments)" of the method it reached, in order. The calls pass through the
// VM's own JNI functions, which are kept to forward to.
std::vector<std::string> reached;
// Both are set by watchStaticCalls, and everything down to the three wrappers needs them. The
// wrappers forward through vmCalls and not through env, whose table then holds the wrappers
// themselves: a call through env would come straight back to them.
jvmtiEnv* jvmti = nullptr;
const JNINativeInterface_* vmCalls = nullptr;

// The arguments as text, read in the order of the signature: true, 3600, "a text".
std::string argumentsOf(JNIEnv* env, const std::string& signature, const jvalue* args) {
    std::string text;
    std::size_t at = signature.find('(') + 1;
    for (int i = 0; at < signature.size() && signature[at] != ')'; ++i) {
        if (i > 0) text += ", ";
        const char kind = signature[at];
        // One past a kind of a single letter; the longer kinds below move it on.
        std::size_t next = at + 1;
        if (kind == 'Z') {
            text += args[i].z ? "true" : "false";
        } else if (kind == 'I') {
            text += std::to_string(args[i].i);
        } else if (kind == 'J') {
            text += std::to_string(args[i].j);
        } else if (kind == 'L' && signature.compare(at, 18, "Ljava/lang/String;") == 0) {
            // The type's name, from its L to its semicolon, is 18 characters long.
            next = at + 18;
            auto* string = static_cast<jstring>(args[i].l);
            // A null string is written without quotes, so it cannot be mistaken for an empty one,
            // which gives two quotes.
            if (!string) {
                text += "null";
            } else {
                // The VM may return null here when it cannot make the characters, and then there
                // is nothing to release.
                const char* chars = vmCalls->GetStringUTFChars(env, string, nullptr);
                text += std::string("\"") + (chars ? chars : "") + "\"";
                if (chars) vmCalls->ReleaseStringUTFChars(env, string, chars);
            }
        } else {
            // No request carries any other kind; name it so that a new one shows.
            while (next < signature.size() && signature[next - 1] == '[') ++next;
            if (signature[next - 1] == 'L') next = signature.find(';', next) + 1;
            text += "a value of " + signature.substr(at, next - at);
        }
        at = next;
    }
    return text;
}

// Names the method from its ID by asking the VM, so the text shows what was really called and not
// what the caller meant to call. The class is the one that declares the method. If a lookup fails,
// the fixed text stays; it equals no wanted call, since those end in a bracket.
std::string callOf(JNIEnv* env, jmethodID method, const jvalue* args) {
    char *name = nullptr, *signature = nullptr, *owner = nullptr;
    jclass cls = nullptr;
    std::string text = "an unknown method";
    if (jvmti->GetMethodName(method, &name, &signature, nullptr) == JVMTI_ERROR_NONE &&
        jvmti->GetMethodDeclaringClass(method, &cls) == JVMTI_ERROR_NONE &&
        jvmti->GetClassSignature(cls, &owner, nullptr) == JVMTI_ERROR_NONE) {
        std::string c(owner);  // "Lpackage/Class;"
        // Drops the leading L and the closing semicolon: "LA/B;" has 5 characters, and the 3 from
        // index 1 on are "A/B".
        text = c.substr(1, c.size() - 2) + "." + name + signature + " (" + argumentsOf(env, signature, args) +
               ")";
    }
    // JVMTI hands out these strings in memory that must go back to it. They start as null, so when
    // the lookups stop halfway only those that were filled are returned.
    for (char* p : {name, signature, owner})
        if (p) jvmti->Deallocate(reinterpret_cast<unsigned char*>(p));
    // Native code that was not called from Java has no frame whose end would free this local
    // reference.
    if (cls) vmCalls->DeleteLocalRef(env, cls);
    return text;
}

// The call is noted before it is forwarded. Should the Java method call back into native code that
// makes a static call of its own, that one stands after it in the list.
void JNICALL staticVoid(JNIEnv* env, jclass cls, jmethodID method, const jvalue* args) {
    reached.push_back(callOf(env, method, args));
    vmCalls->CallStaticVoidMethodA(env, cls, method, args);
}

// The answer is the Java method's own, so watching changes nothing for code that uses the result.
jboolean JNICALL staticBoolean(JNIEnv* env, jclass cls, jmethodID method, const jvalue* args) {
    reached.push_back(callOf(env, method, args));
    return vmCalls->CallStaticBooleanMethodA(env, cls, method, args);
}

jobject JNICALL staticObject(JNIEnv* env, jclass cls, jmethodID method, const jvalue* args) {
    reached.push_back(callOf(env, method, args));
    return vmCalls->CallStaticObjectMethodA(env, cls, method, args);
}

// Puts the three recording wrappers into the VM's function table. It needs a running VM and must
// be called once only: a second call would fetch the table with the wrappers in it as vmCalls, and
// they would forward to themselves without end.
bool watchStaticCalls(JavaVM* vm) {
    if (vm->GetEnv(reinterpret_cast<void**>(&jvmti), JVMTI_VERSION_1_2) != JNI_OK) return false;
    jniNativeInterface* table = nullptr;
    if (jvmti->GetJNIFunctionTable(&table) != JVMTI_ERROR_NONE) return false;
    // The table fetched is a copy in allocated memory. It is kept, not returned to JVMTI, because
    // each forwarded call reads it.
    vmCalls = table;
    static jniNativeInterface watched = *table;
    // Only the forms that take their arguments as a jvalue array are replaced. Static calls in the
    // variadic form, like the ones this program makes itself, are not recorded, nor are calls with
    // other return types.
    watched.CallStaticVoidMethodA = staticVoid;
    watched.CallStaticBooleanMethodA = staticBoolean;
    watched.CallStaticObjectMethodA = staticObject;
    return jvmti->SetJNIFunctionTable(&watched) == JVMTI_ERROR_NONE;
}

// One request of the bridge, the Java method it is for and the arguments that
// method must receive.
struct Request {
    // The name and signature are joined to the bridge's class and compared as text with what
    // callOf wrote.
    const char* method;
    const char* signature;
    // In the form argumentsOf writes: strings in double quotes, a comma and a space between
    // arguments, and empty for a method that takes none.
    std::string arguments;
    // Makes the request through the bridge and drops any result; main checks the answers
    // separately.
    std::function<void()> make;
};

// The pictures folder, found as a desktop finds it: the environment, then the
// user-dirs.dirs of the config folder (by default ~/.config), then ~/Pictures.
void checkPicturesFolder(JNIEnv* env, const fs::path& scratch) {
    const std::string home = (scratch / "home").string();
    // The folder none is never created, so it stands for a config folder without a user-dirs.dirs.
    const fs::path config = scratch / "config", odd = scratch / "odd", none = scratch / "none";
    for (const fs::path& folder : {config, odd, scratch / "home" / ".config"}) fs::create_directories(folder);
    // Each of these streams is a temporary that closes at the end of its statement, so the file is
    // complete before Java reads it.
    std::ofstream(config / "user-dirs.dirs")
        << "# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    std::ofstream(scratch / "home" / ".config" / "user-dirs.dirs")
        << "XDG_PICTURES_DIR=\"/srv/shared pictures\"\n";
    // A value that is neither absolute nor under $HOME; the finder is expected to pass it over and
    // fall back to Pictures.
    std::ofstream(odd / "user-dirs.dirs") << "XDG_PICTURES_DIR=Bilder\n";
    struct Case {
        // Null stands for a variable that is not set, which is a different case from one set to an
        // empty string.
        const char *pictures, *configHome;
        std::string wanted;
    };
    // With config the $HOME in the file must be replaced, giving home + "/Bilder", both for an
    // empty and for an unset first variable. With no config folder given, the file under
    // home/.config counts, and its path has a space in it. The pointers stay good because the
    // paths they come from live to the end of the function.
    const Case cases[] = {
        {"/elsewhere", config.c_str(), "/elsewhere"}, {"", config.c_str(), home + "/Bilder"},
        {nullptr, config.c_str(), home + "/Bilder"},  {nullptr, nullptr, "/srv/shared pictures"},
        {nullptr, none.c_str(), home + "/Pictures"},  {nullptr, odd.c_str(), home + "/Pictures"},
    };
    jclass cls = env->FindClass("org/littlenursery/game/PicturesFolder");
    jmethodID find = cls ? env->GetStaticMethodID(cls, "find",
                                                  "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)"
                                                  "Ljava/lang/String;")
                         : nullptr;
    expect(find, "the pictures folder's finder");
    if (!find) {
        // A failed lookup leaves an exception pending, and most JNI calls must not be made while
        // there is one.
        env->ExceptionClear();
        return;
    }
    auto text = [env](const char* s) { return s ? env->NewStringUTF(s) : nullptr; };
    for (const Case& c : cases) {
        // Each case makes up to three strings and a result. The frame frees them all at the end of
        // the round, so they do not pile up over the cases.
        env->PushLocalFrame(8);
        auto found = static_cast<jstring>(
            env->CallStaticObjectMethod(cls, find, text(c.pictures), text(c.configHome), text(home.c_str())));
        std::string got = "(nothing)";
        // This comes before any use of the result, which means nothing once the method has thrown.
        // The exception is printed and cleared so that the next case can run.
        if (env->ExceptionCheck()) {
            env->ExceptionDescribe();
            env->ExceptionClear();
            got = "(an exception)";
        } else if (found) {
            const char* chars = env->GetStringUTFChars(found, nullptr);
            got = chars;
            env->ReleaseStringUTFChars(found, chars);
        }
        env->PopLocalFrame(nullptr);
        expect(got == c.wanted, std::string("pictures folder with XDG_PICTURES_DIR ") +
                                    (c.pictures ? c.pictures : "unset") + " and XDG_CONFIG_HOME " +
                                    (c.configHome ? c.configHome : "unset") + ": " + got);
    }
}

}  // namespace

int main() {
    fs::path lib = (programFolder() / ".." / "lib").lexically_normal();
    char pattern[] = "/tmp/jnicheck-XXXXXX";
    fs::path scratch = mkdtemp(pattern);
    // Set before the VM starts, so that the Java part finds it in its environment and the album
    // goes into the scratch folder, not among the user's own pictures.
    setenv("XDG_PICTURES_DIR", scratch.c_str(), 1);

    std::vector<std::string> texts = {
        "-Xcheck:jni",
        "-XX:+UseSerialGC",
        "-Xmx16m",
        "-Djava.class.path=" + (lib / "nursery.jar").string() + ":" + (lib / "jnicheck.jar").string(),
        "-Djava.library.path=" + lib.string(),
    };
    std::vector<JavaVMOption> options;
    // The options point into the strings of texts, so texts must not change or go away before the
    // VM has been created.
    for (std::string& t : texts) options.push_back({t.data(), nullptr});
    options.push_back({const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&fromVm)});
    // The last value makes the VM refuse options it does not know, so a mistyped one stops the
    // program here.
    JavaVMInitArgs args{JNI_VERSION_1_8, jint(options.size()), options.data(), JNI_FALSE};
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        std::fprintf(stderr, "jnicheck: cannot start the JVM\n");
        return 1;
    }
    // Tells whether a Java exception is waiting, and prints and clears it on the way. The checks
    // call it first in their condition, so the exception is cleared even when the other half would
    // fail as well.
    auto pending = [&] {
        if (!env->ExceptionCheck()) return false;
        env->ExceptionDescribe();
        env->ExceptionClear();
        return true;
    };

    // Loading the renderer loads the library, whose load entry keeps the VM.
    jclass renderer = env->FindClass("org/littlenursery/engine/NurseryRenderer");
    expect(!pending() && renderer, "the renderer class loads the library");
    expect(shell::javaVM() == vm, "the library keeps the VM");

    // Every request reaches the method of its name and signature on the Java
    // part itself: a lookup that misses drops the request without a word.
    expect(watchStaticCalls(vm), "the static calls into the VM can be watched");
    fs::path picture = scratch / "screen.png";
    // The content is no real picture; the file only has to exist for the request that saves it to
    // the album.
    std::ofstream(picture) << "picture";
    const std::string picturePath = picture.string();
    constexpr const char* kS = "(Ljava/lang/String;)V";
    // The rows are made in this order. The saveToAlbumWithFile row leaves the one picture that the
    // album check counts later, so another row that saves would upset that count.
    const Request requests[] = {
        {"loadAD", "()V", "", [] { loadADJNI(); }},
        {"showAD", "(Z)V", "true", [] { showADJNI(true); }},
        {"showAD", "(Z)V", "false", [] { showADJNI(false); }},
        {"removeAD", "()V", "", [] { removeADJNI(); }},
        {"moveAdDown", "()V", "", [] { moveAdDownJNI(); }},
        {"moveAdTop", "()V", "", [] { moveAdTopJNI(); }},
        {"showADInterstritial", "()V", "", [] { showADInterstritialJNI(); }},
        {"showInmobi", "(Z)V", "true", [] { showInmobiJNI(true); }},
        {"loadInmobi", "()V", "", [] { loadInmobiJNI(); }},
        {"showMCAdStickee", "(ZI)V", "true, 2", [] { showMCAdStickeeJNI(true, 2); }},
        {"loadChartBoost", "(Z)V", "false", [] { loadChartBoostJNI(false); }},
        {"showTJ", "()V", "", [] { showTJJNI(); }},
        {"showMoreApp", "()V", "", [] { showMoreAppJNI(); }},
        {"logFlurryEvent", kS, "\"MiniGamesFromGame\"", [] { logFlurryEventJNI("MiniGamesFromGame"); }},
        {"logFlurryTimedEvent", kS, "\"MiniGames\"", [] { logFlurryTimedEventJNI("MiniGames"); }},
        {"endFlurryTimedEvent", kS, "\"MiniGames\"", [] { endFlurryTimedEventJNI("MiniGames"); }},
        {"showNativeShareUI", "(Ljava/lang/String;Ljava/lang/String;)V",
         "\"Look \xe2\x9c\xa8\", \"/tmp/screen.png\"",
         [] { showNativeShareUIJNI("Look \xe2\x9c\xa8", "/tmp/screen.png"); }},
        {"shareByEmailWithFile", kS, "\"/tmp/screen.png\"",
         [] { shareByEmailWithFileJNI("/tmp/screen.png"); }},
        {"saveToAlbumWithFile", kS, "\"" + picturePath + "\"",
         [&] { saveToAlbumWithFileJNI(picturePath.c_str()); }},
        {"getAlbumPath", "()Ljava/lang/String;", "", [] { getAlbumPathJNI(); }},
        {"showPickPhotoWindow", "()V", "", [] { showPickPhotoWindowJNI(); }},
        {"canShare", "()Z", "", [] { canShareJNI(); }},
        {"setLocalNotification", "(ILjava/lang/String;Ljava/lang/String;I)V",
         "2, \"\", \"Your Daily Bonus is ready! Get it Now!\", 90000",
         [] { setLocalNotificationJNI(2, "", "Your Daily Bonus is ready! Get it Now!", 90000); }},
        {"cancelLocalNotification", "(I)V", "3", [] { cancelLocalNotificationJNI(3); }},
        {"showLoadingIndicator", "()V", "", [] { showLoadingIndicatorJNI(); }},
        {"hideLoadingIndicator", "()V", "", [] { hideLoadingIndicatorJNI(); }},
        {"showExitConfirmDlg", "()V", "", [] { showExitConfirmDlgJNI(); }},
        {"addToScreen", "()V", "", [] { addToScreenJNI(); }},
        {"openYoyexUrl", "()V", "", [] { openYoyexUrlJNI(); }},
        {"shouldShowReward", "()Z", "", [] { shouldShowRewardJNI(); }},
        {"loadRewardRequest", kS, "\"0.99\"", [] { loadRewardRequestJNI("0.99"); }},
        {"cancleRewardRequest", "()V", "", [] { cancleRewardRequestJNI(); }},
        {"openRewardUrl",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         "\"a\", \"b\", \"c\", \"d\", \"e\"", [] { openRewardUrlJNI("a", "b", "c", "d", "e"); }},
    };
    // The Java part's answers about rewards land in this shared object, where the checks below
    // read them.
    GameSharedService* state = GameSharedService::getGameInstance();
    for (const Request& r : requests) {
        // Emptied for each request, so that a call left from the one before cannot pass for this
        // one.
        reached.clear();
        r.make();
        const std::string wanted =
            std::string(shell::kBridgeClass) + "." + r.method + r.signature + " (" + r.arguments + ")";
        std::string got;
        for (const std::string& m : reached) got += " " + m;
        // The list must hold exactly the one wanted call: none, a second one or one with other
        // arguments fails. For showMCAdStickee the text after the class is ".showMCAdStickee(ZI)V
        // (true, 2)".
        expect(reached == std::vector<std::string>{wanted},
               wanted + (reached.empty() ? " was not reached" : " was not reached; the calls were:" + got));
    }

    // What the desktop's Java part answers.
    std::string album = getAlbumPathJNI();
    // The path must end in a slash.
    expect(album == (scratch / "LittleNursery").string() + "/",
           "album path under the pictures folder: " + album);
    int saved = 0;
    for (const auto& e : fs::directory_iterator(album)) saved += e.path().extension() == ".png";
    expect(saved == 1, "the album holds the saved picture");
    checkPicturesFolder(env, scratch);
    expect(canShareJNI(), "canShare answers true");
    expect(!shouldShowRewardJNI(), "shouldShowReward answers false");
    // The loadRewardRequest row above may already have set the flag; clearing it makes the check
    // depend on this call alone.
    state->rewardResponseArrived = false;
    loadRewardRequestJNI("0.99");
    expect(state->rewardResponseArrived && !state->rewardAvailable, "the offer wall answers: no offer");
    // A failed JNI lookup raises an exception in the VM. The bridge must clear it as well as
    // return nothing, or the next JNI call would run with it pending.
    expect(!findJavaStaticMethod("noSuchMethod", "()V"), "a missing method is not found");
    expect(!env->ExceptionCheck(), "a missing method leaves no exception pending");

    jclass check = env->FindClass("JniCheck");
    jmethodID natives = check ? env->GetStaticMethodID(check, "callNatives", "()V") : nullptr;
    expect(!pending() && natives, "the check's Java class");
    if (natives) {
        // The answer just checked left the flag set and rewardAvailable false, so finding both
        // true afterwards shows that the values came from callNatives.
        state->rewardResponseArrived = false;
        env->CallStaticVoidMethod(check, natives);
        expect(!pending(), "Java calls every native method");
        expect(state->rewardResponseArrived && state->rewardAvailable, "the offer arrives");
        expect(state->rewardText == "Free gems \xe2\x9c\xa8", "the offer's text: " + state->rewardText);
        expect(state->rewardOpenArg3 == "open-3" && state->rewardOpenArg2 == "open-2",
               "the offer's crosswise texts");
    }

    std::error_code ec;
    // With an error code a leftover that cannot be removed does not throw and hide the result.
    fs::remove_all(scratch, ec);
    vm->DestroyJavaVM();
    // Counted only after the VM has shut down, so that warnings printed on the way out are
    // included.
    expect(warnings == 0, std::to_string(warnings) + " JNI warnings");
    std::fprintf(stderr, "jnicheck: %s\n", failures ? "failed" : "every request and answer crossed cleanly");
    return failures ? 1 : 0;
}
