// jnicheck: the game library inside a real JVM with -Xcheck:jni. It loads the
// library through the Java part, makes every request of the bridge, has Java
// call every native answer, and fails on any JNI warning that the VM prints.
#include <jni.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/GameSharedService.h"
#include "shell/JavaBridge.h"

namespace fs = std::filesystem;

namespace {

int warnings = 0;
int failures = 0;

jint JNICALL fromVm(FILE* stream, const char* format, va_list args) {
    char line[4096];
    int n = std::vsnprintf(line, sizeof line, format, args);
    std::string text(line);
    if (text.find("WARNING") != std::string::npos || text.find("FATAL") != std::string::npos) ++warnings;
    std::fputs(line, stream);
    return n;
}

void expect(bool ok, const std::string& what) {
    if (ok) return;
    std::fprintf(stderr, "jnicheck: FAILED: %s\n", what.c_str());
    ++failures;
}

fs::path programFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace

int main() {
    fs::path lib = (programFolder() / ".." / "lib").lexically_normal();
    char pattern[] = "/tmp/jnicheck-XXXXXX";
    fs::path scratch = mkdtemp(pattern);
    setenv("XDG_PICTURES_DIR", scratch.c_str(), 1);

    std::vector<std::string> texts = {
        "-Xcheck:jni",
        "-XX:+UseSerialGC",
        "-Xmx16m",
        "-Djava.class.path=" + (lib / "nursery.jar").string() + ":" + (lib / "jnicheck.jar").string(),
        "-Djava.library.path=" + lib.string(),
    };
    std::vector<JavaVMOption> options;
    for (std::string& t : texts) options.push_back({t.data(), nullptr});
    options.push_back({const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&fromVm)});
    JavaVMInitArgs args{JNI_VERSION_1_8, jint(options.size()), options.data(), JNI_FALSE};
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        std::fprintf(stderr, "jnicheck: cannot start the JVM\n");
        return 1;
    }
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

    loadADJNI();
    showADJNI(true);
    showADJNI(false);
    removeADJNI();
    moveAdDownJNI();
    moveAdTopJNI();
    showADInterstritialJNI();
    showInmobiJNI(true);
    loadInmobiJNI();
    showMCAdStickeeJNI(true, 2);
    loadChartBoostJNI(true);
    showTJJNI();
    showMoreAppJNI();
    logFlurryEventJNI("MiniGamesFromGame");
    logFlurryTimedEventJNI("MiniGames");
    endFlurryTimedEventJNI("MiniGames");
    showNativeShareUIJNI("Look \xe2\x9c\xa8", "/tmp/screen.png");
    shareByEmailWithFileJNI("/tmp/screen.png");
    std::string album = getAlbumPathJNI();
    expect(album == (scratch / "LittleNursery").string() + "/",
           "album path under the pictures folder: " + album);
    fs::path picture = scratch / "screen.png";
    std::ofstream(picture) << "picture";
    saveToAlbumWithFileJNI(picture.c_str());
    int saved = 0;
    for (const auto& e : fs::directory_iterator(album)) saved += e.path().extension() == ".png";
    expect(saved == 1, "the album holds the saved picture");
    showPickPhotoWindowJNI();
    expect(canShareJNI(), "canShare answers true");
    setLocalNotificationJNI(1, "", "Your Daily Bonus is ready! Get it Now!", 3600);
    cancelLocalNotificationJNI(1);
    showLoadingIndicatorJNI();
    hideLoadingIndicatorJNI();
    showExitConfirmDlgJNI();
    addToScreenJNI();
    openYoyexUrlJNI();
    expect(!shouldShowRewardJNI(), "shouldShowReward answers false");
    GameSharedService* state = GameSharedService::getGameInstance();
    loadRewardRequestJNI("0.99");
    expect(state->rewardResponseArrived && !state->rewardAvailable, "the offer wall answers: no offer");
    cancleRewardRequestJNI();
    openRewardUrlJNI("a", "b", "c", "d", "e");
    expect(!findJavaStaticMethod("noSuchMethod", "()V"), "a missing method is not found");
    expect(!env->ExceptionCheck(), "a missing method leaves no exception pending");

    jclass check = env->FindClass("JniCheck");
    jmethodID natives = check ? env->GetStaticMethodID(check, "callNatives", "()V") : nullptr;
    expect(!pending() && natives, "the check's Java class");
    if (natives) {
        state->rewardResponseArrived = false;
        env->CallStaticVoidMethod(check, natives);
        expect(!pending(), "Java calls every native method");
        expect(state->rewardResponseArrived && state->rewardAvailable, "the offer arrives");
        expect(state->rewardText == "Free gems \xe2\x9c\xa8", "the offer's text: " + state->rewardText);
        expect(state->rewardOpenArg3 == "open-3" && state->rewardOpenArg2 == "open-2",
               "the offer's crosswise texts");
    }

    std::error_code ec;
    fs::remove_all(scratch, ec);
    vm->DestroyJavaVM();
    expect(warnings == 0, std::to_string(warnings) + " JNI warnings");
    std::fprintf(stderr, "jnicheck: %s\n", failures ? "failed" : "every request and answer crossed cleanly");
    return failures ? 1 : 0;
}
