// Log lines reach the sinks whole, and the language comes from the locale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace {

TEST(LogTest, SinksGetWholeLinesWithoutTheirNewline) {
    std::vector<std::string> lines;
    int sink = engine::addLogSink([&](const std::string& line) { lines.push_back(line); });
    engine::setLogToStderr(false);
    std::string longWord(3000, 'w');
    engine::log("level %d passed\n", 1);
    engine::log("%s|%d", longWord.c_str(), 7);
    engine::removeLogSink(sink);
    engine::log("after removal");
    engine::setLogToStderr(true);
    EXPECT_EQ(lines, (std::vector<std::string>{"level 1 passed", longWord + "|7"}));
}

TEST(LanguageTest, LocaleNamesTheLanguage) {
    struct Case {
        const char* locale;
        engine::LanguageType language;
    } cases[] = {
        {"ja_JP.UTF-8", engine::LanguageType::Japanese},
        {"ja", engine::LanguageType::Japanese},
        {"JA_jp", engine::LanguageType::Japanese},
        {"en_GB.UTF-8", engine::LanguageType::English},
        {"fr_FR@euro", engine::LanguageType::French},
        {"C.UTF-8", engine::LanguageType::English},
        {"", engine::LanguageType::English},
        {"jav_ID", engine::LanguageType::English},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::languageFromLocale(c.locale), c.language) << c.locale;
    EXPECT_STREQ(engine::languageCode(engine::LanguageType::Japanese), "ja");
}

}  // namespace
