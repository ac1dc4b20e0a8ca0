// The run around the passes: output preparation, totals reset and close.
#include "model/globals.h"
#include "report/run/headingroom.h"
#include "report/run/reportengine.h"
#include "report/run/sortfields.h"
#include "report/writers/mergewriter.h"
#include "report/writers/ownfiles.h"
#include "report/writers/printerwriter.h"
#include "report/writers/richtextwriter.h"
#include "report/writers/textwriter.h"
#include "runtime/error.h"
#include "runtime/strings.h"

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

bool isFileOutput(const QString &Flag)
{
    return Flag == u"T" || Flag == u"R" || Flag == u"C" || Flag == u"W" || Flag == u"E";
}

} // namespace

QString outputCodeForKind(int outputKind)
{
    static const char *const codes[] = {"P", "D", "T", "R", "C", "M", "M", "M", "M", "W", "E"};
    if (outputKind < 0 || outputKind > 10)
        return {};
    return QString::fromLatin1(codes[outputKind]);
}

ReportEngine::ReportEngine(RunHost &host, model::Layout &layout) : m_host(host), m_layout(layout) {}

ReportEngine::~ReportEngine() = default;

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
    m_firstError.clear();
    if (fields().Count() == 0) {
        m_host.message(u"You must select the fields that you want to appear on the report.  "
                       u"There are currently no fields selected so you cannot print"_qs);
        return;
    }
    SortFieldsByPosition(fields());
    if (const auto refusal = headingBandRefusal(fields(), Flag, isLabelReport())) {
        m_host.message(*refusal);
        return;
    }
    m_context.reset(new RunContext{fields(), options(), m_host, Labels, Fonts,
                                   [this](RunValues &v) { PrintPageHeading(v); }});
    m_writer = makeWriter(Flag);
    if (!m_writer)
        return;
    guarded([&] { m_writer->open(); });
    guarded([&] {
        resetFieldTotals();
        computeLabelGrid();
        Labels.LabelRow = 1;
        Labels.LabelColumn = 1;
        CancelRequested = false;
        m_host.showProgress(true);
        m_host.yieldToEvents();
        m_pace = YieldPace(m_host.recordsPerYield());
        m_linesSinceYield = 0;
        m_progressValue = 0;
        m_host.setProgressValue(0);
    });
    guarded([&] { RunReportQueries(); });
    guarded([&] { m_host.showProgress(false); });
    closeOutput(Flag);
}

// The writer of the code with its output chosen; nothing when no run
// follows (the dialog was cancelled, or the code names no output).
std::unique_ptr<ReportWriter> ReportEngine::makeWriter(const QString &Flag)
{
    m_fileName.clear();
    RunContext &context = *m_context;
    if (Flag == u"D") {
        m_fileName =
            model::AppPath + u"DISPLY"_qs + QString::number(model::DisplayFileNumber) + u".RTF"_qs;
        return std::make_unique<RichTextWriter>(context, m_fileName, true);
    }
    if (Flag == u"M")
        return makeDatabaseWriter();
    if (Flag == u"P")
        return std::make_unique<PrinterWriter>(context);
    if (!isFileOutput(Flag))
        return nullptr;
    const auto chosen = m_host.saveFileName(saveRequestFor(Flag));
    if (!chosen)
        return nullptr;
    if (const auto refusal = ownFileRefusal(*chosen, options(), LayoutFileName)) {
        m_host.message(*refusal);
        return nullptr;
    }
    m_fileName = *chosen;
    if (Flag == u"T")
        return std::make_unique<TextWriter>(context, m_fileName);
    if (Flag == u"R")
        return std::make_unique<RichTextWriter>(context, m_fileName, false);
    const auto form = Flag == u"C"   ? MergeWriter::Form::Comma
                      : Flag == u"W" ? MergeWriter::Form::Word
                                     : MergeWriter::Form::WordPerfect;
    return std::make_unique<MergeWriter>(context, m_fileName, form);
}

void ReportEngine::resetFieldTotals()
{
    for (model::clssFields &field : fields()) {
        field.SubTotal1 = 0;
        field.SubTotal2 = 0;
        field.GrandTotal = 0;
        field.LastValue.clear();
        field.ThisValue.clear();
    }
}

void ReportEngine::computeLabelGrid()
{
    if (!isLabelReport())
        return;
    const model::LabelGeometry &g = options().LabelGeometry;
    Labels.LabelColumnLefts.clear();
    Labels.LabelRowTops.clear();
    for (int i = 1; i <= g.LabelsAcross; ++i) {
        const double x = (double(g.LabelWidth) + g.HorizontalGap) * (i - 1) + g.LeftMargin;
        Labels.LabelColumnLefts.push_back(std::max(0.0, x) * 1440);
    }
    for (int j = 1; j <= g.LabelsDown; ++j) {
        const double y = (double(g.LabelHeight) + g.VerticalGap) * (j - 1) + g.TopMargin;
        Labels.LabelRowTops.push_back(std::max(0.0, y) * 1440);
    }
}

// Closes the output, then tells what went wrong, or where a printed report
// went. The preview follows a screen run whose file was written, cut short
// or not; a preview file that could not be written keeps an earlier report.
void ReportEngine::closeOutput(const QString &Flag)
{
    bool closed = false;
    guarded([&] {
        m_writer->close();
        closed = true;
    });
    const QString done = m_writer->doneMessage();
    m_writer.reset();
    if (!m_firstError.isEmpty())
        m_host.message(m_firstError);
    else if (!done.isEmpty())
        m_host.message(done);
    if (Flag == u"D" && closed)
        m_host.showPreview(m_fileName);
}

} // namespace report
