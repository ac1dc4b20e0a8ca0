#pragma once
// One output of a report run. The engine walks the records, steps the
// layout's lines, breaks pages and groups, and tells the writer of its output
// code what each of those moments puts into the output; every output code
// has one writer, chosen once when the run prepares its output.
#include "model/collfields.h"
#include "model/reportoptions.h"
#include "report/fields/section.h"
#include "report/host/runhost.h"
#include "report/richtext/richtextprologue.h"
#include "report/writers/runvalues.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace report {

// The cells of a label sheet and the one the record loop has reached.
struct LabelSheet {
    std::int16_t LabelRow = 1;
    std::int16_t LabelColumn = 1;
    std::vector<double> LabelRowTops;     // twips, index 0 for row 1
    std::vector<double> LabelColumnLefts; // twips, index 0 for column 1

    double columnLeft() const
    {
        const auto i = std::size_t(LabelColumn - 1);
        return i < LabelColumnLefts.size() ? LabelColumnLefts[i] : 0.0;
    }
};

// What a writer reads of the run it writes.
struct RunContext {
    model::collFields &fields;
    const model::ReportOptionsRecord &options;
    RunHost &host;
    LabelSheet &labels;
    RichTextFonts &fonts;
    // The page heading, for the outputs that break their own pages.
    std::function<void(RunValues &)> PrintPageHeading;

    bool isLabelReport() const { return options.IsLabelReport; }
};

// How the record loop moves to the next label cell.
enum class LabelMove { NextCell, NextRow, NextSheet };

class ReportWriter {
public:
    explicit ReportWriter(RunContext &context) : m_run(context) {}
    virtual ~ReportWriter() = default;
    ReportWriter(const ReportWriter &) = delete;
    ReportWriter &operator=(const ReportWriter &) = delete;

    // Opens the output and writes what precedes the report (a prologue, a
    // header line).
    virtual void open() {}

    // One field's text in a section. `isNumber` says the text is a number,
    // which an output that cuts fields to their width must not cut.
    virtual void writeField(RunValues &v, int FieldNo, QString &OutLine, Section section,
                            const QString &text, bool isNumber) = 0;
    // Whether fields are cut to their Length (or to the room before the
    // next field), so that a number too long must show as "#".
    virtual bool cutsFields() const { return true; }

    // Ends a record's output line before the group test; true when that
    // ended a line of the page.
    virtual bool endRecordLine(QString &OutLine)
    {
        (void)OutLine;
        return false;
    }
    // Blank lines after a group; answers how many count as lines of the page.
    virtual int blankLines(RunValues &v, int count)
    {
        (void)v;
        (void)count;
        return 0;
    }
    // A page break asked for after a group: before its heading and after it.
    virtual void groupPageBreak(RunValues &v) { (void)v; }
    virtual void afterGroupHeading(RunValues &v) { (void)v; }
    // The start of a page heading.
    virtual void headingStarts(RunValues &v)
    {
        v.LineHolder = 0;
        v.NextLineHolder = 0;
    }

    // Before the field at FieldNo, which is the first of the layout or
    // `startsRow` (its line lies below the previous field's).
    virtual void rowStart(RunValues &v, int FieldNo, bool startsRow, std::int32_t &YPos)
    {
        (void)v;
        (void)FieldNo;
        (void)startsRow;
        (void)YPos;
    }
    // One layout line stepped over before the field at FieldNo, on line `top`.
    virtual void stepRow(RunValues &v, int FieldNo, float top, std::int32_t &YPos, QString &OutLine)
    {
        (void)v;
        (void)FieldNo;
        (void)top;
        (void)YPos;
        (void)OutLine;
    }
    // Whether the output is made of pages. One without pages gets no page
    // heading after the first, and no page break, whatever its lines would
    // fill: a heading there would print nothing, yet show the next record's
    // suppressed duplicates again.
    virtual bool hasPages() const { return true; }
    // The most lines a page counts before the next line starts a new one; 0
    // for an output whose pages are not counted in lines.
    virtual int pageLineLimit() const { return 0; }
    // Whether the page check also follows every record's line end.
    virtual bool checksPageAfterRecords() const { return false; }
    // The page break of the line count, before the heading of the new page.
    virtual void pageCountBreak(RunValues &v) { (void)v; }

    // A trial of the first page, made before it with page breaks held: the
    // writer then writes nothing but moves as if it did. Only an output
    // that measures its pages, rather than counting their lines, makes one;
    // the others answer false.
    virtual bool startTrial() { return false; }
    virtual void endTrial() {}

    // The records of an output that stores them one by one.
    virtual void beforeRecords() {}
    virtual void beginRecord() {}
    virtual void storeRecord() {}

    // Label sheets: the first cell of the report, and each move to the next.
    virtual void labelSheetStart(RunValues &v) { (void)v; }
    virtual void labelMove(RunValues &v, LabelMove move)
    {
        (void)v;
        (void)move;
    }

    // Ends the output: closes what was opened. Raises on a failure to write.
    virtual void close() = 0;
    // What to tell the user once the output was closed without a failure.
    virtual QString doneMessage() const { return {}; }

protected:
    RunContext &m_run;
};

} // namespace report
