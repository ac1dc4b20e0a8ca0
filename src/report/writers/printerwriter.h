#pragma once
// The printed report ("P"): each field drawn at its place on the page in its
// own font and colours, pages broken when the next line would not fit, label
// sheets drawn cell by cell.
#include "report/writers/reportwriter.h"

namespace report {

class PrinterWriter : public ReportWriter {
public:
    explicit PrinterWriter(RunContext &context);

    // Sets up the printer for the layout: orientation, paper, every field's
    // twip extents, and a font the printer lacks replaced by
    // "Times New Roman" in the field's own record.
    void open() override;
    void writeField(RunValues &v, int FieldNo, QString &OutLine, Section section,
                    const QString &text, bool isNumber) override;
    int blankLines(RunValues &v, int count) override;
    void groupPageBreak(RunValues &v) override;
    void afterGroupHeading(RunValues &v) override;
    void headingStarts(RunValues &v) override;
    void rowStart(RunValues &v, int FieldNo, bool startsRow, std::int32_t &YPos) override;
    void stepRow(RunValues &v, int FieldNo, float top, std::int32_t &YPos,
                 QString &OutLine) override;
    void pageCountBreak(RunValues &v) override;
    bool startTrial() override;
    void endTrial() override;
    void labelMove(RunValues &v, LabelMove move) override;
    void close() override;
    QString doneMessage() const override;

private:
    void applyFont(const model::clssFields &field);
    bool pageFull(double linesLeft) const;
    bool newPageWithHeading(RunValues &v);
    void print(const QString &text = QString());
    QString textAfterPageBreak(int FieldNo, Section section, const QString &text,
                               bool isNumber) const;
    double horizontalPosition(const model::clssFields &field, const QString &text) const;

    PrintSurface &m_printer;
    QString m_pdfFile; // where the pages go, empty for a system printer
    bool m_printed = false;
    bool m_trial = false;
    double m_trialX = 0, m_trialY = 0; // where the trial started
};

} // namespace report
