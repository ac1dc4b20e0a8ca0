/*
 * Turns a layout into lines of text and back, and moves it between those lines, a file and the
 * program's shared objects in core. Writing gives a version line, one line for each field, one for
 * each query entry, and the options line last. Reading only collects a LayoutContents; the shared
 * layout is replaced when applyLayout is called, so a caller can look at what was read before
 * accepting it.
 */
#include "designer/layoutfile.h"

#include "core/globals.h"
#include "designer/layoutline.h"
#include "runtime/textfile.h"

namespace designer {

ProgramVersion programVersion()
{
    return ProgramVersion{1, 0, 0};
}

QStringList layoutFileLines(const core::collFields &fields, const core::collQuery &query,
                            const core::ReportOptionsRecord &options, const ProgramVersion &version)
{
    QStringList lines{versionLine(version)};
    for (const core::clssFields &field : fields)
        lines << fieldLine(field);
    for (const core::clssQuery &line : query)
        lines << queryLine(line);
    lines << optionsLine(options);
    return lines;
}

void writeLayoutFile(const QString &path, const core::collFields &fields,
                     const core::collQuery &query, const core::ReportOptionsRecord &options,
                     const ProgramVersion &version)
{
    // The lines are complete before the file is opened for output, so a failure while building
    // them does not touch the file.
    const QStringList lines = layoutFileLines(fields, query, options, version);
    rt::TextFile file(path, rt::TextFile::Mode::Output);
    for (const QString &line : lines)
        file.PrintLine(line);
    file.Close();
}

void writeLayoutFile(const QString &path)
{
    writeLayoutFile(path, *core::ReportFields, *core::CurrentQuery, core::ReportOptions);
}

LayoutContents readLayoutLines(const QStringList &lines, const core::ReportOptionsRecord &cleared)
{
    LayoutLineReader reader(cleared);
    for (qsizetype i = 0; i < lines.size(); ++i)
        reader.read(lines[i], int(i + 1));
    return reader.take();
}

LayoutContents readLayoutFile(const QString &path, const core::ReportOptionsRecord &cleared)
{
    QStringList lines;
    rt::TextFile file(path, rt::TextFile::Mode::Input);
    while (!file.Eof())
        lines << file.LineInput();
    file.Close();
    return readLayoutLines(lines, cleared);
}

void applyLayout(const LayoutContents &contents)
{
    // Both collections are emptied first; otherwise the new entries would be added after the old
    // ones.
    core::CurrentQuery->ClearAll();
    core::ReportFields->ClearAll();
    for (const core::clssFields &field : contents.fields)
        core::ReportFields->Add(field);
    for (const core::clssQuery &line : contents.query)
        core::CurrentQuery->Add(line);
    core::ReportOptions = contents.options;
}

} // namespace designer
