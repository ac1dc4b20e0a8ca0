// The run around the passes: output preparation, totals reset and close.
#include "core/globals.h"
#include "report/databaseoutput.h"
#include "report/reportengine.h"
#include "report/sortfields.h"
#include "report/textoutput.h"
#include "runtime/error.h"
#include "runtime/strings.h"
#include "runtime/textfile.h"

#include <algorithm>
#include <exception>

namespace report {

namespace {

// The save dialog's settings of each file output.
SaveDialogRequest saveRequestFor(const QString &Flag)
{
    if (Flag == u"T")
        return {u"Text (*.TXT)|Any (*.*)|*.*"_qs, u"Save Text File as..."_qs, u"*.TXT"_qs,
                u"TXT"_qs};
    if (Flag == u"R")
        return {u"Text (*.RTF)|Any (*.*)|*.*"_qs, u"Save Rich Text File File as..."_qs, u"*.RTF"_qs,
                u"RTF"_qs};
    if (Flag == u"C")
        return {u"Text (*.Mrg)|*.dat|Doc (*.doc)|*.doc|Any (*.*)|*.*"_qs,
                u"Save Merge File as..."_qs, u"*.MRG"_qs, u"MRG"_qs};
    return {u"Word for Windows/WordPerfect Mail Merge (*.DOC)"_qs, u"Save Merge File as..."_qs,
            u"*.DOC"_qs, u"DOC"_qs};
}

} // namespace

QString outputCodeForKind(int outputKind)
{
    static const char *const codes[] = {"P", "D", "T", "R", "C", "M", "M", "M", "M", "W", "E"};
    if (outputKind < 0 || outputKind > 10)
        return {};
    return QString::fromLatin1(codes[outputKind]);
}

ReportEngine::ReportEngine(RunHost &host) : m_host(host) {}

ReportEngine::ReportEngine(RunHost &host, core::collFields &fields, const core::collQuery &query,
                           const core::ReportOptionsRecord &options)
    : m_host(host), m_fields(&fields), m_query(&query), m_options(&options)
{
}

ReportEngine::~ReportEngine() = default;

core::collFields &ReportEngine::fields()
{
    return m_fields ? *m_fields : *m_sharedFields;
}

const core::collQuery &ReportEngine::query() const
{
    return m_query ? *m_query : *core::CurrentQuery;
}

const core::ReportOptionsRecord &ReportEngine::options() const
{
    return m_options ? *m_options : core::ReportOptions;
}

bool ReportEngine::isTextOrMerge(const QString &Flag) const
{
    return Flag == u"T" || Flag == u"C" || Flag == u"W" || Flag == u"E";
}

// A failing step of the run is passed over so that the output is still
// closed; the first failure is shown once the run has ended, so that a
// report cut short is never taken for a whole one.
template <class F> void ReportEngine::guarded(F &&step)
{
    try {
        step();
    } catch (const rt::RuntimeError &e) {
        if (m_firstError.isEmpty())
            m_firstError = e.text();
    } catch (const std::exception &e) {
        if (m_firstError.isEmpty())
            m_firstError = QString::fromLocal8Bit(e.what());
    }
}

void ReportEngine::ProcessReport(const QString &Flag)
{
    if (!m_fields)
        m_sharedFields = core::ReportFields;
    m_firstError.clear();
    if (fields().Count() == 0) {
        m_host.message(u"You must select the fields that you want to appear on the report.  "
                       u"There are currently no fields selected so you cannot print"_qs);
        return;
    }
    SortFieldsByPosition(fields());
    if (!prepareOutput(Flag))
        return;
    guarded([&] {
        resetFieldTotals();
        computeLabelGrid();
        LabelRow = 1;
        LabelColumn = 1;
        CancelRequested = false;
        m_host.showProgress(true);
        m_host.yieldToEvents();
        m_progressValue = 0;
        m_host.setProgressValue(0);
    });
    guarded([&] { RunReportQueries(Flag); });
    guarded([&] { m_host.showProgress(false); });
    closeOutput(Flag);
    if (!m_firstError.isEmpty())
        m_host.message(m_firstError);
}

// Opens the output of the code; false when no run follows (the dialog was
// cancelled, or the code has no output in this build).
bool ReportEngine::prepareOutput(const QString &Flag)
{
    m_file.reset();
    m_database.reset();
    if (Flag == u"M") {
        if (!prepareDatabaseOutput())
            return false;
        guarded([&] { m_database->openDatabase(); });
        return true;
    }
    if (Flag == u"D") {
        m_fileName =
            core::AppPath + u"DISPLY"_qs + QString::number(core::DisplayFileNumber) + u".RTF"_qs;
        guarded([&] { openOutputFile(m_fileName, Flag); });
        guarded([&] {
            if (m_richText.computeTabStops)
                m_richText.computeTabStops();
        });
        return true;
    }
    if (!isTextOrMerge(Flag) && Flag != u"R")
        return false;
    const auto chosen = m_host.saveFileName(saveRequestFor(Flag));
    if (!chosen)
        return false;
    m_fileName = *chosen;
    guarded([&] { openOutputFile(m_fileName, Flag); });
    if (Flag == u"W")
        guarded([&] { writeLine(wordMergeHeader(fields())); });
    return true;
}

void ReportEngine::openOutputFile(const QString &fileName, const QString &Flag)
{
    m_file = std::make_unique<rt::TextFile>(fileName, rt::TextFile::Mode::Output);
    if (isRichText(Flag) && m_richText.createRtf)
        m_richText.createRtf(*m_file, fileName);
}

void ReportEngine::writeLine(const QString &text)
{
    if (!m_file)
        rt::raise(rt::ErrBadFileNameOrNumber);
    m_file->PrintLine(text);
}

void ReportEngine::resetFieldTotals()
{
    for (core::clssFields &field : fields()) {
        field.SubTotal1 = 0;
        field.SubTotal2 = 0;
        field.GrandTotal = 0;
        field.LastValue.clear();
        field.ThisValue.clear();
    }
}

void ReportEngine::computeLabelGrid()
{
    if (!options().IsLabelReport)
        return;
    const core::LabelGeometry &g = options().LabelGeometry;
    LabelColumnLefts.clear();
    LabelRowTops.clear();
    for (int i = 1; i <= g.LabelsAcross; ++i) {
        const double x = (double(g.LabelWidth) + g.HorizontalGap) * (i - 1) + g.LeftMargin;
        LabelColumnLefts.push_back(std::max(0.0, x) * 1440);
    }
    for (int j = 1; j <= g.LabelsDown; ++j) {
        const double y = (double(g.LabelHeight) + g.VerticalGap) * (j - 1) + g.TopMargin;
        LabelRowTops.push_back(std::max(0.0, y) * 1440);
    }
}

void ReportEngine::closeOutput(const QString &Flag)
{
    if (isRichText(Flag) && m_richText.closeOut && m_file)
        guarded([&] { m_richText.closeOut(*m_file); });
    if (m_database)
        guarded([&] { m_database->close(); });
    m_database.reset();
    if (m_file)
        guarded([&] { m_file->Close(); });
    m_file.reset();
    if (Flag == u"D" && m_richText.showPreview)
        guarded([&] { m_richText.showPreview(m_fileName); });
}

} // namespace report
