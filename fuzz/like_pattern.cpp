// LIKE patterns: any pattern against any text, checked against a plain
// reference that tries every way of splitting the text (for patterns without
// lists); and a text written as a pattern matches itself.
#include "db/likepattern.h"
#include "fuzzcheck.h"

#include <vector>

namespace {

// A '#' in the pattern takes only the digits 0 to 9 and never a '#' in the text, so the last case
// shuts it out. Stars are left to the caller.
bool takes(QChar p, QChar c)
{
    return p == u'?' || (p == u'#' && c >= u'0' && c <= u'9') ||
           (p != u'#' && p.toCaseFolded() == c.toCaseFolded());
}

// Keeps, for each j, whether the first j pattern characters can take the text read so far, so
// shared beginnings are not tried again. With "a*" on "ab", 'a' reaches position 1 and the star
// passes it on to 2; 'b' is taken by the star, which holds 1 and again gives 2, the end: a match.
bool referenceLike(const QString &p, const QString &t)
{
    std::vector<char> reached(std::size_t(p.size()) + 1, 0);
    auto passStars = [&](std::vector<char> &r) {
        // Going upwards lets one sweep pass a whole run of stars, since a mark just set is read
        // next.
        for (qsizetype j = 0; j < p.size(); ++j)
            if (r[std::size_t(j)] && p[j] == u'*')
                r[std::size_t(j) + 1] = 1;
    };
    reached[0] = 1;
    passStars(reached);
    for (const QChar c : t) {
        std::vector<char> next(reached.size(), 0);
        for (qsizetype j = 0; j < p.size(); ++j) {
            if (!reached[std::size_t(j)])
                continue;
            if (p[j] == u'*')
                next[std::size_t(j)] = 1;
            else if (takes(p[j], c))
                next[std::size_t(j) + 1] = 1;
        }
        passStars(next);
        reached.swap(next);
    }
    return reached.back();
}

// Puts each special character in a list of its own: "a*[" becomes "a[*][[]".
QString asPattern(const QString &text)
{
    QString p;
    for (const QChar c : text)
        p += (c == u'*' || c == u'?' || c == u'#' || c == u'[') ? u'[' + QString(c) + u']'
                                                                : QString(c);
    return p;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto [first, second] = fuzz::splitAtLineFeed(fuzz::bytesOf(data, size));
    const QString pattern = QString::fromUtf8(first);
    const QString text = QString::fromUtf8(second);
    if (const auto compiled = db::LikePattern::compile(pattern)) {
        const bool matched = compiled->matches(text);
        // The reference is quadratic: kept to sizes it answers quickly.
        if (!pattern.contains(u'[') && pattern.size() * text.size() < 20000)
            fuzz::check(matched == referenceLike(pattern, text), "as the reference matches");
    }
    const auto itself = db::LikePattern::compile(asPattern(text));
    fuzz::check(itself && itself->matches(text), "a text as a pattern matches itself");
    // The stars must take the pattern's text on either side, which may be empty.
    const auto inside = db::LikePattern::compile(u'*' + asPattern(text) + u'*');
    fuzz::check(inside && inside->matches(pattern + text + pattern), "found inside a text");
    return 0;
}
