// The texts of the device's language: a table of key and text pairs read from
// "en.txt" or "jp.txt" on first use and kept for the life of the process.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace KXSupports {

class KXLanguages {
public:
    // The one table, loaded on first use and never destroyed.
    static KXLanguages* curLanguages();

    // The text for the key; the key itself (the same pointer) when the table has
    // none or an empty one.
    const char* valueForString(const char* key);
    // Empties the table and reads it again for the language now reported.
    void resetCurrentLanguage();

    // The pairs of a table file's bytes; a later entry of a key wins.
    static std::map<std::string, std::string> parse(std::string_view data);

    virtual ~KXLanguages() = default;

private:
    KXLanguages();
    void initCurLanguage();

    int language_ = 0;
    std::map<std::string, std::string> table_;
};

}  // namespace KXSupports
