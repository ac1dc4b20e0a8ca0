/*
 * Checks LikePattern in two steps: compile turns a pattern into a matcher, or into an empty result
 * if it is malformed, and matches then tests a whole text. Hand-written cases fix the meaning of
 * the wildcards, and one long text guards against slow matching. Generated long patterns are
 * compared with referenceLike, a plain matcher that has no bracket lists, so the generator leaves
 * them out.
 */
#include "db/likepattern.h"

#include <gtest/gtest.h>
#include <vector>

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

// The pattern must cover the whole text, so "Smith" refuses "Smithe". Inside brackets *, ? and #
// stand for themselves, as does a hyphen at either end of the list. A ] without an opening bracket
// is plain text, and an empty list [] takes up no character, so "a[]b" fits "ab".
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

// The text has no b, so failure is certain only after all the ways to share out 5000 letters among
// the stars are ruled out.
TEST(LikePattern, ManyStarsOverALongTextStayFast)
{
    // Backtracking over every star would take far longer than a test runs.
    const auto pattern = db::LikePattern::compile(u"*a*a*a*a*a*a*a*a*b");
    ASSERT_TRUE(pattern.has_value());
    EXPECT_FALSE(pattern->matches(QString(5000, u'a')));
}

// The matcher carries the places it has reached as bits, 64 to a word; the
// reference below tries every split of the text instead, on patterns that
// reach across word ends, so a place lost at a word's edge shows.
bool referenceLike(QStringView p, QStringView t)
{
    // reached[j]: the first j pattern characters match the text so far.
    std::vector<bool> reached(std::size_t(p.size()) + 1, false);
    reached[0] = true;
    // Leading stars can match nothing, so the places behind them are reached before any text is
    // read.
    for (qsizetype j = 0; j < p.size() && p[j] == u'*'; ++j)
        reached[std::size_t(j) + 1] = true;
    for (const QChar c : t) {
        // Places are built afresh for each character: one that cannot take it is not carried over
        // and drops out.
        std::vector<bool> next(reached.size(), false);
        for (qsizetype j = 0; j < p.size(); ++j) {
            if (!reached[std::size_t(j)])
                continue;
            // A star takes the character and stays where it is, while the other pattern characters
            // take one and move on.
            if (p[j] == u'*')
                next[std::size_t(j)] = true;
            else if (p[j] == u'?' || (p[j] == u'#' && c.isDigit()) || p[j].toLower() == c.toLower())
                next[std::size_t(j) + 1] = true;
        }
        // A star just reached may also match nothing, which opens the place behind it. Going
        // upwards lets this run through several stars in a row. With "a*" and the text "a", the
        // letter reaches place 1 and this loop adds place 2, the end, so the text matches.
        for (qsizetype j = 0; j < p.size(); ++j)
            if (next[std::size_t(j)] && p[j] == u'*')
                next[std::size_t(j) + 1] = true;
        reached = next;
    }
    // Only the place behind the last pattern character means that the pattern is used up together
    // with the text.
    return reached.back();
}

TEST(LikePattern, LongPatternsMatchAsEveryWayOfSplittingTheTextWould)
{
    std::uint32_t seed = 12345;
    // A fixed seed makes each run test the same patterns. The product wraps at 32 bits, and the
    // result comes from the upper half because the low bits of such a generator repeat after short
    // cycles.
    auto next = [&seed](std::uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    const QString pieces[] = {u"a"_qs, u"A"_qs, u"b"_qs, u"*"_qs, u"?"_qs, u"#"_qs, u"1"_qs};
    for (int round = 0; round < 400; ++round) {
        // In the text a star becomes zero to two letters b, ? and # become 1, and other characters
        // are copied except for about one in twenty, which turns into b.
        QString pattern, text;
        // Lengths run from 60 to 199, on both sides of the word edges at 64, 128 and 192.
        const std::uint32_t length = 60 + next(140);
        // Even rounds draw from the first three pieces, which are plain letters; odd rounds draw
        // from all seven, wildcards included.
        for (std::uint32_t i = 0; i < length; ++i)
            pattern += pieces[next(round % 2 ? 7 : 3)];
        // Texts that mostly fit, so the matcher gets far into the pattern.
        for (const QChar c : pattern)
            if (c == u'*')
                text += QString(qsizetype(next(3)), u'b');
            else if (c == u'?' || c == u'#')
                text += u'1';
            else
                text += next(20) == 0 ? u'b' : c;
        SCOPED_TRACE(pattern.toStdString() + " / " + text.toStdString());
        const auto compiled = db::LikePattern::compile(pattern);
        ASSERT_TRUE(compiled.has_value());
        EXPECT_EQ(compiled->matches(text), referenceLike(pattern, text));
        // One more letter makes a text that fitted fail unless the pattern's end can absorb it,
        // which tests that the match reaches the very end.
        EXPECT_EQ(compiled->matches(text + u'a'), referenceLike(pattern, text + u'a'));
    }
}

} // namespace
