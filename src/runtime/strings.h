#pragma once
// The runtime's text functions. Positions count from 1 as the runtime's do;
// arguments the runtime refused (a start below 1, a negative length) raise
// error 5, everything else is clamped to the text.
#include <QString>

namespace rt {

// Only blanks (spaces) are removed, never tabs or line ends.
QString Trim(const QString &s);
QString Trim(QString &&s); // the same, keeping s's own string when nothing is cut
// What Trim leaves, as a view into `s`, for comparisons that need no copy.
QStringView TrimmedView(QStringView s);
QString LTrim(const QString &s);
QString RTrim(const QString &s);

QString Left(const QString &s, int length);
QString Right(const QString &s, int length);
QString Mid(const QString &s, int start);
QString Mid(const QString &s, int start, int length);

// The position of find in s at or after start, 0 when it is not there; an
// empty find is found at start (when start lies within s or right after
// it), an empty s holds nothing. Case-sensitive, as the runtime's binary compare.
int InStr(int start, const QString &s, const QString &find);
int InStr(const QString &s, const QString &find);

// Letter by letter, so the length never changes ("ß" stays "ß").
QString UCase(const QString &s);
QString LCase(const QString &s);

QString Space(int count);
QString String(int count, QChar c);
QString String(int count, const QString &first); // its first character; error 5 when empty

// Character codes in Windows-1252: Chr(128) is the euro sign. Chr outside
// 0..255 raises error 5; Asc of an empty text raises 5 and Asc of a character
// the code page lacks gives 63, the code of "?".
QString Chr(int code);
int Asc(const QString &text);

} // namespace rt
