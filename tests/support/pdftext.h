#pragma once
// Printed pages read back as a user's tools read them: pdfinfo for the page
// count, pdftotext for the text of each page and where its words stand.
#include <QPointF>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace testsupport {

// What a program printed; empty when it failed.
inline QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int pdfPageCount(const QString &pdf)
{
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text of each page, as laid out on it.
inline QStringList pdfPages(const QString &pdf)
{
    const QString text =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QStringList pages = text.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// A word's box on its page, in points; an empty box when no word has the text.
struct WordBox {
    int page = 0; // from 1
    double xMin = -1000, yMin = -1000, xMax = -1000, yMax = -1000;
};

// Every box of the words with this text, in reading order.
inline QList<WordBox> pdfWords(const QString &pdf, const QString &word)
{
    const QString boxes =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpression pattern(
        QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<WordBox> found;
    int page = 0;
    for (auto it = pattern.globalMatch(boxes); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        if (m.captured(5) == word)
            found.append({page, m.captured(1).toDouble(), m.captured(2).toDouble(),
                          m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return found;
}

// The top left corner, in points, of the first word with this text.
inline QPointF pdfWordAt(const QString &pdf, const QString &word)
{
    const QList<WordBox> words = pdfWords(pdf, word);
    return words.isEmpty() ? QPointF(-1000, -1000) : QPointF(words[0].xMin, words[0].yMin);
}

} // namespace testsupport
