#pragma once
// The outputs written to a text file: the file is opened for output when the
// run prepares it and closed when the run ends.
#include "report/writers/reportwriter.h"

#include <memory>

namespace rt {
class TextFile;
}

namespace report {

class FileWriter : public ReportWriter {
public:
    FileWriter(RunContext &context, QString fileName);
    ~FileWriter() override;

    void open() override;
    void close() override;

protected:
    void writeLine(const QString &text);
    void writePiece(const QString &text); // with no line end
    rt::TextFile &file();
    const QString &fileName() const { return m_fileName; }

private:
    QString m_fileName;
    std::unique_ptr<rt::TextFile> m_file;
};

} // namespace report
