/*
 * Cuts Rich Text bytes into control words, hex escapes and plain runs. Each scan function takes
 * the position by reference and moves it past what it used, so calls can follow one another along
 * the same bytes, and each checks the size before it looks at a byte. No state is kept between
 * calls.
 */
#include "gui/richtext/richtextscan.h"

#include <algorithm>
#include <cmath>

namespace gui::richtext {
namespace {

constexpr qint64 MaxParameter = 0x7FFFFFFF;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool digitAt(const QByteArray &bytes, qsizetype pos)
{
    return pos < bytes.size() && isDigit(bytes.at(pos));
}

// A parameter's digits, with the fraction our own writer gives label sizes
// ("\cellx2674.5"): it belongs to the number and must not show as text.
double scanNumber(const QByteArray &bytes, qsizetype &pos, bool *found)
{
    double value = 0;
    while (digitAt(bytes, pos)) {
        *found = true;
        // The cap is applied at each digit, so the whole part stays at 2147483647 however many
        // digits follow.
        value = std::min(value * 10 + (bytes.at(pos) - '0'), double(MaxParameter));
        ++pos;
    }
    // A full stop with no digit after it is left where it is, as text.
    if (*found && pos + 1 < bytes.size() && bytes.at(pos) == '.' && isDigit(bytes.at(pos + 1))) {
        ++pos;
        double scale = 0.1;
        while (digitAt(bytes, pos)) {
            value += (bytes.at(pos) - '0') * scale;
            scale /= 10;
            ++pos;
        }
    }
    return value;
}

} // namespace

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isBlank(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

ControlWord scanControlWord(const QByteArray &bytes, qsizetype &pos)
{
    const qsizetype size = bytes.size();
    const qsizetype start = pos;
    while (pos < size && isLetter(bytes.at(pos)))
        ++pos;
    ControlWord word;
    word.name = bytes.mid(start, pos - start);

    bool negative = false;
    // A minus belongs to the word only when a digit follows; otherwise it stays as text.
    if (pos + 1 < size && bytes.at(pos) == '-' && isDigit(bytes.at(pos + 1))) {
        negative = true;
        ++pos;
    }
    const double value = scanNumber(bytes, pos, &word.hasParameter);
    // One space ends the word and is used up; a second one is text.
    if (pos < size && bytes.at(pos) == ' ')
        ++pos;
    // Halves round away from zero: 2674.5 becomes 2675 and -2674.5 becomes -2675.
    word.parameter = int(std::lround(negative ? -value : value));
    return word;
}

int scanHexByte(const QByteArray &bytes, qsizetype &pos)
{
    const int high = pos < bytes.size() ? hexValue(bytes.at(pos)) : -1;
    const int low = pos + 1 < bytes.size() ? hexValue(bytes.at(pos + 1)) : -1;
    // Both digits are checked before pos moves; "41" gives 4 * 16 + 1 = 65.
    if (high < 0 || low < 0)
        return -1;
    pos += 2;
    return high * 16 + low;
}

QByteArray scanPlainRun(const QByteArray &bytes, qsizetype &pos)
{
    const qsizetype start = pos;
    while (pos < bytes.size()) {
        const char c = bytes.at(pos);
        if (c == '\\' || c == '{' || c == '}' || static_cast<unsigned char>(c) < 0x20)
            break;
        ++pos;
    }
    return bytes.mid(start, pos - start);
}

} // namespace gui::richtext
