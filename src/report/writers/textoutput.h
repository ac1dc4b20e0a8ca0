#pragma once
// The texts of the text file and the merge files: fixed columns for the
// text file, quoted values for the comma-separated and Word merge files, and
// the field-end and record-end pairs of the WordPerfect merge file.
#include "model/collfields.h"

#include <QString>

namespace report {

// Blanks before the field at `FieldNo` in a text-file line: its column on a
// new row, the cells after the previous field on the same row, never below 0
// nor above `pageWidthCells`. A negative Left is set to 0 in the record.
int ColumnGap(model::collFields &fields, int FieldNo, double pageWidthCells);

// `value` set in exactly `length` characters: "L" left, "R" right, any other
// alignment centred (a half cell of slack goes to the even side).
QString fixedWidthText(const QString &value, int length, const QString &alignment);
// The same appended to `out`.
void appendFixedWidth(QString &out, QStringView value, int length, const QString &alignment);

// Extends a merge line ("C" and "W") by one quoted value, its quotes doubled.
void appendMergeValue(QString &OutLine, QStringView value);
// Extends a WordPerfect line by one value, without any merge code it held,
// and its field end.
void appendWordPerfectValue(QString &OutLine, const QString &value);
// Replaces a WordPerfect line's last field end by the record end.
void closeWordPerfectRecord(QString &OutLine);

// The Word merge file's first line: the name of each value a record line
// holds, that is the Text of every field after the heading band (positions
// HeadEnd + 1 on), trimmed and quoted, joined by ",".
QString wordMergeHeader(const model::collFields &fields, int HeadEnd);

} // namespace report
