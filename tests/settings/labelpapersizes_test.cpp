/*
 * Checks the paper list in both directions: its codes and their order, then the lookups between
 * name and code. An unknown name gives 0, while an unknown code gives an empty result.
 */
#include "settings/labelpapersizes.h"

#include <gtest/gtest.h>

using namespace settings;

TEST(PaperSizes, ListsTheEighteenCodesInOrder)
{
    // The codes have gaps, so a position in the list is not a code: index 7 holds 16.
    const std::vector<int> expected{1,  2,  3,  4,  5,  6,  7,  16, 19,
                                    20, 21, 22, 23, 37, 38, 39, 40, 41};
    std::vector<int> codes;
    for (int i = 0; i < paperSizeCount; ++i)
        codes.push_back(paperSizes()[i].code);
    EXPECT_EQ(codes, expected);
    const QStringList names = paperSizeNames();
    ASSERT_EQ(names.size(), paperSizeCount);
    EXPECT_EQ(names.first(), "Letter, 8 1/2 x 11 in.");
    EXPECT_EQ(names.last(), "German Legal Fanfold, 8 1/2 x 13 in.");
}

TEST(PaperSizes, EveryNameMapsToItsCodeAndBack)
{
    for (int i = 0; i < paperSizeCount; ++i) {
        const PaperSize &size = paperSizes()[i];
        // This also fails if one name is listed under two codes, since a name can give only one.
        EXPECT_EQ(paperCodeForName(QString::fromLatin1(size.name)), size.code) << size.name;
        EXPECT_EQ(paperNameForCode(size.code), QString::fromLatin1(size.name)) << size.code;
    }
}

TEST(PaperSizes, CodesOutsideTheListHaveNoName)
{
    // Most of these lie beside a gap or an end of the list. 1.5 must not be cut to 1 and shown as
    // Letter.
    for (double code : {0.0, 8.0, 15.0, 17.0, 24.0, 36.0, 42.0, -1.0, 1.5})
        EXPECT_FALSE(paperNameForCode(code).has_value()) << code;
}

TEST(PaperSizes, OnlyAnExactNameGivesACode)
{
    struct Case {
        const char *text;
        int code;
    };
    // Nothing is trimmed or adjusted before comparing, so a leading blank is enough to give 0.
    const Case cases[] = {
        {"Envelope #10, 4 1/8 x 9 1/2 in.", 20},
        {"Envelope #10, 4 1/8 x 9 1/2", 0}, // the options dialog's wording
        {"Letter, 8 1/2 x 11in.", 0},       // one blank missing
        {"letter, 8 1/2 x 11 in.", 0},      // case differs
        {"German Std Fanfold, 8 1/2 x 12 in.", 0},
        {" Legal, 8 1/2 x 14 in.", 0},
        {"", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(paperCodeForName(QString::fromLatin1(c.text)), c.code) << c.text;
}
