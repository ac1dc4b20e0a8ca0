#include "model/filelines.h"

#include "runtime/textfile.h"

namespace model {

QStringList readFileLines(const QString &path, ReadPace &pace)
{
    QStringList lines;
    rt::TextFile file(path, rt::TextFile::Mode::Input);
    while (!file.Eof()) {
        lines << file.LineInput();
        pace.passed(lines.constLast().size() + 1);
    }
    file.Close();
    return lines;
}

} // namespace model
