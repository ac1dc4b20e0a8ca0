#pragma once
// Query files (".QRY"): the lines of a query apart from any layout, one file
// line per query line: the code, then operator, value, join and text, each in
// double quotes. No header and no trailer; an empty query is an empty file.
#include "model/collquery.h"
#include "model/filelines.h"
#include "runtime/unkepttexts.h"

#include <QString>
#include <QStringList>

namespace model {

inline constexpr char QueryFileEndingMessage[] =
    "You must save the Query with an extension of .QRY";
inline constexpr char QueryFileMissingMessage[] = "You've entered an invalid path or filename.";

// The name the file dialog gave, as both operations use it: upper-cased.
QString queryFileName(const QString &chosen);
// Whether an upper-cased name ends in ".QRY", the only ending a save accepts.
bool hasQueryFileEnding(const QString &name);

QString queryFileLine(const clssQuery &line); // without its line end
QStringList queryFileLines(const collQuery &query);

// Writes every line, replacing a file of that name; the old file stays as it
// was when the runtime's file error (76, 70, ...) is raised. Answers the
// values that the file's code page could not hold whole, which are written
// with "?" in their place.
rt::UnkeptTexts writeQueryFile(const QString &path, const collQuery &query);

// Appends one query line per text line that holds a comma, after the lines
// already there; the n-th line of the query gets the Key " n". A value whose
// closing quote is missing is empty, and a code out of range is 0: nothing of
// a line comes from the lines before it. Gives one message per such line.
QStringList appendQueryFileLines(const QStringList &lines, collQuery &query);
// The same from the file at path, read whole before anything is appended:
// the runtime's file error (53 file not found, ...) leaves the query as it was.
// The yield is called now and then while a long file is read.
QStringList readQueryFile(const QString &path, collQuery &query, const YieldToEvents &yield = {});

} // namespace model
