/*
 * One pass over the characters builds fields, rows and the list of rows, with a flag deciding
 * whether commas and line ends separate or are text.
 */
#pragma once
// Comma-separated lines read as a spreadsheet reads them: fields in double
// quotes may hold commas, line ends and doubled quotes.
#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {

inline QList<QStringList> readCsv(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Tested before the closing quote, or the first of a pair would end the quoting:
            // "a""b" reads as a"b.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << field;
            field.clear();
        } else if (c == u'\r' || c == u'\n') {
            // CR LF counts as one line end; otherwise the LF would add a row holding one empty
            // field.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            row << field;
            rows << row;
            row.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    // Keeps a last line that has no line end: "a," gives a and an empty field, while a final line
    // end adds no further row.
    if (!field.isEmpty() || !row.isEmpty())
        rows << (row << field);
    return rows;
}

} // namespace testsupport
