// Reading the text tables, and what a lookup answers.
#include <fstream>
#include <map>
#include <string>

#include "KitFixture.h"
#include "engine/platform/Platform.h"
#include "support/Languages.h"
#include "support/Singleton.h"

namespace kittest {
namespace {

using KXSupports::KXLanguages;
using Table = std::map<std::string, std::string>;

// A value ends at the first semicolon, even one inside the quotes, so "x;y" is read as "x". An
// entry with an empty value is left out of the map, and text that breaks off after a lone quote
// does not disturb the entries before it.
TEST(LanguagesParse, ReadsEntriesTheWayTheTablesAreWritten) {
    struct Case {
        const char* name;
        std::string text;
        Table pairs;
    } cases[] = {
        {"plain, spaces kept",
         "\"Hello\" = \"Hello there \";\n\"Bye\"=\"See you\";\n",
         {{"Hello", "Hello there "}, {"Bye", "See you"}}},
        {"empty value", "\"Empty\" = \"\";\n\"Next\" = \"n\";", {{"Next", "n"}}},
        {"later key wins", "\"K\" = \"one\";\n\"K\" = \"two\";", {{"K", "two"}}},
        {"semicolon cuts the value", "\"A\" = \"x;y\";\n\"B\" = \"b\";", {{"A", "x"}, {"B", "b"}}},
        {"comments and blank lines", "// texts\n\n\"A\" = \"a\";\n/* more */\n", {{"A", "a"}}},
        {"no closing semicolon", "\"A\" = \"a\"", {{"A", "a"}}},
        {"lone quote at the end", "\"A\" = \"a\";\n\"", {{"A", "a"}}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(KXLanguages::parse(c.text), c.pairs) << c.name;
}

TEST(LanguagesParse, ReadsAnEntryOfAnyLength) {
    const std::string value(30000, 'v');
    // The short entry after the long one shows that reading goes on at the right place once 30000
    // characters have been taken.
    const auto pairs = KXLanguages::parse("\"Long\" = \"" + value + "\";\n\"After\" = \"a\";");
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs.at("Long"), value);
    EXPECT_EQ(pairs.at("After"), "a");
}

// EXPECT_EQ on two char pointers compares addresses, not letters. The answer is the caller's own
// pointer, so it is good only as long as the key passed in lives.
TEST(Languages, AMissingKeyAnswersWithTheSamePointer) {
    KXLanguages* texts = KXLanguages::curLanguages();
    EXPECT_EQ(texts, KXLanguages::curLanguages());
    const char* key = "no such key anywhere";
    EXPECT_EQ(texts->valueForString(key), key);
    EXPECT_EQ(texts->valueForString(key), key);  // now stored empty, still the key
}

using LanguagesTable = KitTest;

TEST_F(LanguagesTable, ReadsTheTableOfTheDevicesLanguage) {
    std::ofstream(dir / "assets" / "en.txt") << "\"Hello\" = \"Hi\";\n";
    std::ofstream(dir / "assets" / "jp.txt") << "\"Hello\" = \"Konnichiwa\";\n";
    KXLanguages* texts = KXLanguages::curLanguages();
    // The language is shared by the whole program, so it is noted here and put back below for the
    // tests that follow.
    const LanguageType before = currentLanguage();
    setCurrentLanguage(LanguageType::English);
    // Setting the language does not by itself say the table is read again; the reset reads the
    // file for the language now set.
    texts->resetCurrentLanguage();
    EXPECT_STREQ(texts->valueForString("Hello"), "Hi");
    setCurrentLanguage(LanguageType::Japanese);
    texts->resetCurrentLanguage();
    EXPECT_STREQ(texts->valueForString("Hello"), "Konnichiwa");
    setCurrentLanguage(before);
    // With the folder gone the reset must also drop the Japanese text: "Hello" answers with itself
    // again, not with the last table's entry.
    std::filesystem::remove_all(dir / "assets");
    texts->resetCurrentLanguage();
    const char* key = "Hello";
    EXPECT_EQ(texts->valueForString(key), key);
}

TEST(Singleton, GivesOneObject) {
    EXPECT_EQ(KXSingleton<Table>::instance(), KXSingleton<Table>::instance());
    // What one call stores, the next one finds. Adding a key that is already there changes nothing
    // in a map, so the size stays 1 even if the test is repeated in one process.
    KXSingleton<Table>::instance()->emplace("a", "b");
    EXPECT_EQ(KXSingleton<Table>::instance()->size(), 1u);
}

}  // namespace
}  // namespace kittest
