#pragma once
// Internal to Format: masks cut into sections of characters, each marked as a
// forced literal (quoted or escaped) or as a character the engines read, and
// the engines for numbers, dates and texts.
#include "runtime/value.h"

#include <QList>
#include <QString>
#include <optional>

namespace rt::fmt {

struct MaskChar {
    QChar c;
    bool literal = false; // from "quoted text" or a backslash escape
};
using Section = QList<MaskChar>;

// Cuts the mask at every ";" outside quotes and escapes.
QList<Section> splitSections(const QString &mask);

// Whether the section spells the lower-case word from i on, in characters the
// engines read (a quoted "AM/PM" is literal text, not the token).
bool startsWithPlain(const Section &s, int i, QLatin1String word);

// What a section asks for: digit placeholders make it a number section, date
// and time tokens a date section, @ & < > ! a text section; anything else is
// literal text only.
enum class SectionKind { Literal, Number, Date, Text };
SectionKind kindOf(const Section &section);
// The kind of the whole mask: the strongest kind of any section.
SectionKind kindOf(const QList<Section> &sections);

// The characters of a section as they are written, for literal-only sections.
QString literalText(const Section &section);

// A date serial through one date section.
QString formatDate(double serial, const Section &section);
// A text through text sections (text;empty text).
QString formatText(const QString &text, const QList<Section> &sections);

// The General Date text: the short date, the long time, or both.
QString generalDate(double serial);
// The text a value has without a mask: numbers with a zero before a leading
// full stop, dates in the General Date form, Null and Empty as "".
QString generalText(const Value &value);

// The number a value stands for under a number mask: numbers and Booleans,
// a date's serial, a text that is a number; none for Empty and other texts.
std::optional<double> numberOfValue(const Value &value);
// The serial a value stands for under a date mask: numbers as serials, texts
// that are numbers or dates.
std::optional<double> serialOfValue(const Value &value);

// A named format ("Currency", "Short Date", ...) of the mask, matched without
// regard to case; returns false when the mask names none.
bool namedFormat(const Value &value, const QString &mask, QString *out);

} // namespace rt::fmt
