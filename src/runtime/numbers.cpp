#include "runtime/numbers.h"

#include "runtime/error.h"

#include <cmath>

namespace rt {

namespace {
// Digits of |d| to `precision` significant digits in the runtime's layout.
QString significantText(double d, int precision)
{
    if (d == 0)
        return QStringLiteral("0");
    if (!std::isfinite(d))
        raise(ErrOverflow);
    const bool negative = d < 0;
    const QString e = QString::number(std::fabs(d), 'e', precision - 1); // d.ddddde+XX
    const int ePos = e.indexOf(QLatin1Char('e'));
    QString mantissa = e.left(ePos);
    const int exponent = e.mid(ePos + 1).toInt();
    mantissa.remove(QLatin1Char('.'));
    while (mantissa.size() > 1 && mantissa.endsWith(QLatin1Char('0')))
        mantissa.chop(1);

    QString out;
    if (exponent >= precision || exponent < -4) {
        out = mantissa.left(1);
        if (mantissa.size() > 1)
            out += QLatin1Char('.') + mantissa.mid(1);
        out += QString(QLatin1Char('E')) + QLatin1Char(exponent < 0 ? '-' : '+') +
               QString::number(std::abs(exponent)).rightJustified(2, QLatin1Char('0'));
    } else if (exponent < 0) {
        out = QLatin1Char('.') + QString(-exponent - 1, QLatin1Char('0')) + mantissa;
    } else if (mantissa.size() <= exponent + 1) {
        out = mantissa + QString(exponent + 1 - mantissa.size(), QLatin1Char('0'));
    } else {
        out = mantissa.left(exponent + 1) + QLatin1Char('.') + mantissa.mid(exponent + 1);
    }
    return negative ? QLatin1Char('-') + out : out;
}

bool isSkippedBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r');
}

int digitValue(QChar c, int base)
{
    const char a = c.toLatin1();
    int v = -1;
    if (a >= '0' && a <= '9')
        v = a - '0';
    else if (a >= 'a' && a <= 'f')
        v = a - 'a' + 10;
    else if (a >= 'A' && a <= 'F')
        v = a - 'A' + 10;
    return v < base ? v : -1;
}

// The digits after "&H" or "&O" from position `start`; a value that fits 16
// bits is read as a signed 16-bit one, else as a signed 32-bit one. Returns
// the number of characters used through `used` (0 when there is no digit).
double radixNumber(const QString &s, int start, int base, int *used)
{
    quint64 n = 0;
    int i = start;
    for (; i < s.size(); ++i) {
        const int digit = digitValue(s[i], base);
        if (digit < 0)
            break;
        n = n * base + quint64(digit);
        if (n > 0xFFFFFFFFull)
            raise(ErrOverflow);
    }
    *used = i - start;
    if (n <= 0xFFFFu)
        return double(static_cast<qint16>(static_cast<quint16>(n)));
    return double(static_cast<qint32>(static_cast<quint32>(n)));
}

// Length of the decimal number at the start of s (sign, digits, one full stop,
// exponent), 0 when s does not begin with one.
int decimalLength(const QString &s)
{
    const int n = s.size();
    int i = 0;
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        ++i;
    int digits = 0;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && s[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    const int end = i;
    if (i < n && QStringLiteral("EeDd").contains(s[i])) {
        int j = i + 1;
        if (j < n && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-')))
            ++j;
        const int expStart = j;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128)
            ++j;
        if (j > expStart)
            return j;
    }
    return end;
}

// A decimal number text (as decimalLength accepts it) to a double; error 6
// beyond the Double range.
double decimalValue(QString number)
{
    for (QChar &c : number)
        if (c == QLatin1Char('D') || c == QLatin1Char('d'))
            c = QLatin1Char('E');
    if (number.endsWith(QLatin1Char('.')))
        number.chop(1);
    const double d = number.toDouble();
    if (!std::isfinite(d))
        raise(ErrOverflow);
    return d == 0 ? 0.0 : d; // no negative zero
}
} // namespace

QString numberText(double d)
{
    return significantText(d, 15);
}

QString singleText(float f)
{
    return significantText(f, 7);
}

QString currencyText(Currency c)
{
    const bool negative = c.scaled < 0;
    const std::uint64_t a = negative ? std::uint64_t(-(c.scaled + 1)) + 1 : std::uint64_t(c.scaled);
    const QString whole = QString::number(a / 10000);
    QString frac = QString::number(a % 10000).rightJustified(4, QLatin1Char('0'));
    while (frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    QString out = (whole == QLatin1String("0") && !frac.isEmpty()) ? QString() : whole;
    if (!frac.isEmpty())
        out += QLatin1Char('.') + frac;
    return negative ? QLatin1Char('-') + out : out;
}

QString withLeadingZero(const QString &trimmed)
{
    if (trimmed.startsWith(QLatin1Char('.')))
        return QLatin1Char('0') + trimmed;
    if (trimmed.startsWith(QLatin1String("-.")))
        return QLatin1String("-0") + trimmed.mid(1);
    return trimmed;
}

QString Str(const Value &v)
{
    switch (v.type()) {
    case Value::Type::Boolean:
    case Value::Type::Date:
        return v.toString();
    case Value::Type::String:
        return Str(v.toDouble());
    case Value::Type::Empty:
        return QStringLiteral(" 0");
    default: {
        const QString t = v.toString();
        return t.startsWith(QLatin1Char('-')) ? t : QLatin1Char(' ') + t;
    }
    }
}

QString Str(double d)
{
    return Str(Value::number(d));
}

double Val(const QString &text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!isSkippedBlank(c))
            s += c;
    if (s.size() >= 2 && s[0] == QLatin1Char('&')) {
        const QChar r = s[1].toUpper();
        if (r != QLatin1Char('H') && r != QLatin1Char('O'))
            return 0;
        int used = 0;
        return radixNumber(s, 2, r == QLatin1Char('H') ? 16 : 8, &used);
    }
    const int length = decimalLength(s);
    return length == 0 ? 0.0 : decimalValue(s.left(length));
}

std::optional<double> numberFromText(const QString &text)
{
    QString s = text.trimmed();
    bool negative = false;
    if (s.startsWith(QLatin1Char('(')) && s.endsWith(QLatin1Char(')'))) {
        negative = true;
        s = s.mid(1, s.size() - 2).trimmed();
    }
    if (s.startsWith(QLatin1Char('&')) && s.size() > 2) {
        const QChar r = s[1].toUpper();
        if (r != QLatin1Char('H') && r != QLatin1Char('O'))
            return std::nullopt;
        int used = 0;
        const double d = radixNumber(s, 2, r == QLatin1Char('H') ? 16 : 8, &used);
        if (used != s.size() - 2)
            return std::nullopt;
        return negative ? -d : d;
    }
    // The sign may stand before or after a "$".
    QString sign;
    if (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+'))) {
        sign = s.left(1);
        s = s.mid(1);
    }
    if (s.startsWith(QLatin1Char('$')))
        s = s.mid(1);
    if (sign.isEmpty() && (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+')))) {
        sign = s.left(1);
        s = s.mid(1);
    }
    // Thousands commas are allowed between digits of the whole part only.
    const int point = s.indexOf(QLatin1Char('.'));
    const int wholeEnd = point < 0 ? s.size() : point;
    QString plain;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char(',')) {
            if (i == 0 || i >= wholeEnd || !s[i - 1].isDigit())
                return std::nullopt;
            continue;
        }
        plain += s[i];
    }
    plain = sign + plain;
    if (plain.isEmpty() || decimalLength(plain) != plain.size())
        return std::nullopt;
    QString number = plain;
    for (QChar &c : number)
        if (c == QLatin1Char('D') || c == QLatin1Char('d'))
            c = QLatin1Char('E');
    double d = number.toDouble();
    if (d == 0)
        d = 0;
    return negative ? -d : d;
}

} // namespace rt
