#pragma once
// A value with the original runtime's semantics: the type of everything read
// from a database or handed to Format. Conversions follow the runtime's rules
// (halves round to even, range errors raise error 6, Null raises 94).
#include <QString>
#include <cstdint>

namespace rt {

// Fixed point with four decimals, stored scaled by 10000.
struct Currency {
    std::int64_t scaled = 0;
    static Currency
    fromDouble(double d); // rounds to 4 decimals, halves to even; error 6 out of range
    double toDouble() const { return double(scaled) / 10000.0; }
    friend bool operator==(Currency a, Currency b) { return a.scaled == b.scaled; }
};

class Value {
public:
    enum class Type { Empty, Null, Boolean, Integer, Long, Single, Double, Currency, Date, String };

    Value() = default; // Empty
    static Value null();
    static Value boolean(bool b);
    static Value integer(std::int16_t i);
    static Value longValue(std::int32_t l);
    static Value single(float f);
    static Value number(double d); // a Double
    static Value currency(Currency c);
    static Value date(double serial); // days since 1899-12-30, time as the fraction
    static Value string(const QString &s);
    Value(const QString &s) : Value(string(s)) {}
    Value(const char *s) : Value(string(QString::fromUtf8(s))) {}

    Type type() const { return m_type; }
    bool isEmpty() const { return m_type == Type::Empty; }
    bool isNull() const { return m_type == Type::Null; }
    bool
    isNumeric() const; // Boolean, Integer, Long, Single, Double, Currency (not Date, not String)
    bool isString() const { return m_type == Type::String; }
    bool isDate() const { return m_type == Type::Date; }

    // Conversions as the runtime's CBool, CInt, CLng, CSng, CDbl, CCur, CDate, CStr.
    // Empty converts to 0, False or ""; Null raises error 94; True is -1. A text
    // converts only when it is a number as a whole (rt::numberFromText), else
    // error 13; toBool also takes "True" and "False". Integer and Long round
    // halves to even and raise error 6 outside their range, as do Single and
    // Currency (four decimals, halves to even); toDate reads a text as a number
    // or else as a date (rt::DateTimeValue).
    bool toBool() const;
    std::int16_t toInteger() const;
    std::int32_t toLong() const;
    float toSingle() const;
    double toDouble() const;
    Currency toCurrency() const;
    double toDate() const;
    // The trimmed text form: numbers without a leading blank, "True"/"False",
    // dates in the General Date form, Empty as "", Null raises error 94.
    QString toString() const &;
    // The same, a text handing over its own string.
    QString toString() &&;

    // Raw access without conversion.
    double rawNumber() const { return m_number; }
    const QString &rawString() const { return m_string; }

    bool operator==(const Value &o) const;

private:
    Type m_type = Type::Empty;
    double m_number = 0;       // every numeric kind, Date, Boolean (-1/0)
    std::int64_t m_scaled = 0; // Currency
    QString m_string;
};

// Rounding with halves to the even neighbour, as the runtime's CInt/CLng.
double roundHalfEven(double d);
std::int16_t toInteger16(double d); // error 6 outside -32768..32767
std::int32_t toLong32(double d);    // error 6 outside the 32-bit range

} // namespace rt
