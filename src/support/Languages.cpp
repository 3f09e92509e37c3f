// Reading the text tables. An entry is "key" = "value"; and nothing inside the
// quotes may be a quote or a semicolon; whatever lies between entries is skipped.
#include "support/Languages.h"

#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Platform.h"

namespace KXSupports {

namespace {

// The non-empty pieces of an entry between its double quotes.
std::vector<std::string_view> quotedPieces(std::string_view entry) {
    std::vector<std::string_view> pieces;
    std::size_t i = 0;
    while (i < entry.size()) {
        const std::size_t quote = entry.find('"', i);
        const std::size_t end = quote == std::string_view::npos ? entry.size() : quote;
        // Text between two quotes counts as a piece even when it lies outside a key or value, so
        // the " = " in the middle is a piece too. Two quotes side by side leave nothing to add.
        if (end > i) pieces.push_back(entry.substr(i, end - i));
        i = end + 1;
    }
    return pieces;
}

}  // namespace

KXLanguages* KXLanguages::curLanguages() {
    static KXLanguages* table = new KXLanguages();
    return table;
}

KXLanguages::KXLanguages() { initCurLanguage(); }

std::map<std::string, std::string> KXLanguages::parse(std::string_view data) {
    std::map<std::string, std::string> pairs;
    std::size_t p = 0;
    while (p < data.size()) {
        const std::size_t quote = data.find('"', p);
        if (quote == std::string_view::npos) break;
        p = quote + 1;
        if (p == data.size()) break;
        if (data[p] == ';') {
            ++p;
            continue;
        }
        const std::size_t semicolon = data.find(';', p);
        const std::size_t end = semicolon == std::string_view::npos ? data.size() : semicolon;
        const std::string_view entry = data.substr(p, end - p);
        // An entry with no semicolon runs to the end of the data and is the last one.
        p = end == data.size() ? end : end + 1;

        const auto pieces = quotedPieces(entry);
        // The entry starts after its opening quote, so key" = "value" splits into key, then the
        // equals sign with its spaces, then value: the text is piece 2. An empty value leaves two
        // pieces and the pair is dropped, which a lookup then treats like an unknown key.
        if (pieces.size() >= 3) pairs[std::string(pieces[0])] = std::string(pieces[2]);
    }
    return pairs;
}

void KXLanguages::initCurLanguage() {
    const engine::LanguageType language = engine::currentLanguage();
    language_ = int(language);
    const char* file = language == engine::LanguageType::Japanese ? "jp.txt" : "en.txt";
    // Cleared before the file is looked for, so a language without a file leaves an empty table
    // and lookups hand back their keys, not texts of the previous language.
    table_.clear();
    const std::string path = engine::FileUtils::get()->fullPathForFilename(file);
    if (path.empty()) return;
    const std::vector<unsigned char> bytes = engine::FileUtils::get()->getDataFromFile(path);
    table_ = parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void KXLanguages::resetCurrentLanguage() { initCurLanguage(); }

const char* KXLanguages::valueForString(const char* key) {
    if (!key) return key;
    // An unknown key is entered with an empty text, so a lookup can grow the table. The pointer
    // returned for a known key belongs to the table and holds until the table is next reloaded.
    auto [it, added] = table_.try_emplace(key);
    (void)added;
    return it->second.empty() ? key : it->second.c_str();
}

}  // namespace KXSupports
