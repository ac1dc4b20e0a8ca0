#pragma once
// The new database of code "M": one row of its one table for each record,
// one column for each data field.
#include "report/writers/databaseoutput.h"
#include "report/writers/reportwriter.h"

#include <memory>

namespace report {

class DatabaseWriter : public ReportWriter {
public:
    DatabaseWriter(RunContext &context, std::unique_ptr<DatabaseOutput> output);

    void open() override { m_output->openDatabase(); }
    void writeField(RunValues &v, int FieldNo, QString &OutLine, Section section,
                    const QString &text, bool isNumber) override;
    bool hasPages() const override { return false; }
    void beforeRecords() override { m_output->openTable(); }
    void beginRecord() override { m_output->AddNew(); }
    void storeRecord() override { m_output->Update(); }
    void close() override { m_output->close(); }

private:
    std::unique_ptr<DatabaseOutput> m_output;
};

} // namespace report
