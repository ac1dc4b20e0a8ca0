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
    compiled.buildPlaces();
    return compiled;
}

void LikePattern::buildPlaces()
{
    // One place more than elements: the end of the pattern.
    m_words = std::size_t(m_elements.size()) / 64 + 1;
    m_stars.assign(m_words, 0);
    m_anyChar.assign(m_words, 0);
    m_digits.assign(m_words, 0);
    auto set = [](Bits &bits, qsizetype place) {
        bits[std::size_t(place) / 64] |= std::uint64_t(1) << (place % 64);
    };
    for (qsizetype place = 0; place < m_elements.size(); ++place) {
        const Element &e = m_elements[place];
        switch (e.kind) {
        case Element::AnyRun:
            set(m_stars, place);
            break;
        case Element::AnyOne:
            set(m_anyChar, place);
            break;
        case Element::Digit:
            set(m_digits, place);
            break;
        case Element::Set:
            m_setPlaces.append(place);
            break;
        case Element::Literal: {
            Bits &bits = m_literals[e.c];
            bits.resize(m_words, 0);
            set(bits, place);
            break;
        }
        }
    }
}

// The places a character takes: computed once for each character seen, as a
// pattern of many lists would otherwise test them all for every character.
const LikePattern::Bits &LikePattern::placesTaking(char16_t c) const
{
    if (const auto found = m_taking.constFind(c); found != m_taking.cend())
        return *found;
    Bits bits = m_anyChar;
    if (c >= u'0' && c <= u'9')
        for (std::size_t w = 0; w < m_words; ++w)
            bits[w] |= m_digits[w];
    if (const auto literal = m_literals.constFind(c); literal != m_literals.cend())
        for (std::size_t w = 0; w < m_words; ++w)
            bits[w] |= (*literal)[w];
    for (const qsizetype place : m_setPlaces)
        if (matchesOne(m_elements[place], c))
            bits[std::size_t(place) / 64] |= std::uint64_t(1) << (place % 64);
    // Values hold few distinct characters; a text of very many keeps the
    // cache to a bounded size by starting it afresh.
    if (m_taking.size() >= 4096)
        m_taking.clear();
    return *m_taking.insert(c, std::move(bits));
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

bool LikePattern::matchesOne(const Element &e, char16_t c)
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

// The places reached after each character: a place whose element takes the
// character passes on to the next place, a star's place stays reached, and
// reaching a star's place reaches the place after it too (a star may take
// nothing). Stars never stand side by side, so one step of that is enough.
bool LikePattern::matches(QStringView text) const
{
    const std::size_t words = m_words;
    const qsizetype end = m_elements.size();
    Bits &reached = m_scratch;
    reached.assign(words, 0);
    reached[0] = 1;
    auto passStars = [&] {
        std::uint64_t carry = 0;
        for (std::size_t w = 0; w < words; ++w) {
            const std::uint64_t atStar = reached[w] & m_stars[w];
            reached[w] |= (atStar << 1) | carry;
            carry = atStar >> 63;
        }
    };
    passStars();
    for (const QChar ch : text) {
        const Bits &taking = placesTaking(folded(ch));
        std::uint64_t carry = 0;
        std::uint64_t any = 0;
        for (std::size_t w = 0; w < words; ++w) {
            const std::uint64_t passed = reached[w] & taking[w];
            const std::uint64_t next = (passed << 1) | carry | (reached[w] & m_stars[w]);
            carry = passed >> 63;
            reached[w] = next;
            any |= next;
        }
        if (any == 0)
            return false;
        passStars();
    }
    return (reached[std::size_t(end) / 64] >> (end % 64)) & 1;
}

} // namespace db
