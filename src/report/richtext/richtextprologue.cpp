#include "report/richtext/richtextprologue.h"

#include "report/fields/boxsizes.h"
#include "report/richtext/richtextescape.h"
#include "runtime/dates.h"
#include "runtime/palette.h"
#include "runtime/textfile.h"

namespace report {

namespace {

const QString CourierNew = QStringLiteral("Courier New");

bool hasFont(const RichTextFonts &fonts, const QString &name)
{
    for (int i = 1; i <= fonts.FontCount; ++i)
        if (fonts.FontNames[i] == name)
            return true;
    return false;
}

// Whether a new name still fits, keeping the last place for Courier New
// until the layout has brought it in itself.
bool hasRoomFor(const RichTextFonts &fonts, const QString &name)
{
    if (fonts.FontCount >= RichTextFonts::MaxFonts)
        return false;
    if (fonts.FontCount == RichTextFonts::MaxFonts - 1)
        return name == CourierNew || hasFont(fonts, CourierNew);
    return true;
}

class FontTableBuffer {
public:
    explicit FontTableBuffer(QStringList &lines) : m_lines(lines) {}

    void add(int number, const QString &name)
    {
        m_buffer += QStringLiteral("{\\f") + QString::number(number) +
                    QStringLiteral("\\fcharset0\\fprq2 ") + richTextEscaped(name.trimmed()) +
                    QStringLiteral(";}");
        if (m_buffer.size() > 200) {
            m_lines << m_buffer;
            m_buffer.clear();
        }
    }
    void finish() { m_lines << m_buffer + u'}'; }

private:
    QStringList &m_lines;
    QString m_buffer = QStringLiteral("{\\rtf1\\ansi \\deff4\\deflang1033{\\fonttbl");
};

QString colourEntry(int paletteIndex)
{
    const rt::Rgb c = rt::qbColorRgb(paletteIndex);
    return QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red).arg(c.green).arg(c.blue);
}

} // namespace

QStringList fontTableLines(const model::collFields &fields, RichTextFonts &fonts)
{
    fonts = RichTextFonts();
    QStringList lines;
    FontTableBuffer buffer(lines);
    for (const model::clssFields &field : fields) {
        if (hasFont(fonts, field.FontName) || !hasRoomFor(fonts, field.FontName))
            continue;
        fonts.FontNames[++fonts.FontCount] = field.FontName;
        buffer.add(fonts.FontCount, field.FontName);
    }
    if (!hasFont(fonts, CourierNew)) {
        fonts.FontNames[++fonts.FontCount] = QStringLiteral("COURIER NEW");
        buffer.add(fonts.FontCount, CourierNew);
    }
    buffer.finish();
    return lines;
}

QStringList colourTableLines()
{
    QString first = QStringLiteral("{\\colortbl;");
    for (int i = 0; i <= 8; ++i)
        first += colourEntry(i);
    QString second;
    for (int i = 9; i <= 15; ++i)
        second += colourEntry(i);
    return {first, second + u'}'};
}

QString infoLine(const QString &appTitle, const QDateTime &moment)
{
    const QDate d = moment.date();
    const QTime t = moment.time();
    return QStringLiteral("{\\stylesheet{\\f4\\fs20 \\snext0 Normal;}{\\*\\cs10 \\additive Default "
                          "Paragraph Font;}}{\\info{\\author ") +
           richTextEscaped(appTitle.trimmed()) + QStringLiteral("}{\\creatim\\yr") +
           QString::number(d.year()).rightJustified(4, u'0') + QStringLiteral("\\mo") +
           QString::number(d.month()) + QStringLiteral("\\dy") + QString::number(d.day()) +
           QStringLiteral("\\hr") + t.toString(QStringLiteral("HH")) + QStringLiteral("\\min") +
           t.toString(QStringLiteral("mm")) +
           QStringLiteral("}{\\version1}{\\edmins3}{\\nofpages0}{\\nofwords0}{\\deftab720}");
}

QString paperLine(int pageOrientation)
{
    const QString paper = pageOrientation == 0 ? QStringLiteral("\\paperw15840 \\paperh12240 ")
                                               : QStringLiteral("\\paperw12240 \\paperh15840 ");
    return QStringLiteral("{\\nofchars0}{\\vern49203}") + paper +
           QStringLiteral(
               "\\margl720 \\margr720 \\margt720 \\margb720}\\widowctrl\\ftnbj\\aenddoc\\formshade "
               "\\fet0\\sectd \\linex0\\endnhere "
               "{\\*\\pnseclvl1\\pnucrm\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}"
               "{\\*\\pnseclvl2\\pnucltr\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}");
}

QString numberingLine()
{
    return QStringLiteral("{\\*\\pnseclvl3\\pndec\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}"
                          "{\\*\\pnseclvl4\\pnlcltr\\pnstart1\\pnindent720\\pnhang{\\pntxta )}}"
                          "{\\*\\pnseclvl5\\pndec\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}"
                          "{\\pntxta )}}"
                          "{\\*\\pnseclvl6\\pnlcltr\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}"
                          "{\\pntxta )}}");
}

QStringList richTextPrologue(const model::collFields &fields, int pageOrientation,
                             const QString &appTitle, const QDateTime &moment, RichTextFonts &fonts)
{
    QStringList lines = fontTableLines(fields, fonts);
    lines << colourTableLines();
    lines << infoLine(appTitle, moment) << paperLine(pageOrientation) << numberingLine();
    return lines;
}

void CreateRTF(rt::TextFile &file, model::collFields &fields, const model::FieldBoxSizes *boxes,
               const model::ReportOptionsRecord &options, const QString &appTitle,
               RichTextFonts &fonts)
{
    fonts = RichTextFonts();
    calcAllFieldTwips(fields, boxes);
    const QStringList lines =
        richTextPrologue(fields, options.PageOrientation, appTitle, rt::Clock::now(), fonts);
    for (const QString &line : lines)
        file.PrintLine(line);
}

} // namespace report
