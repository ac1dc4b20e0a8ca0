#include "model/queryfile.h"

#include "model/filelines.h"
#include "model/layouttext.h"
#include "runtime/strings.h"
#include "runtime/textfile.h"

namespace model {

namespace {

// Values are numbered by their place on the line: the code is the first.
constexpr int FirstQuoted = 2;
constexpr int QuotedCount = 4;

// What one line gives: a value that a damaged line does not give stays empty,
// and its code 0.
struct LineValues {
    std::int16_t code = 0;
    QString values[QuotedCount]; // operator, value, join, text
};

// Reads one line that holds a comma at p; gives the first fault, if any.
QString readLine(const QString &line, int p, LineValues &state)
{
    QString fault;
    if (const auto code = integerFrom(line.left(p - 1)))
        state.code = *code;
    else
        fault = QStringLiteral("value 1 is out of range");

    CutValues cut{FirstQuoted, {}};
    int start = p + 2; // past the comma and the opening quote
    int lastClose = 0;
    for (int i = 0; i < QuotedCount; ++i) {
        const int q = findFrom(line, u'"', start);
        if (q == 0 && fault.isEmpty())
            fault = QStringLiteral("value %1 has no closing quote").arg(FirstQuoted + i);
        cut.values.push_back(q == 0 ? std::nullopt : cutText(line, start, q));
        lastClose = q;
        start = q + 3; // past the closing quote, the comma and the next opening quote
    }
    if (lastClose > 0 && !restoreQuotes(line.mid(lastClose), cut) && fault.isEmpty())
        fault = QStringLiteral("value %1 is followed by marks of double quotes that do not fit "
                               "the values")
                    .arg(FirstQuoted + QuotedCount - 1);
    for (int i = 0; i < QuotedCount; ++i)
        if (cut.values[i])
            state.values[i] = rt::Trim(*cut.values[i]);
    return fault;
}

QStringList appendLines(const QStringList &lines, collQuery &query, ReadPace &pace)
{
    QStringList problems;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        pace.passed(lines[i].size() + 1);
        const int p = findFrom(lines[i], u',', 1);
        if (p == 0)
            continue;
        LineValues state;
        const QString fault = readLine(lines[i], p, state);
        if (!fault.isEmpty())
            problems << QStringLiteral("Line %1: %2.").arg(i + 1).arg(fault);
        const QString key = spacedNumber(double(query.Count() + 1));
        query.Add(key, state.code, state.values[0], state.values[1], state.values[2],
                  state.values[3]);
    }
    return problems;
}

} // namespace

QString queryFileName(const QString &chosen)
{
    return rt::UCase(chosen);
}

bool hasQueryFileEnding(const QString &name)
{
    return name.endsWith(QLatin1String(".QRY"));
}

QString queryFileLine(const clssQuery &line)
{
    return trimmedNumber(line.Code) + u',' +
           quotedValues({line.Operator, line.Value, line.Join, line.Text}, FirstQuoted);
}

QStringList queryFileLines(const collQuery &query)
{
    QStringList lines;
    for (const clssQuery &line : query)
        lines << queryFileLine(line);
    return lines;
}

rt::UnkeptTexts writeQueryFile(const QString &path, const collQuery &query)
{
    const QStringList lines = queryFileLines(query);
    rt::TextFile file(path, rt::TextFile::Mode::Output);
    for (const QString &line : lines)
        file.PrintLine(line);
    file.Close();
    rt::UnkeptTexts unkept;
    for (const clssQuery &q : query)
        for (const QString *text : {&q.Operator, &q.Value, &q.Join, &q.Text})
            unkept.note(*text);
    return unkept;
}

QStringList appendQueryFileLines(const QStringList &lines, collQuery &query)
{
    ReadPace pace{YieldToEvents()};
    return appendLines(lines, query, pace);
}

QStringList readQueryFile(const QString &path, collQuery &query, const YieldToEvents &yield)
{
    ReadPace pace(yield);
    const QStringList lines = readFileLines(path, pace);
    return appendLines(lines, query, pace);
}

} // namespace model
