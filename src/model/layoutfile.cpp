#include "model/layoutfile.h"

#include "model/filelines.h"
#include "model/layoutline.h"
#include "runtime/files.h"
#include "runtime/textfile.h"

namespace model {

namespace {

// Every text value of the file, in the order the lines hold them; numbers and
// flags are written in ASCII.
rt::UnkeptTexts unkeptTexts(const collFields &fields, const collQuery &query,
                            const ReportOptionsRecord &options)
{
    rt::UnkeptTexts unkept;
    for (const clssFields &f : fields)
        for (const QString *text : {&f.Text, &f.FontName, &f.FontAllignment, &f.Mask})
            unkept.note(*text);
    for (const clssQuery &q : query)
        for (const QString *text : {&q.Text, &q.Value, &q.Operator, &q.Join})
            unkept.note(*text);
    unkept.note(options.DatabasePath[1]);
    return unkept;
}

LayoutContents readLines(const QStringList &lines, const ReportOptionsRecord &cleared,
                         ReadPace &pace)
{
    LayoutLineReader reader(cleared);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        reader.read(lines[i], int(i + 1));
        pace.passed(lines[i].size() + 1);
    }
    return reader.take();
}

} // namespace

ProgramVersion programVersion()
{
    return ProgramVersion{1, 0, 0};
}

QStringList layoutFileLines(const collFields &fields, const collQuery &query,
                            const ReportOptionsRecord &options, const ProgramVersion &version)
{
    QStringList lines{versionLine(version)};
    for (const clssFields &field : fields)
        lines << fieldLine(field);
    for (const clssQuery &line : query)
        lines << queryLine(line);
    lines << optionsLine(options);
    return lines;
}

rt::UnkeptTexts writeLayoutFile(const QString &path, const collFields &fields,
                                const collQuery &query, const ReportOptionsRecord &options,
                                const ProgramVersion &version)
{
    const QStringList lines = layoutFileLines(fields, query, options, version);
    rt::TextFile file(path, rt::TextFile::Mode::Output);
    for (const QString &line : lines)
        file.PrintLine(line);
    file.Close();
    return unkeptTexts(fields, query, options);
}

rt::UnkeptTexts writeLayoutFile(const QString &path, const Layout &layout,
                                const ProgramVersion &version)
{
    return writeLayoutFile(path, layout.ReportFields, layout.CurrentQuery, layout.ReportOptions,
                           version);
}

LayoutContents readLayoutLines(const QStringList &lines, const ReportOptionsRecord &cleared)
{
    ReadPace pace{YieldToEvents()};
    return readLines(lines, cleared, pace);
}

LayoutContents readLayoutFile(const QString &path, const ReportOptionsRecord &cleared,
                              const YieldToEvents &yield)
{
    ReadPace pace(yield);
    QStringList lines = readFileLines(path, pace);
    qsizetype characters = 0;
    for (const QString &line : lines)
        characters += line.size();
    // Only line ends are missing from the lines read, and the code page has
    // one byte a character: with nothing missing the file holds no carriage
    // return at all. Such a file comes from an editor that ends its lines
    // with line feeds alone, so it is read at them. In a file that has
    // carriage returns a lone line feed stays part of its line's value.
    if (characters == rt::FileLen(path))
        lines = lines.join(QString()).split(u'\n');
    return readLines(lines, cleared, pace);
}

void applyLayout(Layout &layout, const LayoutContents &contents)
{
    layout.CurrentQuery.ClearAll();
    layout.ReportFields.ClearAll();
    for (const clssFields &field : contents.fields)
        layout.ReportFields.Add(field);
    for (const clssQuery &line : contents.query)
        layout.CurrentQuery.Add(line);
    layout.ReportOptions = contents.options;
}

} // namespace model
