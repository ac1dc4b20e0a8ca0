#pragma once
// The text file ("T"): the layout in fixed character columns, one line of
// the file for each layout line, pages of 60 lines.
#include "report/writers/filewriter.h"

namespace report {

class TextWriter : public FileWriter {
public:
    using FileWriter::FileWriter;

    void writeField(RunValues &v, int FieldNo, QString &OutLine, Section section,
                    const QString &text, bool isNumber) override;
    bool endRecordLine(QString &OutLine) override;
    void stepRow(RunValues &v, int FieldNo, float top, std::int32_t &YPos,
                 QString &OutLine) override;
    int pageLineLimit() const override;
    bool checksPageAfterRecords() const override { return true; }
    void pageCountBreak(RunValues &v) override;
    void groupPageBreak(RunValues &v) override;

private:
    void fillPage(const RunValues &v);
};

} // namespace report
