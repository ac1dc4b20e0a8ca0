#pragma once
// What layout files and query files are made of: numbers in their
// spaced and trimmed text forms, the Boolean words, quoted values, and the
// position arithmetic their readers walk a line with.
//
// Positions count from 1; 0 stands for "not found". The files have no escape,
// so a value cannot hold a double quote as it is. A value that does is written
// with an apostrophe in each such place, and the line gets a mark after its
// last closing quote ("~" and value:position pairs, "~5:3,5:9") that tells
// the reader where to put the quotes back. A reader that does not know the
// mark stops at the last closing quote and never sees it, and a line without
// quotes in its values is written exactly as before.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace model {

// Number forms. Spaced: a blank before a number of zero or more, a minus sign
// before a negative one. Trimmed: the same without the blank. A Single keeps 7
// significant digits, a Double 15.
QString spacedNumber(double d);
QString spacedSingle(float f);
QString trimmedNumber(double d);
QString trimmedSingle(float f);
QString booleanWord(bool b); // "True" or "False"

// Blanks (spaces only) removed at both ends.
QString withoutBlanks(const QString &text);
// Each carriage return and line feed replaced by a blank: inside a value
// either would end its line there.
QString lineBreaksAsBlanks(QString text);

// The values, each between double quotes and separated by commas, followed by
// the quote mark when a value held a double quote. firstNumber is the number
// the first value has on its line, as the mark names values by that number.
// Line breaks in a value are written as blanks (lineBreaksAsBlanks).
QString quotedValues(const QStringList &values, int firstNumber);

// The first occurrence of c at position start or later, 0 when there is none
// (also when start lies beyond the end).
int findFrom(const QString &line, QChar c, int start);

// The characters from position from up to but not including position to.
// Fails when to lies before from; empty when from lies beyond the end.
std::optional<QString> cutText(const QString &line, int from, int to);

// Reading conversions. The numeric ones take the number at the start of the
// text (blanks skipped, no number gives 0); nullopt when it lies outside the
// range of the type, so the caller keeps what it had. Integer and Long round
// halves to the even neighbour.
std::optional<std::int16_t> integerFrom(const QString &text);
std::optional<std::int32_t> longFrom(const QString &text);
std::optional<float> singleFrom(const QString &text);
std::optional<double> doubleFrom(const QString &text);
// "TRUE" once blanks are removed at both ends and the letters upper-cased.
bool flagFrom(const QString &text);
// Exactly "True".
bool exactFlagFrom(const QString &text);

// The values of one line as cut, by their number on the line from firstNumber;
// nullopt for a value that could not be cut.
struct CutValues {
    int firstNumber = 1;
    std::vector<std::optional<QString>> values;
};

// Puts the double quotes back that the mark names. rest is the text of the
// line after the last value's closing quote. A rest that is not a mark is left
// alone and gives true; a mark that does not fit the values (a value that is
// missing, a position that does not hold an apostrophe) changes nothing and
// gives false.
bool restoreQuotes(const QString &rest, CutValues &cut);

} // namespace model
