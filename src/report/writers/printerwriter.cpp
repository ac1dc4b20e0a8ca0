#include "report/writers/printerwriter.h"

#include "report/fields/boxsizes.h"
#include "report/fields/fieldtext.h"
#include "runtime/palette.h"
#include "runtime/strings.h"

namespace report {

namespace {

constexpr int NoBackground = 15; // bright white, the paper itself
const QString DefaultFont = QStringLiteral("Times New Roman");

} // namespace

PrinterWriter::PrinterWriter(RunContext &context)
    : ReportWriter(context), m_printer(context.host.printer())
{
}

void PrinterWriter::open()
{
    // The fields first: a paper the printer refuses must not leave them
    // with the extents of another output.
    calcAllFieldTwips(m_run.fields, m_run.host.boxSizes());
    for (model::clssFields &field : m_run.fields)
        if (!m_printer.hasFont(field.FontName))
            field.FontName = DefaultFont;
    m_pdfFile = m_printer.prepareTarget();
    m_printer.setOrientation(m_run.options.PageOrientation != 0 ? 1 : 2);
    // A layout that names no paper prints on the paper the printer has.
    if (m_run.options.PaperSize != 0)
        m_printer.setPaperSize(m_run.options.PaperSize);
}

void PrinterWriter::applyFont(const model::clssFields &field)
{
    m_printer.setFontName(rt::UCase(rt::Trim(field.FontName)));
    m_printer.setFontSize(float(field.FontSize));
    m_printer.setFontBold(field.FontBold);
    m_printer.setFontItalic(field.FontItalic);
    m_printer.setFontUnderline(field.FontUnderline);
    m_printer.setFontTransparent(true);
    m_printer.setForeColor(rt::QBColor(field.FontForeColor));
}

// Whether fewer than `linesLeft` lines of "W" in the current font still fit
// below the print position.
bool PrinterWriter::pageFull(double linesLeft) const
{
    return float(m_printer.pageHeight() - linesLeft * m_printer.TextHeight(QStringLiteral("W"))) <
           float(m_printer.CurrentY());
}

// False when the page may not be broken.
bool PrinterWriter::newPageWithHeading(RunValues &v)
{
    if (!v.pageBreakAllowed())
        return false;
    m_printer.NewPage();
    m_run.PrintPageHeading(v);
    return true;
}

// Prints the text, or in a trial only moves past it as printing would.
void PrinterWriter::print(const QString &text)
{
    if (!m_trial) {
        m_printer.Print(text);
        return;
    }
    m_printer.setCurrentX(0);
    m_printer.setCurrentY(m_printer.CurrentY() + m_printer.TextHeight(text));
}

// On a new page a suppressed duplicate is shown again. Only a detail line is
// looked at again: a total line prints its total, never the value of the
// record. The rest of the record shows in full because the heading has just
// printed; the previous values stay, as the next group test compares them.
QString PrinterWriter::textAfterPageBreak(int FieldNo, Section section, const QString &text,
                                          bool isNumber) const
{
    const model::clssFields &field = m_run.fields.Item(FieldNo);
    QString shown = text;
    if (section == Section::Normal) {
        if (field.SuppressDuplicate && field.ThisValue == field.LastValue)
            shown = fitToField(field.ThisValue, field.Length, isNumber);
        if (field.SuppressDetails)
            shown.clear();
    }
    return shown;
}

double PrinterWriter::horizontalPosition(const model::clssFields &field, const QString &text) const
{
    const double w = m_printer.TextWidth(rt::Trim(text));
    if (field.FontAllignment == u"R")
        return field.TwipEnd - w > field.TwipStart ? field.TwipEnd - w : field.TwipStart;
    if (field.FontAllignment == u"C" && w < field.TwipEnd - field.TwipStart)
        return field.TwipStart + (field.TwipEnd - field.TwipStart - w) / 2;
    return field.TwipStart;
}

void PrinterWriter::writeField(RunValues &v, int FieldNo, QString &, Section section,
                               const QString &text, bool isNumber)
{
    const model::clssFields &field = m_run.fields.Item(FieldNo);
    const bool labels = m_run.isLabelReport();
    applyFont(field);
    m_printer.setCurrentY(v.LineHolder);
    QString shown = fitToField(text, field.Length, isNumber);
    if (!labels && pageFull(2) && newPageWithHeading(v)) {
        shown = textAfterPageBreak(FieldNo, section, shown, isNumber);
        // The heading printed in its own fonts.
        applyFont(field);
    }
    const double shift = labels ? m_run.labels.columnLeft() : 0.0;
    const double x = horizontalPosition(field, shown) + shift;
    const double y = m_printer.CurrentY();

    const double height = field.TwipBottom - field.TwipTop;
    if (v.NextLineHolder < y + height)
        v.NextLineHolder = y + height;
    // A filled box would hide the text drawn before it.
    if (field.FontBackColor < NoBackground && !m_trial)
        m_printer.FilledBox(field.TwipStart + shift, v.LineHolder, field.TwipEnd + shift,
                            v.LineHolder + height, rt::QBColor(field.FontBackColor));
    m_printer.setCurrentX(x);
    m_printer.setCurrentY(y);
    const int padding = labels ? std::max<int>(0, field.Length) : 40;
    print((shown + rt::Space(padding)).left(std::max<int>(0, field.Length)));
}

int PrinterWriter::blankLines(RunValues &v, int count)
{
    for (int i = 0; i < count; ++i)
        m_printer.Print();
    v.LineHolder = v.NextLineHolder = m_printer.CurrentY();
    return 0;
}

void PrinterWriter::groupPageBreak(RunValues &)
{
    m_printer.NewPage();
}

void PrinterWriter::afterGroupHeading(RunValues &v)
{
    v.LineHolder = v.NextLineHolder = m_printer.CurrentY();
}

void PrinterWriter::headingStarts(RunValues &v)
{
    v.LineHolder = v.NextLineHolder = m_printer.CurrentY();
}

void PrinterWriter::rowStart(RunValues &v, int FieldNo, bool startsRow, std::int32_t &YPos)
{
    if (!(FieldNo == 1 || startsRow))
        return;
    v.LineHolder = v.NextLineHolder;
    YPos += 1;
    if (!m_run.isLabelReport() && pageFull(1))
        newPageWithHeading(v);
}

void PrinterWriter::stepRow(RunValues &v, int, float, std::int32_t &, QString &)
{
    if (!m_run.isLabelReport() && pageFull(1))
        newPageWithHeading(v);
    print();
    v.LineHolder = v.NextLineHolder = m_printer.CurrentY();
}

void PrinterWriter::pageCountBreak(RunValues &v)
{
    m_printer.NewPage();
    v.LineHolder = m_printer.CurrentY();
}

bool PrinterWriter::startTrial()
{
    m_trial = true;
    m_trialX = m_printer.CurrentX();
    m_trialY = m_printer.CurrentY();
    return true;
}

void PrinterWriter::endTrial()
{
    m_trial = false;
    m_printer.setCurrentX(m_trialX);
    m_printer.setCurrentY(m_trialY);
}

void PrinterWriter::labelMove(RunValues &, LabelMove move)
{
    if (move == LabelMove::NextSheet)
        m_printer.NewPage();
}

void PrinterWriter::close()
{
    m_printed = m_printer.EndDoc();
}

QString PrinterWriter::doneMessage() const
{
    if (!m_printed || m_pdfFile.isEmpty())
        return {};
    return printedToMessage(m_pdfFile);
}

} // namespace report
