#include "db/likepattern.h"

namespace db {

namespace {

char16_t folded(QChar c)
{
    return c.toCaseFolded().unicode();
}

} // namespace

std::optional<LikePattern> LikePattern::compile(QStringView pattern)
{
    LikePattern compiled;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        Element e;
        if (c == u'*') {
            // A run of stars matches what one star matches.
            if (!compiled.m_elements.isEmpty() &&
                compiled.m_elements.back().kind == Element::AnyRun)
                continue;
            e.kind = Element::AnyRun;
        } else if (c == u'?') {
            e.kind = Element::AnyOne;
        } else if (c == u'#') {
            e.kind = Element::Digit;
        } else if (c == u'[') {
            const qsizetype close = pattern.indexOf(u']', i + 1);
            if (close < 0)
                return std::nullopt;
            const auto set = compileSet(pattern.mid(i + 1, close - i - 1));
            if (!set)
                return std::nullopt;
            i = close;
            // [] matches the empty text: it takes no character.
            if (set->kind == Element::Set && set->ranges.isEmpty() && !set->negated)
                continue;
            e = *set;
        } else {
            e.c = folded(c);
        }
        compiled.m_elements.append(e);
    }
    return compiled;
}

// The body of [...]: a leading ! negates; a-z is a range; a - first or last
// stands for itself.
std::optional<LikePattern::Element> LikePattern::compileSet(QStringView body)
{
    Element e;
    e.kind = Element::Set;
    qsizetype i = 0;
    if (!body.isEmpty() && body[0] == u'!') {
        e.negated = true;
        i = 1;
    }
    for (; i < body.size(); ++i) {
        const char16_t low = folded(body[i]);
        if (i + 2 < body.size() && body[i + 1] == u'-') {
            const char16_t high = folded(body[i + 2]);
            if (high < low)
                return std::nullopt;
            e.ranges.append({low, high});
            i += 2;
        } else {
            e.ranges.append({low, low});
        }
    }
    return e;
}

bool LikePattern::matchesOne(const Element &e, char16_t c) const
{
    switch (e.kind) {
    case Element::Literal:
        return e.c == c;
    case Element::AnyOne:
        return true;
    case Element::Digit:
        return c >= u'0' && c <= u'9';
    case Element::Set: {
        bool inSet = false;
        for (const Range &r : e.ranges)
            inSet = inSet || (c >= r.low && c <= r.high);
        return inSet != e.negated;
    }
    case Element::AnyRun:
        break;
    }
    return false;
}

// Every element but a star takes exactly one character, so on a mismatch it
// is enough to let the last star take one character more and try again.
bool LikePattern::matches(QStringView text) const
{
    QString t(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        t[i] = QChar(folded(text[i]));
    const qsizetype m = m_elements.size();
    qsizetype p = 0, s = 0;
    qsizetype starP = -1, starS = 0;
    while (s < t.size()) {
        if (p < m && m_elements[p].kind == Element::AnyRun) {
            starP = p++;
            starS = s;
        } else if (p < m && matchesOne(m_elements[p], t[s].unicode())) {
            ++p;
            ++s;
        } else if (starP >= 0) {
            p = starP + 1;
            s = ++starS;
        } else {
            return false;
        }
    }
    while (p < m && m_elements[p].kind == Element::AnyRun)
        ++p;
    return p == m;
}

} // namespace db
