// Every key of the progress store and every notification name, in one place.
#pragma once

namespace keys {

// Launch and daily bonus.
inline constexpr const char* kAppFirstLaunch = "App_first_launch";
// Values are found again by the exact text of the key, so changing a text cuts off what players
// have already saved under it.
inline constexpr const char* kBonusPreSaveTime = "PLOMTA_BONUS_PRE_SAVE_TIME";
inline constexpr const char* kBonusTimes = "PLOMTA_CURRENT_BONUS_TIMES";
inline constexpr const char* kPicture = "picture";

// Economy and the level map.
inline constexpr const char* kMyCoins = "My_Coins";
// Coins and gems are separate balances under separate keys.
inline constexpr const char* kMyGems = "My_Gems";
inline constexpr const char* kMyLevel = "My_Level";
inline constexpr const char* kWinCoins = "KEY_WIN_COINS";
// Capitals and prefixes follow no common pattern, so a key cannot be derived from its neighbours;
// use the constant.
inline constexpr const char* kLevelIndexCarIn = "LevelIndexCarIn";
// "LEVEL_2_UNLOCKED" ... "LEVEL_6_UNLOCKED"; index 0 and 1 unused.
inline constexpr const char* kLevelUnlocked[7] = {nullptr,
                                                  nullptr,
                                                  "LEVEL_2_UNLOCKED",
                                                  "LEVEL_3_UNLOCKED",
                                                  "LEVEL_4_UNLOCKED",
                                                  "LEVEL_5_UNLOCKED",
                                                  "LEVEL_6_UNLOCKED"};
// "LEVEL_1_PASSED" ... "LEVEL_6_PASSED"; index 0 unused.
inline constexpr const char* kLevelPassed[7] = {nullptr,          "LEVEL_1_PASSED", "LEVEL_2_PASSED",
                                                "LEVEL_3_PASSED", "LEVEL_4_PASSED", "LEVEL_5_PASSED",
                                                "LEVEL_6_PASSED"};

// Tools bought with gems.
inline constexpr const char* kUnlockFan = "unlock_fengshan";
// The constant's name and the stored text may differ, as for the fan above. Renaming the constant
// is harmless, changing the text is not.
inline constexpr const char* kUnlockBathTowel = "unlock_bathTowel";
// The spelling UNLCOK is part of the stored key, here and in the keys below. With another
// spelling, a purchase already saved would no longer be found.
inline constexpr const char* kUnlockDoctorTissue = "BABY_DOCTOR_UNLCOK_ZHIJIN_KEY";
inline constexpr const char* kUnlockSpaBodyWash = "BABY_SPA_UNLCOK_SHUANGSHENFEN_KEY";
inline constexpr const char* kUnlockCareLight = "BABY_CARE_UNLCOK_LIGHT_KEY";
// The clothes keys come in two sets that differ by KID alone, such as COAT and KIDCOAT. Swapping
// them would tie an unlock to the wrong item.
inline constexpr const char* kUnlockSkirt = "NEW_DRESSED_UNLCOK_SKIRT_KEY";
inline constexpr const char* kUnlockCoat = "NEW_DRESSED_UNLCOK_COAT_KEY";
inline constexpr const char* kUnlockPants = "NEW_DRESSED_UNLCOK_PANTS_KEY";
inline constexpr const char* kUnlockKidCoat = "NEW_DRESSED_UNLCOK_KIDCOAT_KEY";
inline constexpr const char* kUnlockKidPants = "NEW_DRESSED_UNLCOK_KIDPANTS_KEY";
inline constexpr const char* kUnlockKidShoes = "NEW_DRESSED_UNLCOK_KIDSHOES_KEY";

// Mini-game best scores.
inline constexpr const char* kBestJumpLadder = "GAME_JUMPLADDER_HIGHSCORE";
// Each game has a text of its own; two games sharing one would overwrite each other's best score.
inline constexpr const char* kBestFive = "GAME_FIVE_HIGHSCORE";
inline constexpr const char* kBestSix = "GAME_SIX_HIGHSCORE";
inline constexpr const char* kBestHitBrick = "GAME_HITBRICK_HIGHSCORE";
inline constexpr const char* kBestOne = "GAME_ONE_HIGHSCORE";
inline constexpr const char* kBestTwo = "GAME_TWO_HIGHSCORE";
inline constexpr const char* kBestThree = "GAME_THREE_HIGHSCORE";
inline constexpr const char* kBestFour = "GAME_FOUR_HIGHSCORE";
inline constexpr const char* kBestFishing = "GAME_FISHING_HIGHSCORE";

}  // namespace keys

namespace notes {

// These texts name notifications and are not store keys. Sender and observer must use the same
// text, and a mismatch gives no compile error, so both should take it from here.
inline constexpr const char* kCoinsChanged = "NOTIFICATION_COINS_NUM_CHANGE";
inline constexpr const char* kBonusButtonRefresh = "NOTIFICATION_BONUSBUTTON_REFRESH";
inline constexpr const char* kShareButtonEnable = "NOTIFICATION_SHAREBUTTON_ENABLE";
inline constexpr const char* kComeToForeground = "event_come_to_foreground";

}  // namespace notes
