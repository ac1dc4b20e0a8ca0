#include "report/richtext/richtextbody.h"

#include "runtime/error.h"
#include "runtime/textfile.h"

namespace report {

namespace {

// A control word's number is whole (a fraction would be read as text) and
// within what a word processor reads as one.
qint64 twips(double value)
{
    constexpr double Largest = 2147483647.0;
    if (!(value > -Largest))
        return -qint64(Largest);
    if (!(value < Largest))
        return qint64(Largest);
    return qRound64(value);
}

// A row of labels is exactly as high as a label; a label without a height
// gets a row as high as its lines.
QString rowHeight(qint64 height)
{
    if (height <= 0)
        return QStringLiteral("\\trrh0");
    return QStringLiteral("\\trrh-") + QString::number(height);
}

} // namespace

QString richTextLabelRowHeader(const model::LabelGeometry &geometry,
                               const std::vector<double> &columnLefts, bool nextRow)
{
    const int across = geometry.LabelsAcross;
    if (across < 1 || static_cast<std::size_t>(across) > columnLefts.size())
        rt::raise(9); // the label grid does not match the sheet
    const qint64 height = twips(double(geometry.LabelHeight * 1440.0f));
    QString out = nextRow ? QStringLiteral("\\row ") : QString();
    out += QStringLiteral("\\trowd \\trgaph180") + rowHeight(height) +
           QStringLiteral("\\trleft-180\\trkeep ");
    for (int j = 2; j <= across; ++j)
        out += QStringLiteral("\\cellx") + QString::number(twips(columnLefts[j - 1]));
    out += QStringLiteral("\\cellx") +
           QString::number(twips(columnLefts[across - 1] + double(geometry.LabelWidth * 1440.0f)));
    return out + QStringLiteral(" \\pard \\li198\\ri198\\widctlpar\\intbl ");
}

QString richTextLabelCellStart(int firstDetailTwipStart)
{
    return QStringLiteral("{\\tx") + QString::number(firstDetailTwipStart);
}

QString richTextCloseOut(bool labelCellOpen)
{
    QString out;
    if (labelCellOpen)
        out +=
            RichTextLabelCellEnd + QStringLiteral("\r\n") + RichTextRowEnd + QStringLiteral("\r\n");
    return out + QStringLiteral("\\par}\r\n");
}

void writeRichTextCloseOut(rt::TextFile &file, bool labelCellOpen)
{
    file.Print(richTextCloseOut(labelCellOpen));
}

} // namespace report
