// The player's language and the message box.
#include "engine/platform/Platform.h"

#include <cstdlib>
#include <optional>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// One table maps languages to two-letter codes and is searched in both directions, with English as
// the fallback. The current language is a single optional, filled from LANG on the first read
// unless it was set earlier, and kept from then on. The message box just writes a log line.
struct Language {
    LanguageType type;
    const char* code;
};

constexpr Language kLanguages[] = {
    {LanguageType::English, "en"},  {LanguageType::Chinese, "zh"},   {LanguageType::French, "fr"},
    {LanguageType::Italian, "it"},  {LanguageType::German, "de"},    {LanguageType::Spanish, "es"},
    {LanguageType::Dutch, "nl"},    {LanguageType::Russian, "ru"},   {LanguageType::Korean, "ko"},
    {LanguageType::Japanese, "ja"}, {LanguageType::Hungarian, "hu"}, {LanguageType::Portuguese, "pt"},
    {LanguageType::Arabic, "ar"},
};

std::optional<LanguageType>& chosen() {
    static std::optional<LanguageType> language;
    return language;
}

}  // namespace

LanguageType languageFromLocale(const std::string& locale) {
    // "pt_BR.UTF-8" is cut at the underscore to "pt". Without a separator the search gives npos,
    // and substr keeps the whole string.
    std::string code = locale.substr(0, locale.find_first_of("_.@-"));
    // Lowercases ASCII letters by hand, so the result does not depend on the C locale: "JA"
    // matches "ja".
    for (char& c : code)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    for (const Language& l : kLanguages)
        if (code == l.code) return l.type;
    return LanguageType::English;
}

const char* languageCode(LanguageType language) {
    for (const Language& l : kLanguages)
        if (l.type == language) return l.code;
    return "en";
}

LanguageType currentLanguage() {
    if (!chosen()) {
        const char* lang = std::getenv("LANG");
        chosen() = languageFromLocale(lang ? lang : "");
    }
    return *chosen();
}

// Called before the first read, this keeps LANG from being consulted at all.
void setCurrentLanguage(LanguageType language) { chosen() = language; }

void messageBox(const std::string& text, const std::string& title) {
    log("%s: %s", title.c_str(), text.c_str());
}

}  // namespace engine
