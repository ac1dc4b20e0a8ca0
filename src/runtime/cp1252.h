#pragma once
// Windows-1252, the code page of every file the system reads and writes. Kept
// as a table of our own so that it does not depend on which codecs the Qt
// build happens to carry.
#include <QByteArray>
#include <QString>

namespace rt {

// Characters outside the code page become "?" (one per character, also for a
// character outside the Basic Multilingual Plane).
QByteArray toCp1252(const QString &text);
// The same appended to `out`.
void appendCp1252(QByteArray &out, QStringView text);
// Every byte has a character: the five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same
// number, so any file reads and writes back unchanged.
QString fromCp1252(const QByteArray &bytes);

// One character and one byte, for Chr and Asc.
QChar charOfCp1252(unsigned char byte);
// The byte of a character, or '?' when the code page has none.
unsigned char cp1252OfChar(QChar c);

// Whether the code page holds every character of the text, so that it is
// written whole.
bool fitsCp1252(QStringView text);

} // namespace rt
