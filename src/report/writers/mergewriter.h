#pragma once
// The merge files: one line per record holding its values, comma-separated
// in quotes ("C", and "W" under a header line of names) or ended by the
// WordPerfect merge codes ("E"). They hold records only: no total lines, no
// pages.
#include "report/writers/filewriter.h"

namespace report {

class MergeWriter : public FileWriter {
public:
    enum class Form { Comma, Word, WordPerfect };
    MergeWriter(RunContext &context, QString fileName, Form form);

    void open() override;
    void writeField(RunValues &v, int FieldNo, QString &OutLine, Section section,
                    const QString &text, bool isNumber) override;
    bool cutsFields() const override { return false; }
    bool hasPages() const override { return false; }
    bool endRecordLine(QString &OutLine) override;
    void stepRow(RunValues &v, int FieldNo, float top, std::int32_t &YPos,
                 QString &OutLine) override;

private:
    Form m_form;
};

} // namespace report
