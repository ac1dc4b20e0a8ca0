#include "report/richtextfield.h"

#include "report/richtextescape.h"
#include "report/tabstops.h"
#include "runtime/textfile.h"
#include "runtime/value.h"

#include <cmath>

namespace report {

namespace {

bool startsRow(const core::collFields &fields, int FieldNo)
{
    return FieldNo == 1 || fields.Item(FieldNo).Top != fields.Item(FieldNo - 1).Top;
}

// The next field when it lies on the same layout row, or nullptr.
const core::clssFields *nextOnRow(const core::collFields &fields, int FieldNo)
{
    if (FieldNo >= fields.Count())
        return nullptr;
    const core::clssFields &next = fields.Item(FieldNo + 1);
    return next.Top == fields.Item(FieldNo).Top ? &next : nullptr;
}

void appendTabsUpTo(QString &out, double from, double target)
{
    for (double q = from; q < target; q = nextTabStop(q))
        out += QStringLiteral("\\tab");
}

int courierFontNumber(const RichTextFonts &fonts)
{
    for (int i = 1; i <= fonts.FontCount; ++i)
        if (fonts.FontNames[i].trimmed().toUpper() == QStringLiteral("COURIER NEW"))
            return i;
    return 1;
}

} // namespace

int richTextFontNumber(const RichTextFonts &fonts, const QString &fontName)
{
    const QString wanted = fontName.trimmed();
    for (int i = 1; i <= fonts.FontCount; ++i)
        if (fonts.FontNames[i].trimmed() == wanted)
            return i;
    return 1;
}

QString richTextFieldOpening(const core::clssFields &field, int fontNumber)
{
    QString out;
    out.reserve(40);
    out += QLatin1String("{\\f") + QString::number(fontNumber) + QLatin1String("\\fs") +
           QString::number(static_cast<long long>(std::floor(field.FontSize * 2))) +
           QLatin1String("\\cf") + QString::number(field.FontForeColor + 1) +
           QLatin1String("\\cb") + QString::number(field.FontBackColor + 1);
    if (field.FontItalic)
        out += QStringLiteral("\\i");
    if (field.FontBold)
        out += QStringLiteral("\\b");
    if (field.FontUnderline)
        out += QStringLiteral("\\ul");
    return out;
}

namespace {

// Where a field's text really begins: a row's fields are reached by default
// tabs, every 720 twips, so a field begins on the first stop at or after its
// start, and the room before the next field and the tabs up to it count from
// there.
double landingStop(double twipStart)
{
    return std::fmod(twipStart, 720.0) == 0 ? twipStart : nextTabStop(twipStart);
}

} // namespace

QString richTextFieldGroup(const core::collFields &fields, int FieldNo, const QString &text,
                           const RichTextFonts &fonts, const TextWidthFn &textWidth)
{
    const core::clssFields &field = fields.Item(FieldNo);
    QString out = richTextFieldOpening(field, richTextFontNumber(fonts, field.FontName));
    if (startsRow(fields, FieldNo))
        appendTabsUpTo(out, 0, field.TwipStart);

    QString shown = u' ' + text.trimmed();
    const core::clssFields *next = nextOnRow(fields, FieldNo);
    const double start = landingStop(field.TwipStart);
    if (FieldNo < fields.Count()) {
        if (next != nullptr) {
            const double room = landingStop(next->TwipStart) - start;
            while (!shown.isEmpty() && textWidth(field, shown) >= room)
                shown.chop(1);
        }
        // A text that ends right on a tab stop would let the next tab jump a
        // whole stop too far; a blank keeps it clear of the stop.
        const double w = textWidth(field, shown);
        if (w / 720 - std::trunc(rt::roundHalfEven(w) / 720) < 0.15)
            shown += u' ';
    }
    out += richTextEscaped(shown);
    if (next != nullptr)
        appendTabsUpTo(out, rt::roundHalfEven(start + textWidth(field, shown)),
                       landingStop(next->TwipStart));
    return out + u'}';
}

QString fixedColumnText(const QString &text, int length, const QString &alignment)
{
    const int n = std::max(length, 0);
    const QString trimmed = text.trimmed();
    if (alignment == QStringLiteral("R"))
        return (QString(n, u' ') + trimmed).right(n);
    if (alignment == QStringLiteral("C")) {
        if (trimmed.size() > n)
            return text.left(n);
        const int before = static_cast<int>(rt::roundHalfEven((n - trimmed.size()) / 2.0));
        return (QString(before, u' ') + trimmed).leftJustified(n, u' ');
    }
    return (text + QString(n, u' ')).left(n);
}

QString fixedColumnFieldGroup(const core::collFields &fields, int FieldNo, const QString &text,
                              const RichTextFonts &fonts)
{
    const core::clssFields &field = fields.Item(FieldNo);
    QString out = richTextFieldOpening(field, courierFontNumber(fonts));
    if (FieldNo > 1 && fields.Item(FieldNo - 1).TwipTop == field.TwipTop)
        out += QStringLiteral("\\tab ");
    if (field.FontAllignment == QStringLiteral("R"))
        out += QStringLiteral("\\tqr");
    else if (field.FontAllignment == QStringLiteral("C"))
        out += QStringLiteral("\\tqc");
    return out + u' ' + richTextEscaped(fixedColumnText(text, field.Length, field.FontAllignment)) +
           u'}';
}

void writeRichTextField(rt::TextFile &file, QString &OutLine, const core::collFields &fields,
                        int FieldNo, const QString &text, const QString &Flag,
                        const core::ReportOptionsRecord &options, const RichTextFonts &fonts,
                        const TextWidthFn &textWidth)
{
    if (Flag == QStringLiteral("D") && options.CourierOnScreen)
        OutLine = fixedColumnFieldGroup(fields, FieldNo, text, fonts);
    else
        OutLine = richTextFieldGroup(fields, FieldNo, text, fonts, textWidth);
    file.Print(OutLine);
    OutLine.clear();
}

} // namespace report
