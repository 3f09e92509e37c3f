// What the game asks of the device beyond files, time and sound: the player's
// language and a message box.
#pragma once

#include <string>

namespace engine {

enum class LanguageType {
    English,
    Chinese,
    French,
    Italian,
    German,
    Spanish,
    Dutch,
    Russian,
    Korean,
    Japanese,
    Hungarian,
    Portuguese,
    Arabic,
};

// Default: from $LANG ("ja_JP.UTF-8" is Japanese); English when unknown.
LanguageType currentLanguage();
void setCurrentLanguage(LanguageType language);
// "ja_JP.UTF-8", "ja", "fr_FR" ... to a language; English when unknown.
LanguageType languageFromLocale(const std::string& locale);
// Two letters: "en", "ja", ...
const char* languageCode(LanguageType language);

// Tells the player (here: the log).
void messageBox(const std::string& text, const std::string& title);

}  // namespace engine
