#pragma once
// One line of a layout file: writing each kind of line, and reading a file's
// lines one by one into layout contents.
#include "model/layoutcontents.h"
#include "model/layouttext.h"

#include <QString>

namespace model {

QString versionLine(const ProgramVersion &version);      // "^1.005.012"
QString fieldLine(const clssFields &field);              // "#..."
QString queryLine(const clssQuery &line);                // "&..."
QString optionsLine(const ReportOptionsRecord &options); // "*..."

// Reads the lines of one file in order. The reader keeps one set of working
// values for the whole file: a value that a damaged line does not give keeps
// what the lines before it left there (a quoted value of a field line takes
// its default instead), so every field line still gives a record and every
// query line a query line.
class LayoutLineReader {
public:
    // The options start from cleared, the options of an emptied layout.
    explicit LayoutLineReader(const ReportOptionsRecord &cleared);

    // lineNumber counts from 1 and names the line in problem messages.
    void read(const QString &line, int lineNumber);

    const LayoutContents &contents() const { return m_contents; }
    LayoutContents take() { return std::move(m_contents); }

private:
    struct Working {
        std::int16_t code = 0; // shared by field and query lines
        QString text;          // shared by field and query lines
        float top = 0;
        float left = 0;
        std::int16_t length = 0;
        clssFields field; // font, colours, alignment, mask, flags
        QString value;
        QString op;
        QString join;
    };

    void readOptions(const QString &line);
    void readQuery(const QString &line);
    void readField(const QString &line);
    CutValues cutQuoted(const QString &line, int start, int count, int firstNumber);
    void fault(int valueNumber, const QString &what);

    LayoutContents m_contents;
    Working m_work;
    int m_lineNumber = 0;
    QString m_fault; // the first fault of the line being read
};

} // namespace model
