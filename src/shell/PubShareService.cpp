// The Java part's answers: the album saver's result and the offer wall.
#include "shell/PubShareService.h"

#include "engine/platform/Log.h"
#include "shell/GameSharedService.h"
#include "shell/JQSharers.h"
#include "shell/JavaBridge.h"

extern "C" {

// Receives answers from Java and passes them to the game. An album result goes to JQSharers, while
// an offer-wall answer is stored in the shared state object, where a reader polls the arrival
// flag. Both offer-wall handlers set availability before arrival, so whoever sees the arrival also
// sees the matching verdict. The money callback does nothing.
JNIEXPORT void JNICALL Java_org_littlenursery_game_PubShareService_changeTotalMoney(JNIEnv*, jobject, jint) {}

JNIEXPORT void JNICALL Java_org_littlenursery_game_PubShareService_pictureDidSave(JNIEnv*, jobject,
                                                                                  jint result) {
    JQSharers::pictureDidSave(result);
}

// Leaves the texts of any earlier answer in place, so they count only while rewardAvailable is
// true.
JNIEXPORT void JNICALL Java_org_littlenursery_game_PubShareService_didFailToReceiveRewardResponse(JNIEnv*,
                                                                                                  jobject) {
    engine::debugLog(">>>>>>Response3");
    GameSharedService* state = GameSharedService::getGameInstance();
    // Relaxed order is enough, because the release store that follows publishes this value as
    // well.
    state->rewardAvailable.store(false, std::memory_order_relaxed);
    state->rewardResponseArrived.store(true, std::memory_order_release);
}

JNIEXPORT void JNICALL Java_org_littlenursery_game_PubShareService_didReceiveRewardResponse(
    JNIEnv* env, jobject, jint, jstring s1, jstring s2, jstring s3, jstring s4, jstring s5) {
    engine::debugLog(">>>>>>Response1");
    GameSharedService* state = GameSharedService::getGameInstance();
    // Each text is copied into native memory, since the Java references end with this call. A null
    // string is stored as "".
    state->rewardIconUrl = shell::readJavaString(env, s1);
    state->rewardText = shell::readJavaString(env, s2);
    state->rewardOpenArg1 = shell::readJavaString(env, s3);
    // The fourth and fifth strings land crosswise, as the offer wall's view reads them.
    state->rewardOpenArg3 = shell::readJavaString(env, s4);
    state->rewardOpenArg2 = shell::readJavaString(env, s5);
    state->rewardAvailable.store(true, std::memory_order_relaxed);
    state->rewardResponseArrived.store(true, std::memory_order_release);
}

}  // extern "C"
