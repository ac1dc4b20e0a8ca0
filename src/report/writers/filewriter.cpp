#include "report/writers/filewriter.h"

#include "runtime/error.h"
#include "runtime/textfile.h"

namespace report {

FileWriter::FileWriter(RunContext &context, QString fileName)
    : ReportWriter(context), m_fileName(std::move(fileName))
{
}

FileWriter::~FileWriter() = default;

void FileWriter::open()
{
    m_file = std::make_unique<rt::TextFile>(m_fileName, rt::TextFile::Mode::Output);
}

void FileWriter::close()
{
    if (!m_file)
        return;
    // Dropped before closing, so a close that fails is not tried again.
    const std::unique_ptr<rt::TextFile> file = std::move(m_file);
    file->Close();
}

QString FileWriter::doneMessage() const
{
    return rt::unkeptTextsMessage(m_fileName, m_unkept);
}

rt::TextFile &FileWriter::file()
{
    // A file that could not be opened fails each write, as the run expects.
    if (!m_file)
        rt::raise(rt::ErrBadFileNameOrNumber);
    return *m_file;
}

void FileWriter::writeLine(const QString &text)
{
    file().PrintLine(text);
}

void FileWriter::writePiece(const QString &text)
{
    file().Print(text);
}

} // namespace report
