#include "runtime/strings.h"

#include "runtime/cp1252.h"
#include "runtime/error.h"

#include <utility>

namespace rt {

namespace {

void requireNonNegative(int n)
{
    if (n < 0)
        raise(ErrInvalidProcedureCall);
}

qsizetype leadingBlanks(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    return i;
}

qsizetype trailingBlanks(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && s[s.size() - 1 - i] == u' ')
        ++i;
    return i;
}

// Joins a surrogate pair into one code point before mapping, since neither half has a case of its
// own; a lone half goes through map as it stands.
template <typename Map> QString mapLetters(const QString &s, Map map)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        char32_t c = s[i].unicode();
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(s[i], s[i + 1]);
            ++i;
        }
        out += QChar::fromUcs4(map(c));
    }
    return out;
}

} // namespace

QString LTrim(const QString &s)
{
    return s.mid(leadingBlanks(s));
}

QString RTrim(const QString &s)
{
    return s.left(s.size() - trailingBlanks(s));
}

QString Trim(const QString &s)
{
    const QStringView kept = TrimmedView(s);
    return kept.size() == s.size() ? s : kept.toString();
}

QString Trim(QString &&s)
{
    const QStringView kept = TrimmedView(s);
    return kept.size() == s.size() ? std::move(s) : kept.toString();
}

QStringView TrimmedView(QStringView s)
{
    const qsizetype first = leadingBlanks(s);
    // Trailing blanks are counted only in what follows the leading ones. For three blanks first is
    // 3 and the rest is empty, giving length 0; counting over all of s would give 3 - 3 - 3 = -3.
    return s.sliced(first, s.size() - first - trailingBlanks(s.sliced(first)));
}

QString Left(const QString &s, int length)
{
    requireNonNegative(length);
    return s.left(length);
}

QString Right(const QString &s, int length)
{
    requireNonNegative(length);
    return s.right(length);
}

QString Mid(const QString &s, int start)
{
    if (start < 1)
        raise(ErrInvalidProcedureCall);
    return start > s.size() ? QString() : s.mid(start - 1);
}

QString Mid(const QString &s, int start, int length)
{
    if (start < 1)
        raise(ErrInvalidProcedureCall);
    requireNonNegative(length);
    return start > s.size() ? QString() : s.mid(start - 1, length);
}

int InStr(int start, const QString &s, const QString &find)
{
    if (start < 1)
        raise(ErrInvalidProcedureCall);
    // A start of size + 1 passes, so an empty find in "abc" from 4 gives 4, but from 5 gives 0.
    if (s.isEmpty() || start > s.size() + 1)
        return 0;
    if (find.isEmpty())
        return start;
    // A miss is -1 in indexOf, so adding 1 gives both the position from 1 and the 0 for not found.
    return int(s.indexOf(find, start - 1, Qt::CaseSensitive) + 1);
}

int InStr(const QString &s, const QString &find)
{
    return InStr(1, s, find);
}

QString UCase(const QString &s)
{
    return mapLetters(s, [](char32_t c) { return QChar::toUpper(c); });
}

QString LCase(const QString &s)
{
    return mapLetters(s, [](char32_t c) { return QChar::toLower(c); });
}

QString Space(int count)
{
    return String(count, QChar(u' '));
}

QString String(int count, QChar c)
{
    requireNonNegative(count);
    return QString(count, c);
}

QString String(int count, const QString &first)
{
    // Must precede first[0], so an empty text is refused even when count is 0.
    if (first.isEmpty())
        raise(ErrInvalidProcedureCall);
    return String(count, first[0]);
}

QString Chr(int code)
{
    if (code < 0 || code > 255)
        raise(ErrInvalidProcedureCall);
    return QString(charOfCp1252(static_cast<unsigned char>(code)));
}

int Asc(const QString &text)
{
    if (text.isEmpty())
        raise(ErrInvalidProcedureCall);
    return cp1252OfChar(text[0]);
}

} // namespace rt
