#include "runtime/numbers.h"

#include <cmath>

namespace rt {

namespace {
// Digits of |d| to `precision` significant digits in the runtime's layout.
QString significantText(double d, int precision)
{
    if (d == 0)
        return QStringLiteral("0");
    if (!std::isfinite(d))
        return std::isnan(d) ? QStringLiteral("NaN") : (d < 0 ? "-Inf" : "Inf");
    const bool negative = d < 0;
    QString e = QString::number(std::fabs(d), 'e', precision - 1); // d.ddddde+XX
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
} // namespace

QString numberText(double d) { return significantText(d, 15); }

QString singleText(float f) { return significantText(f, 7); }

QString currencyText(Currency c)
{
    const bool negative = c.scaled < 0;
    const std::uint64_t a = negative ? std::uint64_t(-(c.scaled + 1)) + 1 : std::uint64_t(c.scaled);
    QString whole = QString::number(a / 10000);
    QString frac = QString::number(a % 10000).rightJustified(4, QLatin1Char('0'));
    while (frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    QString out = (whole == QLatin1String("0") && !frac.isEmpty()) ? QString() : whole;
    if (!frac.isEmpty())
        out += QLatin1Char('.') + frac;
    return negative ? QLatin1Char('-') + out : out;
}

QString Str(const Value &v)
{
    if (v.isNumeric() || v.isEmpty()) {
        const QString t = v.toString().isEmpty() ? QStringLiteral("0") : v.toString();
        if (v.type() == Value::Type::Boolean)
            return t;
        return t.startsWith(QLatin1Char('-')) ? t : QLatin1Char(' ') + t;
    }
    return v.toString();
}

QString Str(double d) { return Str(Value::number(d)); }

double Val(const QString &text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
            c != QLatin1Char('\r'))
            s += c;
    if (s.startsWith(QLatin1String("&H"), Qt::CaseInsensitive) ||
        s.startsWith(QLatin1String("&O"), Qt::CaseInsensitive)) {
        const int base = s[1].toUpper() == QLatin1Char('H') ? 16 : 8;
        int i = 2;
        qint64 n = 0;
        while (i < s.size()) {
            const int digit = QString(s[i]).toInt(nullptr, base);
            if (!QString(s[i]).toInt(nullptr, base) && s[i] != QLatin1Char('0'))
                break;
            n = n * base + digit;
            ++i;
        }
        return double(n);
    }
    int i = 0;
    const int n = s.size();
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        ++i;
    int digits = 0;
    while (i < n && s[i].isDigit()) {
        ++i;
        ++digits;
    }
    if (i < n && s[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && s[i].isDigit()) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    int end = i;
    if (i < n && (s[i] == QLatin1Char('E') || s[i] == QLatin1Char('e') || s[i] == QLatin1Char('D') ||
                  s[i] == QLatin1Char('d'))) {
        int j = i + 1;
        if (j < n && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-')))
            ++j;
        int expDigits = 0;
        while (j < n && s[j].isDigit()) {
            ++j;
            ++expDigits;
        }
        if (expDigits > 0)
            end = j;
    }
    QString number = s.left(end);
    for (int k = 0; k < number.size(); ++k)
        if (number[k] == QLatin1Char('D') || number[k] == QLatin1Char('d'))
            number[k] = QLatin1Char('E');
    return number.toDouble();
}

} // namespace rt
