// The native methods of the Java class PubShareService: the Java part's
// answers (album saves, the offer wall). They may run on any Java thread and
// write only the offer-wall fields of the game-wide state object.
#pragma once

#include <jni.h>

extern "C" {

JNIEXPORT void JNICALL Java_org_littlenursery_game_PubShareService_changeTotalMoney(JNIEnv* env, jobject self,
                                                                                    jint amount);
JNIEXPORT void JNICALL Java_org_littlenursery_game_PubShareService_pictureDidSave(JNIEnv* env, jobject self,
                                                                                  jint result);
JNIEXPORT void JNICALL
Java_org_littlenursery_game_PubShareService_didFailToReceiveRewardResponse(JNIEnv* env, jobject self);
JNIEXPORT void JNICALL Java_org_littlenursery_game_PubShareService_didReceiveRewardResponse(
    JNIEnv* env, jobject self, jint unused, jstring s1, jstring s2, jstring s3, jstring s4, jstring s5);

}  // extern "C"
