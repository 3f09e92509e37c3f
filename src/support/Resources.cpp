// The catalogue's table, and names made only when the pattern takes exactly
// the arguments given (a text, then whole numbers).
#include "support/Resources.h"

#include <cstdio>
#include <memory>

namespace {

// Room for 99 characters and the closing zero; snprintf cuts a longer name there.
constexpr std::size_t kNameBuffer = 100;

// The conversions of a pattern, in order ('s' or 'd'); false for any other.
bool conversions(const std::string& pattern, std::string& kinds) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') continue;
        // Steps onto the letter after the percent sign. A doubled percent sign takes no argument
        // and is passed over, while "%5d" is refused at the 5. "%stp_dmz%d_%d.png" yields "sdd".
        if (++i >= pattern.size()) return false;
        if (pattern[i] == '%') continue;
        if (pattern[i] != 's' && pattern[i] != 'd') return false;
        kinds += pattern[i];
    }
    return true;
}

std::unique_ptr<KXResources>& shared() {
    // Built at the first call, so it is ready whenever other code first asks for the catalogue.
    static std::unique_ptr<KXResources> resources;
    return resources;
}

}  // namespace

KXItems::KXItems(int indexFirst, int count, std::string pattern)
    : count_(count), indexFirst_(indexFirst), pattern_(std::move(pattern)) {}

KXItems::KXItems(int indexFirst, int count, std::string pattern, std::string firstPrefix,
                 std::string secondPrefix)
    : count_(count),
      indexFirst_(indexFirst),
      pattern_(std::move(pattern)),
      secondPrefix_(std::move(secondPrefix)),
      firstPrefix_(std::move(firstPrefix)) {}

KXItems::KXItems(int indexFirst, int count, std::string pattern, std::string firstPrefix,
                 std::string secondPrefix, int middleIndexFirst, int middleIndexLast)
    : KXItems(indexFirst, count, std::move(pattern), std::move(firstPrefix), std::move(secondPrefix)) {
    middleFirst_ = middleIndexFirst;
    middleLast_ = middleIndexLast;
}

// Both bounds stay -1 unless the longest constructor set them, which gives false. The range 1 to 5
// gives true; a range of a single index, such as 3 to 3, gives false.
bool KXItems::isMiddleIndexable() const {
    return middleFirst_ >= 0 && middleLast_ > 0 && middleFirst_ < middleLast_;
}

std::string KXItems::getFileName(int index, bool flag) const {
    return format(flag ? firstPrefix_ : secondPrefix_, {index});
}

std::string KXItems::getFileName(int index, int middleIndex, bool flag) const {
    return format(flag ? firstPrefix_ : secondPrefix_, {index, middleIndex});
}

std::string KXItems::format(const std::string& prefix, const std::vector<int>& numbers) const {
    std::string kinds;
    if (!conversions(pattern_, kinds)) return "";
    // snprintf has undefined behaviour when its arguments do not match the pattern, so the kinds
    // must agree exactly first. A prefix and two numbers want "sdd"; two numbers given to
    // "szsp_d%d.png" want "dd", find "d" and end in an empty name.
    const std::string wanted = (prefix.empty() ? "" : "s") + std::string(numbers.size(), 'd');
    if (kinds != wanted) return "";
    char name[kNameBuffer] = {};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const char* p = pattern_.c_str();
    // The two getFileName overloads pass one or two numbers, so these four calls cover the cases.
    if (prefix.empty())
        numbers.size() == 1 ? std::snprintf(name, sizeof name, p, numbers[0])
                            : std::snprintf(name, sizeof name, p, numbers[0], numbers[1]);
    else
        numbers.size() == 1 ? std::snprintf(name, sizeof name, p, prefix.c_str(), numbers[0])
                            : std::snprintf(name, sizeof name, p, prefix.c_str(), numbers[0], numbers[1]);
#pragma GCC diagnostic pop
    return name;
}

KXResources* KXResources::shareResouces() {
    auto& r = shared();
    if (!r) r.reset(new KXResources());
    return r.get();
}

// Pointers from shareResouces, and references to its two lists, dangle after this.
void KXResources::clearResources() { shared().reset(); }

void KXResources::init() {
    // A row holds the first index, the count, the pattern, the prefix for a set flag and the one
    // for a clear flag, then the range of the second index.
    thumbnails_ = {
        {1, 16, "sl_tp_dmz1_%d.png"},   {1, 6, "sl_szsp_d%d.png"},          {1, 8, "sl_fst%d.png"},
        {1, 16, "sl_yzjy_dmz1_%d.png"}, {1, 8, "sl_st_%s%d.png", "z", "y"}, {1, 6, "sl_sw_jz_%d.png"},
        {1, 4, "sl_sm_sbg%d.png"},
    };
    // The rows follow the order and index ranges of the thumbnails, so a position means the same
    // family in both lists. With the first row, getFileName(3, 2, true) gives "ztp_dmz3_2.png".
    pictures_ = {
        {1, 16, "%stp_dmz%d_%d.png", "z", "y", 1, 5},
        {1, 6, "szsp_d%d.png"},
        {1, 8, "%sfst%d.png", "z", "y"},
        {1, 16, "%szjy_dmz%d_%d.png", "z", "y", 1, 5},
        {1, 8, "st_%s%d.png", "z", "y"},
        {1, 6, "sw_jz_%d.png"},
        {1, 4, "sm_%sbg%d.png", "h", "s"},
    };
}
