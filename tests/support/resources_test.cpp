// The image catalogue's families turn indices into file names, and never
// format a name with arguments its pattern does not take.
#include "support/Resources.h"

#include <gtest/gtest.h>

namespace {

// The first test checks a table of index and flag combinations against the expected file names,
// then which families accept a middle index. The second covers long names, other patterns and
// clearing the catalogue. Both reach it through shareResouces, and the second asks for a new
// pointer after clearResources instead of going on with the old one.
TEST(SupportCatalogue, FamiliesNameTheirPictures) {
    KXResources* r = KXResources::shareResouces();
    const auto& thumbs = r->thumbnails();
    const auto& pics = r->pictures();
    // These stop the test on a mismatch, because the table below indexes up to element 6 of both.
    ASSERT_EQ(thumbs.size(), 7u);
    ASSERT_EQ(pics.size(), 7u);
    struct Case {
        // The table refers to the families instead of copying them, so the catalogue must stay in
        // place while the loop runs.
        const KXItems& family;
        int index, middle;  // middle -1: the one-index form
        bool flag;
        const char* name;
    };
    const Case cases[] = {
        {thumbs[4], 3, -1, true, "sl_st_z3.png"},
        {thumbs[4], 3, -1, false, "sl_st_y3.png"},
        {pics[0], 2, 4, true, "ztp_dmz2_4.png"},
        {pics[6], 1, -1, true, "sm_hbg1.png"},
        {pics[6], 1, -1, false, "sm_sbg1.png"},
        {thumbs[1], 6, -1, true, "sl_szsp_d6.png"},
        {thumbs[1], 6, -1, false, "sl_szsp_d6.png"},
        {pics[3], 16, 5, false, "yzjy_dmz16_5.png"},
        // Arguments that the pattern does not take give no name at all.
        {pics[0], 2, -1, true, ""},
        {thumbs[0], 1, 2, true, ""},
    };
    for (const Case& c : cases) {
        const std::string name = c.middle < 0 ? c.family.getFileName(c.index, c.flag)
                                              : c.family.getFileName(c.index, c.middle, c.flag);
        EXPECT_EQ(name, c.name);
    }
    EXPECT_EQ(thumbs[0].getIndexLast(), 16);
    std::vector<bool> middle;
    for (const auto& f : pics) middle.push_back(f.isMiddleIndexable());
    EXPECT_EQ(middle, (std::vector<bool>{true, false, false, true, false, false, false}));
    for (const auto& f : thumbs) EXPECT_FALSE(f.isMiddleIndexable());
}

TEST(SupportCatalogue, NamesStayInsideTheirBufferAndTheCatalogueCanBeMadeAgain) {
    // The full name would be 120 letters plus "1.png"; the expected result is its first 99
    // characters, so the number and extension are cut off.
    const KXItems wide(1, 3, std::string(120, 'a') + "%d.png");
    EXPECT_EQ(wide.getFileName(1, true), std::string(99, 'a'));
    const KXItems odd(1, 3, "pic_%x.png");
    EXPECT_EQ(odd.getFileName(1, true), "");
    // An escaped percent sign takes no argument, so this pattern still counts as having one index.
    const KXItems percent(1, 3, "100%%_%d.png");
    EXPECT_EQ(percent.getFileName(7, false), "100%_7.png");

    KXResources* first = KXResources::shareResouces();
    EXPECT_EQ(KXResources::shareResouces(), first);
    KXResources::clearResources();
    KXResources* fresh = KXResources::shareResouces();
    EXPECT_EQ(fresh->thumbnails().size() + fresh->pictures().size(), 14u);
    EXPECT_EQ(fresh->pictures()[4].getFileName(8, true), "st_z8.png");
}

}  // namespace
