// Requests reach the Java part with the right method, signature and arguments,
// and every fault of the Java side is dropped without leaving JNI in a bad state.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "FakeJava.h"
#include "shell/JQAD.h"
#include "shell/JQLoadingIndicator.h"
#include "shell/JQSharers.h"
#include "shell/JQSpread.h"
#include "shell/JavaBridge.h"

using offscreen::FakeJava;
using offscreen::JavaCall;
using offscreen::JavaValue;
using Args = std::vector<JavaValue>;

namespace {

// JNI descriptor of a void method with one String parameter, shared by the rows that pass a single
// text.
constexpr const char* kS = "(Ljava/lang/String;)V";

// One call of a JNI wrapper and the record it must leave in FakeJava. The call drops whatever the
// wrapper returns, so getAlbumPathJNI and canShareJNI fit the same shape as the void ones; their
// results are checked in AnswersComeBackFromJava.
struct WrapperCase {
    std::function<void()> call;
    const char* method;
    const char* signature;
    // Compared as a whole list, so number, order and type all count: showMCAdStickeeJNI(true, 2)
    // has to arrive as the bool true followed by the int 2.
    Args args;
};

// The table serves two tests: one checks what each call records, the other runs the same calls
// against a broken Java side. Its size also enters their expected counts, so a new bridge method
// needs one row here, not two.
const std::vector<WrapperCase>& wrappers() {
    static const std::vector<WrapperCase> cases = {
        {[] { loadADJNI(); }, "loadAD", "()V", {}},
        {[] { showADJNI(false); }, "showAD", "(Z)V", {false}},
        {[] { removeADJNI(); }, "removeAD", "()V", {}},
        {[] { moveAdDownJNI(); }, "moveAdDown", "()V", {}},
        {[] { moveAdTopJNI(); }, "moveAdTop", "()V", {}},
        {[] { showADInterstritialJNI(); }, "showADInterstritial", "()V", {}},
        {[] { showInmobiJNI(true); }, "showInmobi", "(Z)V", {true}},
        {[] { loadInmobiJNI(); }, "loadInmobi", "()V", {}},
        {[] { showMCAdStickeeJNI(true, 2); }, "showMCAdStickee", "(ZI)V", {true, 2}},
        {[] { loadChartBoostJNI(true); }, "loadChartBoost", "(Z)V", {true}},
        {[] { showTJJNI(); }, "showTJ", "()V", {}},
        {[] { showMoreAppJNI(); }, "showMoreApp", "()V", {}},
        {[] { logFlurryEventJNI("MiniGamesFromGame"); }, "logFlurryEvent", kS, {"MiniGamesFromGame"}},
        {[] { logFlurryTimedEventJNI("MiniGames"); }, "logFlurryTimedEvent", kS, {"MiniGames"}},
        {[] { endFlurryTimedEventJNI("MiniGames"); }, "endFlurryTimedEvent", kS, {"MiniGames"}},
        {[] { showNativeShareUIJNI("Look", "/album/screen.png"); },
         "showNativeShareUI",
         "(Ljava/lang/String;Ljava/lang/String;)V",
         {"Look", "/album/screen.png"}},
        {[] { shareByEmailWithFileJNI("/a.png"); }, "shareByEmailWithFile", kS, {"/a.png"}},
        {[] { saveToAlbumWithFileJNI("/b.png"); }, "saveToAlbumWithFile", kS, {"/b.png"}},
        {[] { getAlbumPathJNI(); }, "getAlbumPath", "()Ljava/lang/String;", {}},
        {[] { showPickPhotoWindowJNI(); }, "showPickPhotoWindow", "()V", {}},
        {[] { canShareJNI(); }, "canShare", "()Z", {}},
        {[] { setLocalNotificationJNI(3, "t", "m\xc3\xa9", 90); },
         "setLocalNotification",
         "(ILjava/lang/String;Ljava/lang/String;I)V",
         {3, "t", "m\xc3\xa9", 90}},
        {[] { cancelLocalNotificationJNI(2); }, "cancelLocalNotification", "(I)V", {2}},
        {[] { showLoadingIndicatorJNI(); }, "showLoadingIndicator", "()V", {}},
        {[] { hideLoadingIndicatorJNI(); }, "hideLoadingIndicator", "()V", {}},
        {[] { showExitConfirmDlgJNI(); }, "showExitConfirmDlg", "()V", {}},
        {[] { addToScreenJNI(); }, "addToScreen", "()V", {}},
        {[] { openYoyexUrlJNI(); }, "openYoyexUrl", "()V", {}},
        {[] { shouldShowRewardJNI(); }, "shouldShowReward", "()Z", {}},
        {[] { loadRewardRequestJNI("0.99"); }, "loadRewardRequest", kS, {"0.99"}},
        {[] { cancleRewardRequestJNI(); }, "cancleRewardRequest", "()V", {}},
        {[] { openRewardUrlJNI("1", "2", "3", "4", "5"); },
         "openRewardUrl",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         {"1", "2", "3", "4", "5"}},
    };
    return cases;
}

// Nothing left behind that a real VM would choke on.
void expectCleanJni(const FakeJava& java, const std::string& what) {
    // These are EXPECTs, so one bad call reports all of its leftovers at once. A pending exception
    // matters most: JNI allows very few functions to be called before it is cleared.
    EXPECT_FALSE(java.exceptionPending()) << what;
    EXPECT_EQ(java.jniFaults(), 0) << what;
    // Local references are normally freed only when a native method returns to Java. A wrapper
    // called in a long native loop gets no such return, so it has to delete its own, and the count
    // must be back at zero after each call.
    EXPECT_EQ(java.liveLocalRefs(), 0) << what;
    // String characters borrowed from the VM have to be given back one for one; zero means each
    // borrow had its release.
    EXPECT_EQ(java.openStringChars(), 0) << what;
}

// GoogleTest builds a new fixture for each test, so answers, removed methods and recorded calls do
// not carry over from one test to the next.
class Bridge : public ::testing::Test {
protected:
    void SetUp() override { java.install(); }
    FakeJava java;
};

}  // namespace

TEST_F(Bridge, EveryWrapperReachesItsMethodWithItsArguments) {
    // A method added to the fake's list without a row in the table fails here, before any wrapper
    // runs.
    ASSERT_EQ(wrappers().size(), FakeJava::bridgeMethods().size());
    for (const WrapperCase& c : wrappers()) {
        c.call();
        // Taking the calls also empties the record, so every round sees just the call of its own
        // row.
        std::vector<JavaCall> calls = java.takeCalls();
        // Has to be an ASSERT, because the lines below index calls[0].
        ASSERT_EQ(calls.size(), 1u) << c.method;
        EXPECT_EQ(calls[0].method, c.method);
        // JNI looks a method up by name and exact signature together, so a wrong descriptor would
        // find nothing in a real VM even with the right name.
        EXPECT_EQ(calls[0].signature, c.signature);
        EXPECT_EQ(calls[0].args, c.args) << c.method;
        expectCleanJni(java, c.method);
    }
}

TEST_F(Bridge, AnswersComeBackFromJava) {
    java.setAlbumPath("/home/kid/Pictures/LittleNursery/");
    java.setBooleanAnswer("canShare", true);
    EXPECT_EQ(getAlbumPathJNI(), "/home/kid/Pictures/LittleNursery/");
    EXPECT_TRUE(canShareJNI());
    // Asked before an answer is set: the fake says false by default, so the true two lines further
    // down comes from setBooleanAnswer.
    EXPECT_FALSE(shouldShowRewardJNI());
    java.setBooleanAnswer("shouldShowReward", true);
    EXPECT_TRUE(JQSpread::shouldShowReward());
    EXPECT_EQ(JQSpread::getAlbumPath(), "/home/kid/Pictures/LittleNursery/");
    expectCleanJni(java, "answers");
}

TEST_F(Bridge, NullTextCrossesAsEmpty) {
    showNativeShareUIJNI(nullptr, "/p.png");
    auto calls = java.takeCalls();
    ASSERT_EQ(calls.size(), 1u);
    // The null pointer arrives as an empty string in the first place and the path keeps the
    // second, so the Java method never gets a null text here.
    EXPECT_EQ(calls[0].args, (Args{"", "/p.png"}));
    expectCleanJni(java, "null text");
}

// A missing class, a missing method, a thread without an environment, a method
// that throws: each request is dropped, results are false and "", and the next
// request works.
TEST_F(Bridge, FaultsOfTheJavaSideAreDroppedSilently) {
    // A way to break the Java side. The flag reachesJava tells whether a call still gets as far as
    // being recorded: the first three faults stop it before that, while a throwing method is
    // entered and recorded first.
    struct Fault {
        const char* name;
        std::function<void(FakeJava&)> make;
        bool reachesJava;
    };
    const Fault faults[] = {
        {"no bridge class", [](FakeJava& j) { j.setClassPresent(false); }, false},
        {"no such methods", [](FakeJava& j) { j.setMethods({}); }, false},
        {"no environment", [](FakeJava& j) { j.setEnvAvailable(false); }, false},
        {"every method throws",
         [](FakeJava& j) {
             for (const auto& m : FakeJava::bridgeMethods()) j.setThrows(m.first);
         },
         true},
    };
    for (const Fault& fault : faults) {
        // Each fault gets its own fake, installed in place of the fixture's, so that faults do not
        // add up.
        FakeJava broken;
        broken.install();
        // Good answers are set before the fault is made. The empty path and the two false results
        // below therefore come from the fault and not from the fake's defaults.
        broken.setAlbumPath("/album/");
        broken.setBooleanAnswer("canShare", true);
        broken.setBooleanAnswer("shouldShowReward", true);
        fault.make(broken);
        for (const WrapperCase& c : wrappers()) {
            c.call();
            // Checked after every single wrapper, since an exception left pending by one would
            // spoil the next and blur which of them was to blame.
            expectCleanJni(broken, std::string(fault.name) + ": " + c.method);
        }
        EXPECT_EQ(getAlbumPathJNI(), "") << fault.name;
        EXPECT_FALSE(canShareJNI()) << fault.name;
        EXPECT_FALSE(shouldShowRewardJNI()) << fault.name;
        // The three extra calls are the ones just made for the album path and the two yes-or-no
        // answers. With 32 rows, a throwing Java side must have recorded 35 calls, and the other
        // faults none.
        EXPECT_EQ(broken.calls().size(), fault.reachesJava ? wrappers().size() + 3 : 0u) << fault.name;
        expectCleanJni(broken, fault.name);
    }
}

TEST_F(Bridge, OneMissingMethodLeavesTheOthersWorking) {
    // The two failures differ in the record: showAD is never found and leaves nothing, while
    // loadAD is recorded and then throws. So three requests give two calls, and removeAD, coming
    // last, shows that neither failure blocks a later request.
    java.removeMethod("showAD");
    java.setThrows("loadAD");
    JQAD::showAD(true);
    JQAD::loadAD();
    JQAD::removeAD();
    auto calls = java.takeCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "loadAD");
    EXPECT_EQ(calls[1].method, "removeAD");
    expectCleanJni(java, "after missing and throwing");
}

TEST_F(Bridge, FacadesForwardToTheirMethods) {
    // Has no signature, because the facades go through the wrappers whose signatures the first
    // table already checks.
    struct FacadeCase {
        std::function<void()> call;
        const char* method;
        Args args;
    };
    // Several rows pin down what the facade's name does not tell: moveAdToBottom asks for
    // moveAdDown, showInmobi takes no argument but sends true, openUrl ends in openRewardUrl with
    // its five texts in the same order, and two classes lead to the same loading indicator
    // methods.
    const FacadeCase cases[] = {
        {[] { JQAD::showAD(true); }, "showAD", {true}},
        {[] { JQAD::moveAdToTop(); }, "moveAdTop", {}},
        {[] { JQAD::moveAdToBottom(); }, "moveAdDown", {}},
        {[] { JQAD::showInterstritial(); }, "showADInterstritial", {}},
        {[] { JQAD::showInmobi(); }, "showInmobi", {true}},
        {[] { JQAD::logFlurryTimedEvent("MiniGames"); }, "logFlurryTimedEvent", {"MiniGames"}},
        {[] { JQSpread::cancelLocalNotification(7); }, "cancelLocalNotification", {7}},
        {[] { JQSpread::addToScreen(); }, "addToScreen", {}},
        {[] { JQSpread::openYoyexUrl(); }, "openYoyexUrl", {}},
        {[] { JQSpread::showMoreApp(); }, "showMoreApp", {}},
        {[] { JQSpread::loadChartBoost(false); }, "loadChartBoost", {false}},
        {[] { JQSpread::loadRewardRequest("2"); }, "loadRewardRequest", {"2"}},
        {[] { JQSpread::cancleRewardRequest(); }, "cancleRewardRequest", {}},
        {[] { JQSpread::openUrl("a", "b", "c", "d", "e"); }, "openRewardUrl", {"a", "b", "c", "d", "e"}},
        {[] { JQSharers::showNativeShareUI("t", "/p"); }, "showNativeShareUI", {"t", "/p"}},
        {[] { JQSharers::shareByEmailWithFile("/m"); }, "shareByEmailWithFile", {"/m"}},
        {[] { JQSharers::saveToAlbumWithFile("/s"); }, "saveToAlbumWithFile", {"/s"}},
        {[] { JQSharers::showPickPhotoWindow(); }, "showPickPhotoWindow", {}},
        {[] { JQSharers::showLoadingIndicator(); }, "showLoadingIndicator", {}},
        {[] { JQSharers::hideLoadingIndicator(); }, "hideLoadingIndicator", {}},
        {[] { JQLoadingIndicator::showLoadingIndicator(); }, "showLoadingIndicator", {}},
        {[] { JQLoadingIndicator::hideLoadingIndicator(); }, "hideLoadingIndicator", {}},
    };
    for (const FacadeCase& c : cases) {
        c.call();
        auto calls = java.takeCalls();
        ASSERT_EQ(calls.size(), 1u) << c.method;
        EXPECT_EQ(calls[0].method, c.method);
        EXPECT_EQ(calls[0].args, c.args) << c.method;
    }
    // The operations with nothing to do on this platform ask Java for nothing.
    JQAD::cacheInterstritial();
    JQAD::showStickee(true, 2);
    JQSpread::saveStartGameFlurryEvent();
    JQSpread::showRewardDownloadView5();
    JQSharers::hideActivity();
    JQSharers::pictureDidSave(1);
    // Answered with true on the native side, without the question to Java that canShareJNI asks.
    EXPECT_TRUE(JQSharers::isSupportNativeShare());
    // The last round of the loop took its call away, so anything found here would come from the
    // operations just above.
    EXPECT_TRUE(java.calls().empty());
}

TEST_F(Bridge, LocalNotificationHasNoTitleAndWholeSeconds) {
    // The arguments are text, id and delay in seconds; the last one leaves no trace in the call to
    // Java. The id moves to the front and an empty title is put before the text.
    JQSpread::setLocalNotification("Hello", 4, 59.9, 1);
    JQSpread::setLocalNotification("Back", 5, -1.5, 1);
    auto calls = java.takeCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args, (Args{4, "", "Hello", 59}));
    // The fraction is cut towards zero, not rounded down: 59.9 gives 59 and -1.5 gives -1, where
    // rounding down would give -2. A negative delay is passed on as it is.
    EXPECT_EQ(calls[1].args, (Args{5, "", "Back", -1}));
}

TEST_F(Bridge, BonusNotificationsAreTimedFromTheLastSchedule) {
    JQSpread::scheduleBonusNotification(0);
    auto first = java.takeCalls();
    ASSERT_EQ(first.size(), 6u);
    // The three cancels come before the three new requests. In the other order a schedule would
    // wipe out the notifications it had just set.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(first[i].args, (Args{i + 1})) << "cancel " << i + 1;
    const char* message = "Your Daily Bonus is ready! Get it Now!";
    EXPECT_EQ(first[3].args, (Args{1, "", message, 0}));
    // One day is 24 x 3600 = 86400 seconds, so with a start of 0 the three ids fall due after 0, 1
    // and 2 days.
    EXPECT_EQ(first[4].args, (Args{2, "", message, 86400}));
    EXPECT_EQ(first[5].args, (Args{3, "", message, 172800}));

    // What a phone would have pending after both schedules.
    std::map<int, int> pending;
    // Replays calls on the map from id to delay. The id is the first argument of both methods and
    // the delay the fourth of setLocalNotification; setting an id again replaces its entry.
    auto apply = [&](const std::vector<JavaCall>& calls) {
        for (const JavaCall& c : calls) {
            int id = std::get<int>(c.args[0]);
            if (c.method == "cancelLocalNotification")
                pending.erase(id);
            else
                pending[id] = std::get<int>(c.args[3]);
        }
    };
    apply(first);
    JQSpread::scheduleBonusNotification(3600);
    apply(java.takeCalls());
    // The start is added to each day step: 3600, 3600 + 86400 = 90000 and 3600 + 172800 = 176400.
    // The whole map is compared, so an entry surviving from the first schedule under another id
    // would fail.
    EXPECT_EQ(pending, (std::map<int, int>{{1, 3600}, {2, 90000}, {3, 176400}}));

    JQSpread::cancelBonusNotification();
    apply(java.takeCalls());
    EXPECT_TRUE(pending.empty());
}
