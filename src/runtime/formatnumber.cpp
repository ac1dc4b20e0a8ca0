// Number masks: 0 # placeholders, "," grouping or scaling, "." point, "%",
// E+ E- e+ e- exponents, literals. Rounding works on the number's 15-digit
// decimal text, halves away from zero, so that 2.675 shows as 2.68 the way it
// reads rather than as its binary value would round.
#include "runtime/numbermask.h"
#include "runtime/numbers.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <string>

namespace rt::fmt {

namespace {

// A decimal number: digits without leading or trailing zeros, and the place of
// the full stop counted from the first digit (1234.5: "12345", 4; .05: "5",
// -1). Zero has no digits. Fifteen digits stay within the string's own
// storage, so a value of a report allocates nothing here.
struct Decimal {
    std::string digits;
    int point = 0;
    bool isZero() const { return digits.empty(); }
};

Decimal decimalOf(double d)
{
    Decimal x;
    if (d == 0 || !std::isfinite(d))
        return x;
    int exponent = 0;
    significantDigits(std::fabs(d), 15, x.digits, exponent);
    while (!x.digits.empty() && x.digits.back() == '0')
        x.digits.pop_back();
    x.point = exponent + 1;
    return x;
}

// Keeps the first `keep` digits, rounding the rest half away from zero.
void roundTo(Decimal &x, int keep)
{
    if (x.isZero() || keep >= int(x.digits.size()))
        return;
    if (keep < 0) {
        x = Decimal();
        return;
    }
    const bool up = x.digits[std::size_t(keep)] >= '5';
    x.digits.resize(std::size_t(keep));
    if (up) {
        int i = int(x.digits.size()) - 1;
        while (i >= 0 && x.digits[std::size_t(i)] == '9')
            x.digits[std::size_t(i--)] = '0';
        if (i >= 0) {
            ++x.digits[std::size_t(i)];
        } else {
            x.digits.insert(x.digits.begin(), '1');
            ++x.point;
        }
    }
    while (!x.digits.empty() && x.digits.back() == '0')
        x.digits.pop_back();
    if (x.digits.empty())
        x = Decimal();
}

// The digit at place i counted from the full stop (0 the first after it,
// -1 the last before it).
char digitAt(const Decimal &x, int i)
{
    const int k = x.point + i;
    return k >= 0 && k < int(x.digits.size()) ? x.digits[std::size_t(k)] : '0';
}

bool isPlaceholder(const Section &s, int i)
{
    return i < s.size() && !s[i].literal &&
           (s[i].c == QLatin1Char('0') || s[i].c == QLatin1Char('#'));
}

// A comma after a whole placeholder groups thousands when more whole
// placeholders follow it, and divides by a thousand when it ends them.
void readComma(const Section &s, int i, NumberMask &m)
{
    if (m.wholeCount == 0) {
        m.pieces.append({Item::Literal, QLatin1Char(',')});
        return;
    }
    int j = i + 1;
    while (j < s.size() && !s[j].literal && s[j].c == QLatin1Char(','))
        ++j;
    if (isPlaceholder(s, j))
        m.grouping = true;
    else
        ++m.scale;
}

NumberMask parseNumberMask(const Section &s)
{
    NumberMask m;
    enum { Whole, Fraction, Exponent } part = Whole;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i].c;
        if (s[i].literal) {
            m.pieces.append({Item::Literal, c});
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (part == Whole) {
                if (c == QLatin1Char('0') && m.firstWholeZero < 0)
                    m.firstWholeZero = m.wholeCount;
                ++m.wholeCount;
                m.pieces.append({Item::Whole, c});
            } else if (part == Fraction) {
                ++m.fractionCount;
                m.pieces.append({Item::Fraction, c});
            } else {
                ++m.exponentCount;
                m.exponentZeros += c == QLatin1Char('0');
                m.pieces.append({Item::ExponentDigit, c});
            }
        } else if (c == QLatin1Char('.') && part == Whole) {
            part = Fraction;
            m.pieces.append({Item::Point, c});
        } else if (c == QLatin1Char(',') && part == Whole) {
            readComma(s, i, m);
        } else if (c == QLatin1Char('%')) {
            ++m.percent;
            m.pieces.append({Item::Literal, c});
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && part != Exponent &&
                   m.wholeCount + m.fractionCount > 0 && i + 1 < s.size() && !s[i + 1].literal &&
                   (s[i + 1].c == QLatin1Char('+') || s[i + 1].c == QLatin1Char('-'))) {
            part = Exponent;
            m.scientific = true;
            m.pieces.append({Item::Exponent, c, s[i + 1].c == QLatin1Char('+')});
            ++i;
        } else {
            m.pieces.append({Item::Literal, c});
        }
    }
    return m;
}

QString exponentText(int exponent, const NumberMask &m, bool plus)
{
    QString sign = exponent < 0 ? QStringLiteral("-") : (plus ? QStringLiteral("+") : QString());
    QString digits = QString::number(std::abs(exponent));
    if (exponent == 0 && m.exponentZeros == 0)
        digits.clear();
    return sign + digits.rightJustified(m.exponentZeros, QLatin1Char('0'));
}

// The characters of a number's text as they are laid, kept on the stack:
// a mask writes them one by one for every value of a report.
using Laying = QVarLengthArray<char16_t, 64>;

// Lays the whole digits into the placeholders: one digit each from the right,
// the leftmost taking all that remain, commas between groups of three.
class WholeLayout {
public:
    WholeLayout(std::string digits, const NumberMask &m) : m_digits(std::move(digits)), m_mask(m)
    {
        const int minimum = m.firstWholeZero < 0 ? 0 : m.wholeCount - m.firstWholeZero;
        if (int(m_digits.size()) < minimum)
            m_digits.insert(0, std::size_t(minimum) - m_digits.size(), '0');
    }
    // Appends the text of whole placeholder j (0 the leftmost).
    void appendAt(Laying &out, int j) const
    {
        const int n = m_mask.wholeCount, size = int(m_digits.size());
        // Placeholder j covers the digits from `first` up to `last`.
        const int last = size - (n - j);
        const int first = j == 0 ? 0 : last;
        appendGrouped(out, std::max(first, 0), last);
    }
    void appendAll(Laying &out) const { appendGrouped(out, 0, int(m_digits.size()) - 1); }

private:
    void appendGrouped(Laying &out, int first, int last) const
    {
        const int size = int(m_digits.size());
        for (int g = first; g <= last; ++g) {
            out.append(char16_t(m_digits[std::size_t(g)]));
            const int fromRight = size - 1 - g;
            if (m_mask.grouping && fromRight > 0 && fromRight % 3 == 0)
                out.append(u',');
        }
    }
    std::string m_digits;
    const NumberMask &m_mask;
};

// Which fraction placeholders show: all "0" ones and every "#" up to the last
// digit that is not zero.
int shownFraction(const NumberMask &m, const std::string &fraction)
{
    int shown = 0, index = 0;
    for (const Piece &p : m.pieces) {
        if (p.item != Item::Fraction)
            continue;
        ++index;
        if (p.c == QLatin1Char('0') || fraction[std::size_t(index - 1)] != '0')
            shown = index;
    }
    return shown;
}

struct Laid {
    QString text;
    bool zero; // every digit shown is zero
};

Laid layNumber(double magnitude, const NumberMask &m)
{
    Decimal x = decimalOf(magnitude);
    if (!x.isZero())
        x.point += 2 * m.percent - 3 * m.scale;
    int exponent = 0;
    if (m.scientific && !x.isZero()) {
        roundTo(x, std::max(m.wholeCount + m.fractionCount, 1));
        exponent = x.point - m.wholeCount;
        x.point = m.wholeCount;
    } else {
        roundTo(x, x.point + m.fractionCount);
    }
    std::string whole;
    for (int i = -std::max(x.point, 0); i < 0; ++i)
        whole += digitAt(x, i);
    std::string fraction;
    for (int i = 0; i < m.fractionCount; ++i)
        fraction += digitAt(x, i);

    const int shown = shownFraction(m, fraction);
    Laying out;
    const WholeLayout layout(std::move(whole), m);
    int wholeIndex = 0, fractionIndex = 0;
    bool wholeWritten = m.wholeCount > 0;
    for (const Piece &p : m.pieces) {
        switch (p.item) {
        case Item::Literal:
            out.append(p.c.unicode());
            break;
        case Item::Whole:
            layout.appendAt(out, wholeIndex++);
            break;
        case Item::Point:
            if (!wholeWritten) // digits with no whole placeholder still show
                layout.appendAll(out);
            wholeWritten = true;
            out.append(u'.');
            break;
        case Item::Fraction:
            if (fractionIndex < shown)
                out.append(char16_t(fraction[std::size_t(fractionIndex)]));
            ++fractionIndex;
            break;
        case Item::Exponent: {
            const QString e = p.c + exponentText(exponent, m, p.plus);
            for (const QChar c : e)
                out.append(c.unicode());
            break;
        }
        case Item::ExponentDigit: // written with its exponent letter
            break;
        }
    }
    if (!wholeWritten)
        layout.appendAll(out);
    return {QString(reinterpret_cast<const QChar *>(out.constData()), out.size()), x.isZero()};
}

} // namespace

NumberSections readNumberSections(const QList<Section> &sections)
{
    NumberSections read(std::size_t(sections.size()));
    for (qsizetype i = 0; i < sections.size(); ++i) {
        NumberSection &n = read[std::size_t(i)];
        n.empty = sections[i].isEmpty();
        n.kind = kindOf(sections[i]);
        if (n.kind == SectionKind::Number)
            n.mask = parseNumberMask(sections[i]);
        else
            n.literal = literalText(sections[i]);
    }
    return read;
}

QString formatNumber(double d, const NumberSections &sections)
{
    const bool negative = d < 0;
    const NumberSection *section = &sections[0];
    bool ownSign = false; // a negative section writes no minus sign of its own
    if (negative && sections.size() >= 2 && !sections[1].empty) {
        section = &sections[1];
        ownSign = true;
    } else if (d == 0 && sections.size() >= 3 && !sections[2].empty) {
        section = &sections[2];
    }
    if (section->kind != SectionKind::Number)
        return section->literal;
    Laid laid = layNumber(std::fabs(d), section->mask);
    // A negative number that rounds to zero shows no minus sign.
    if (negative && !ownSign && !laid.zero)
        laid.text.prepend(QLatin1Char('-'));
    return laid.text;
}

} // namespace rt::fmt
