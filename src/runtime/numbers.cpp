#include "runtime/numbers.h"

#include "runtime/error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace rt {

double readDecimal(const QString &plain);

namespace {
// Digits of |d| to `precision` significant digits in the runtime's layout.
// Numbers are written for every value of a report, so the digits come from
// std::to_chars (correctly rounded, as printf's) into a buffer, and a whole
// number within the precision takes the integer path.
QString significantText(double d, int precision)
{
    if (d == 0)
        return QStringLiteral("0");
    if (!std::isfinite(d))
        raise(ErrOverflow);
    const bool negative = d < 0;
    const double a = std::fabs(d);
    char buffer[64];
    if (a < 1e15 && precision >= 15 && a == std::floor(a)) {
        char *end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(a)).ptr;
        QString out = QString::fromLatin1(buffer, end - buffer);
        return negative ? QLatin1Char('-') + out : out;
    }
    std::string mantissa;
    int exponent = 0;
    significantDigits(a, precision, mantissa, exponent);
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();

    const int digits = int(mantissa.size());
    std::string out;
    if (exponent >= precision || exponent < -4) {
        out = mantissa.substr(0, 1);
        if (digits > 1)
            out += '.' + mantissa.substr(1);
        const int shown = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        if (shown < 10)
            out += '0';
        out += std::to_string(shown);
    } else if (exponent < 0) {
        out = '.' + std::string(std::size_t(-exponent - 1), '0') + mantissa;
    } else if (digits <= exponent + 1) {
        out = mantissa + std::string(std::size_t(exponent + 1 - digits), '0');
    } else {
        out = mantissa.substr(0, std::size_t(exponent + 1)) + '.' +
              mantissa.substr(std::size_t(exponent + 1));
    }
    if (negative)
        out.insert(out.begin(), '-');
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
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
    if (number.endsWith(QLatin1Char('.')))
        number.chop(1);
    const double d = readDecimal(number);
    if (!std::isfinite(d))
        raise(ErrOverflow);
    return d == 0 ? 0.0 : d; // no negative zero
}
} // namespace

namespace {

// The digits of a number in to_chars' scientific form ("1.2345e+02") and the
// exponent of the first.
void readScientific(const char *text, const char *end, std::string &digits, int &exponent)
{
    const char *e = std::find(text, end, 'e');
    digits.clear();
    for (const char *c = text; c < e; ++c)
        if (*c != '.')
            digits += *c;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
}

// `a` in scientific form with so many digits after the first, correctly
// rounded (an exact half to even, as printf does).
void scientificDigits(double a, int decimals, std::string &digits, int &exponent)
{
    char buffer[96];
    const char *end =
        std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::scientific, decimals)
            .ptr;
    readScientific(buffer, end, digits, exponent);
}

// The shortest text that reads back as `a`: its digits into `mantissa`
// and their count, or 0 for a subnormal number, whose binary places are too
// few for what follows. With no more than `precision` digits, `a` lies
// within half a unit of its last binary place of that text, far nearer than
// any half way point of `precision` digits, so rounding it gives the same
// digits: these are padded to `precision`.
int shortestDigits(double a, int precision, std::string &mantissa, int &exponent)
{
    if (a < std::numeric_limits<double>::min())
        return 0;
    char buffer[64];
    const char *end =
        std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::scientific).ptr;
    readScientific(buffer, end, mantissa, exponent);
    const int count = int(mantissa.size());
    if (count <= precision)
        mantissa.resize(std::size_t(precision), '0');
    return count;
}

// The digits when `a` times 1, 10, ... 10000 comes out a whole number N of
// no more than `precision` digits: that product is rounded by half a unit of
// its last binary place at most, so `a` lies as near to N's digits, far
// nearer than any half way point. Amounts with up to four decimals, the most
// common numbers of a report, take this path.
bool scaledWholeDigits(double a, int precision, std::string &mantissa, int &exponent)
{
    double scale = 1;
    for (int k = 0; k <= 4; ++k, scale *= 10) {
        const double n = a * scale;
        if (n >= 1e15)
            return false;
        if (n < 1 || n != std::floor(n))
            continue;
        char digits[20];
        const char *end =
            std::to_chars(digits, digits + sizeof digits, static_cast<unsigned long long>(n)).ptr;
        const int count = int(end - digits);
        if (count > precision)
            return false;
        mantissa.assign(digits, std::size_t(count));
        mantissa.resize(std::size_t(precision), '0');
        exponent = count - 1 - k;
        return true;
    }
    return false;
}

// Rounds the digits up by one unit of the last, carrying into a new first
// digit (and exponent) when they were all nines.
void roundUp(std::string &mantissa, int &exponent)
{
    int i = int(mantissa.size()) - 1;
    for (; i >= 0 && mantissa[std::size_t(i)] == '9'; --i)
        mantissa[std::size_t(i)] = '0';
    if (i >= 0) {
        ++mantissa[std::size_t(i)];
    } else {
        mantissa.insert(mantissa.begin(), '1');
        mantissa.pop_back();
        ++exponent;
    }
}

} // namespace

// The first `precision` significant digits of a (a > 0) and the decimal
// exponent of the first. to_chars rounds an exact half to even; the runtime
// rounds it away from zero (546428.25 in 7 digits is 546428.3), so a value
// that lies exactly half way is rounded up here.
void significantDigits(double a, int precision, std::string &mantissa, int &exponent)
{
    if (scaledWholeDigits(a, precision, mantissa, exponent))
        return;
    const int shortest = shortestDigits(a, precision, mantissa, exponent);
    if (shortest > 0 && shortest <= precision)
        return;
    // Only a number that is exactly a text of one digit more, ending in 5,
    // lies half way; that text would then be its shortest.
    if (shortest == 0 || (shortest == precision + 1 && mantissa.back() == '5')) {
        // A double has 17 significant digits at most before its expansion
        // can only end: 30 more show whether anything follows a 5.
        std::string expansion;
        int power = 0;
        scientificDigits(a, precision + 30, expansion, power);
        const auto p = std::size_t(precision);
        if (expansion[p] == '5' && expansion.find_first_not_of('0', p + 1) == std::string::npos) {
            mantissa = expansion.substr(0, p);
            exponent = power;
            roundUp(mantissa, exponent);
            return;
        }
    }
    scientificDigits(a, precision - 1, mantissa, exponent);
}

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
    const std::uint64_t whole = a / 10000;
    unsigned fraction = unsigned(a % 10000);
    char buffer[32];
    char *end = buffer;
    if (negative)
        *end++ = '-';
    // Under a unit the whole part is not written: ".5", "-.25".
    if (whole != 0 || fraction == 0)
        end = std::to_chars(end, buffer + sizeof buffer, whole).ptr;
    if (fraction != 0) {
        char digits[4];
        for (int i = 3; i >= 0; --i, fraction /= 10)
            digits[i] = char('0' + fraction % 10);
        int length = 4;
        while (digits[length - 1] == '0')
            --length;
        *end++ = '.';
        end = std::copy(digits, digits + length, end);
    }
    return QString::fromLatin1(buffer, end - buffer);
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

namespace {
// A text as numbers are mostly written: an optional minus, digits and at most
// one full stop inside or before them, nothing else. Such a text is read
// straight from its characters; any other takes the full reading.
std::optional<double> plainNumber(const QString &text)
{
    const qsizetype n = text.size();
    constexpr qsizetype longest = 40;
    if (n == 0 || n > longest)
        return std::nullopt;
    char bytes[longest];
    bool point = false, digit = false;
    for (qsizetype k = 0; k < n; ++k) {
        const char16_t c = text[k].unicode();
        if (c >= u'0' && c <= u'9')
            digit = true;
        else if (!(c == u'-' && k == 0) && !(c == u'.' && !point))
            return std::nullopt;
        point = point || c == u'.';
        bytes[k] = char(c);
    }
    if (!digit || bytes[n - 1] == '.')
        return std::nullopt;
    double d = 0;
    const auto [end, error] = std::from_chars(bytes, bytes + n, d);
    if (error != std::errc() || end != bytes + n)
        return std::nullopt;
    return d == 0 ? 0.0 : d; // no negative zero
}
} // namespace

double Val(const QString &text)
{
    if (const std::optional<double> plain = plainNumber(text))
        return *plain;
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

std::optional<double> ValInRange(const QString &text)
{
    try {
        return Val(text);
    } catch (const RuntimeError &) {
        return std::nullopt;
    }
}

// The value of a text already known to be a decimal number (digits, a
// point, an exponent after "E" or "D"), correctly rounded. Numbers are read
// for every value of a report, so they are read from bytes, not through a
// locale.
double readDecimal(const QString &plain)
{
    std::string bytes;
    bytes.reserve(std::size_t(plain.size()));
    for (const QChar c : plain)
        bytes += (c == u'D' || c == u'd') ? 'E' : char(c.unicode());
    const char *first = bytes.data();
    if (*first == '+')
        ++first;
    double d = 0;
    const auto [end, error] = std::from_chars(first, bytes.data() + bytes.size(), d);
    if (error == std::errc() && end == bytes.data() + bytes.size())
        return d;
    // Beyond the range of a Double (or not read whole): the text reading
    // gives infinity or zero as it always has.
    return QString::fromLatin1(bytes.data(), qsizetype(bytes.size())).toDouble();
}

std::optional<double> numberFromText(const QString &text)
{
    if (const std::optional<double> plain = plainNumber(text))
        return plain;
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
    double d = readDecimal(plain);
    if (d == 0)
        d = 0;
    return negative ? -d : d;
}

} // namespace rt
