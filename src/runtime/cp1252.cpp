#include "runtime/cp1252.h"

#include <QHash>

#include <cstdint>
#include <cstring>

namespace rt {

namespace {

// The bytes 0x80 to 0x9F; every other byte is the Latin-1 character of its number.
constexpr char16_t high[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

const QHash<char16_t, unsigned char> &bytesOfHighChars()
{
    static const QHash<char16_t, unsigned char> table = [] {
        QHash<char16_t, unsigned char> t;
        for (int i = 0; i < 32; ++i)
            t.insert(high[i], static_cast<unsigned char>(0x80 + i));
        return t;
    }();
    return table;
}

} // namespace

QChar charOfCp1252(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(high[byte - 0x80]);
    return QChar(char16_t(byte));
}

unsigned char cp1252OfChar(QChar c)
{
    const char16_t u = c.unicode();
    // 0x80-0x9F are not their own bytes (the euro sign and others live there),
    // except for the five undefined ones, which the table maps to themselves.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<unsigned char>(u);
    return bytesOfHighChars().value(u, '?');
}

bool fitsCp1252(QStringView text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80 && cp1252OfChar(c) == '?')
            return false;
    return true;
}

namespace {

// Four characters below 0x80 at once, the most of any text: false, and
// nothing written, when one of them is not.
bool narrowFourAscii(const char16_t *from, char *to)
{
    std::uint64_t four;
    std::memcpy(&four, from, sizeof four);
    if (four & 0xFF80FF80FF80FF80ull)
        return false;
    for (int k = 0; k < 4; ++k)
        to[k] = char(from[k]);
    return true;
}

} // namespace

void appendCp1252(QByteArray &out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char *bytes = out.data() + start;
    const char16_t *chars = text.utf16();
    const qsizetype size = text.size();
    qsizetype n = 0;
    for (qsizetype i = 0; i < size;) {
        if (i + 4 <= size && narrowFourAscii(chars + i, bytes + n)) {
            i += 4;
            n += 4;
            continue;
        }
        const char16_t u = chars[i++];
        if (QChar::isHighSurrogate(u) && i < size && QChar::isLowSurrogate(chars[i]))
            ++i; // one character, one "?"
        bytes[n++] = static_cast<char>(cp1252OfChar(QChar(u)));
    }
    out.resize(start + n);
}

QByteArray toCp1252(const QString &text)
{
    QByteArray out;
    appendCp1252(out, text);
    return out;
}

QString fromCp1252(const QByteArray &bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *dst = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        dst[i] = charOfCp1252(static_cast<unsigned char>(bytes[i]));
    return out;
}

} // namespace rt
