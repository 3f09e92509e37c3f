// Log lines reach the sinks whole, debug lines reach stderr only when asked for,
// and the language comes from the locale.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace {

// Sends lines through the log and compares what the sinks and stderr receive, then checks how a
// locale string becomes a language. Sinks and the stderr switches are shared by the process, so
// each test removes its sink and sets the switches again before it compares. The sinks refer to
// local vectors and must not outlive them.
TEST(LogTest, SinksGetWholeLinesWithoutTheirNewline) {
    std::vector<std::string> lines;
    int sink = engine::addLogSink([&](const std::string& line) { lines.push_back(line); });
    engine::setLogToStderr(false);
    // The word is long enough to overrun a modest fixed buffer; the "|7" expected after it shows
    // that the end was not cut off.
    std::string longWord(3000, 'w');
    engine::log("level %d passed\n", 1);
    engine::log("%s|%d", longWord.c_str(), 7);
    engine::removeLogSink(sink);
    engine::log("after removal");
    engine::setLogToStderr(true);
    EXPECT_EQ(lines, (std::vector<std::string>{"level 1 passed", longWord + "|7"}));
}

// A sink (the driver's events) gets every line; stderr gets the faults, and the
// debug lines only while they are asked for.
TEST(LogTest, DebugLinesReachStderrOnlyWhenAskedFor) {
    std::vector<std::string> lines;
    int sink = engine::addLogSink([&](const std::string& line) { lines.push_back(line); });
    std::string quiet, loud;
    engine::setDebugToStderr(false);
    // Each capture must be fetched before the next one starts, so the two halves are taken in
    // turn.
    testing::internal::CaptureStderr();
    engine::debugLog("prop NUM = %d", 7);
    engine::log("missing asset: %s", "a.png");
    quiet = testing::internal::GetCapturedStderr();
    engine::setDebugToStderr(true);
    testing::internal::CaptureStderr();
    engine::debugLog("prop NUM = %d", 8);
    loud = testing::internal::GetCapturedStderr();
    // Goes back to what the environment asks for, not simply to off, so a run with debug lines
    // wanted keeps them.
    engine::setDebugToStderr(engine::debugWanted(std::getenv("NURSERY_DEBUG")));
    engine::removeLogSink(sink);
    EXPECT_EQ(quiet, "missing asset: a.png\n");
    EXPECT_EQ(loud, "prop NUM = 8\n");
    // The sink got the first debug line although stderr did not. Its lines carry no newline, while
    // stderr's do.
    EXPECT_EQ(lines, (std::vector<std::string>{"prop NUM = 7", "missing asset: a.png", "prop NUM = 8"}));

    struct Case {
        const char* value;
        bool wanted;
    } cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"1", true}, {"all", true}};
    // Unset, empty and "0" mean no; the other values here mean yes, so it need not be "1".
    for (const Case& c : cases)
        EXPECT_EQ(engine::debugWanted(c.value), c.wanted) << (c.value ? c.value : "unset");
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
    // The language part ends at an underscore, dot or at sign and is compared without regard to
    // case. It must match whole: "jav" begins with "ja" but falls back to English, as do "C" and
    // the empty string.
    for (const Case& c : cases) EXPECT_EQ(engine::languageFromLocale(c.locale), c.language) << c.locale;
    EXPECT_STREQ(engine::languageCode(engine::LanguageType::Japanese), "ja");
}

}  // namespace
