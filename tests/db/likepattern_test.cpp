#include "db/likepattern.h"

#include <gtest/gtest.h>

namespace {

struct LikeCase {
    const char *pattern;
    const char *text;
    bool matches;
};

void PrintTo(const LikeCase &c, std::ostream *os)
{
    *os << c.text << " LIKE " << c.pattern;
}

class LikePatternMatch : public testing::TestWithParam<LikeCase> {};

TEST_P(LikePatternMatch, FollowsTheOriginalWildcards)
{
    const auto pattern = db::LikePattern::compile(QString::fromUtf8(GetParam().pattern));
    ASSERT_TRUE(pattern.has_value());
    EXPECT_EQ(pattern->matches(QString::fromUtf8(GetParam().text)), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Wildcards, LikePatternMatch,
    testing::Values(
        LikeCase{"Smith", "smith", true}, LikeCase{"Smith", "Smithe", false},
        LikeCase{"S*", "Smith", true}, LikeCase{"S*", "", false}, LikeCase{"*", "", true},
        LikeCase{"*th", "Smith", true}, LikeCase{"*i*", "Smith", true},
        LikeCase{"*x*", "Smith", false}, LikeCase{"a*b*c", "aXbYbZc", true},
        LikeCase{"a*b*c", "aXbYbZ", false}, LikeCase{"**a", "bba", true},
        LikeCase{"Sm?th", "Smyth", true}, LikeCase{"Sm?th", "Smth", false},
        LikeCase{"#", "7", true}, LikeCase{"#", "x", false}, LikeCase{"A##", "a12", true},
        LikeCase{"A##", "A1", false}, LikeCase{"[abc]*", "Bert", true},
        LikeCase{"[abc]*", "Dora", false}, LikeCase{"[a-f]1", "E1", true},
        LikeCase{"[A-F]1", "g1", false}, LikeCase{"[!a-f]*", "Gus", true},
        LikeCase{"[!a-f]*", "Abe", false}, LikeCase{"[a-cx-z]", "y", true},
        LikeCase{"[-a]", "-", true}, LikeCase{"[a-]", "-", true}, LikeCase{"[*]", "*", true},
        LikeCase{"[*]", "a", false}, LikeCase{"[?]x", "?x", true}, LikeCase{"[#]1", "#1", true},
        LikeCase{"[[]a", "[a", true}, LikeCase{"a]", "a]", true}, LikeCase{"a[]b", "ab", true},
        LikeCase{"100%", "100%", true}, LikeCase{"100%", "1000", false},
        LikeCase{"a_b", "axb", false}, LikeCase{"a_b", "A_B", true},
        LikeCase{"ÄRGER*", "ärgerlich", true}, LikeCase{"*'*", "O'Neil", true}));

TEST(LikePattern, RefusesUnclosedListsAndBackwardRanges)
{
    EXPECT_FALSE(db::LikePattern::compile(u"ab[c").has_value());
    EXPECT_FALSE(db::LikePattern::compile(u"[z-a]").has_value());
    EXPECT_TRUE(db::LikePattern::compile(u"").has_value());
}

TEST(LikePattern, ManyStarsOverALongTextStayFast)
{
    // Backtracking over every star would take far longer than a test runs.
    const auto pattern = db::LikePattern::compile(u"*a*a*a*a*a*a*a*a*b");
    ASSERT_TRUE(pattern.has_value());
    EXPECT_FALSE(pattern->matches(QString(5000, u'a')));
}

} // namespace
