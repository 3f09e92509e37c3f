// What the game asks of the device beyond files, time and sound: the player's
// language, a message box and opening a web address. Hosts install the hooks.
#pragma once

#include <functional>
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

using MessageBoxHook = std::function<void(const std::string& text, const std::string& title)>;
// Shows the text through the host's hook; logs it when there is none.
void messageBox(const std::string& text, const std::string& title);
void setMessageBoxHook(MessageBoxHook hook);

using OpenURLHook = std::function<bool(const std::string& url)>;
// False when the host cannot open it (or has no hook: then it is logged).
bool openURL(const std::string& url);
void setOpenURLHook(OpenURLHook hook);

}  // namespace engine
