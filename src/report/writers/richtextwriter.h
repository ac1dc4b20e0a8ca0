#pragma once
// The Rich Text document of a Rich Text file ("R") or the screen preview
// ("D"): the prologue, one group for each field, line ends, row steps and
// page breaks, the label sheet's table, and the close-out.
#include "report/richtext/rowtabstops.h"
#include "report/writers/filewriter.h"

namespace report {

class RichTextWriter : public FileWriter {
public:
    RichTextWriter(RunContext &context, QString fileName, bool preview);

    void open() override;
    void writeField(RunValues &v, int FieldNo, QString &OutLine, Section section,
                    const QString &text, bool isNumber) override;
    bool endRecordLine(QString &OutLine) override;
    int blankLines(RunValues &v, int count) override;
    void groupPageBreak(RunValues &v) override;
    void rowStart(RunValues &v, int FieldNo, bool startsRow, std::int32_t &YPos) override;
    void stepRow(RunValues &v, int FieldNo, float top, std::int32_t &YPos,
                 QString &OutLine) override;
    int pageLineLimit() const override;
    void pageCountBreak(RunValues &v) override;
    void labelSheetStart(RunValues &v) override;
    void labelMove(RunValues &v, LabelMove move) override;
    void close() override;

private:
    bool rowHasShownField(const RunValues &v, int FieldNo) const;
    void writeLabelCellStart(const RunValues &v);

    bool m_preview;
    bool m_labelCellOpen = false;
    RichTextRowStops m_rowStops;
};

} // namespace report
