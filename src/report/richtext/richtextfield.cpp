#include "report/richtext/richtextfield.h"

#include "model/fieldlimits.h"
#include "report/richtext/richtextescape.h"
#include "report/richtext/tabstops.h"
#include "runtime/textfile.h"
#include "runtime/value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace report {

namespace {

bool startsRow(const model::collFields &fields, int FieldNo)
{
    return FieldNo == 1 || fields.Item(FieldNo).Top != fields.Item(FieldNo - 1).Top;
}

// The next field when it lies on the same layout row, or nullptr.
const model::clssFields *nextOnRow(const model::collFields &fields, int FieldNo)
{
    if (FieldNo >= fields.Count())
        return nullptr;
    const model::clssFields &next = fields.Item(FieldNo + 1);
    return next.Top == fields.Item(FieldNo).Top ? &next : nullptr;
}

void appendTabsUpTo(QString &out, double from, double target, const RowTabStops &stops)
{
    for (double q = from; q < target; q = stops.next(q))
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
    const QStringView wanted = QStringView(fontName).trimmed();
    for (int i = 1; i <= fonts.FontCount; ++i)
        if (QStringView(fonts.FontNames[i]).trimmed() == wanted)
            return i;
    return 1;
}

namespace {

// The opening is laid out in characters on the stack and added in one go:
// every field of every record has one.
class Opening {
public:
    void control(std::u16string_view word, long long number)
    {
        add(word);
        char digits[24];
        const char *end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        for (const char *d = digits; d < end; ++d)
            m_chars[m_size++] = char16_t(*d);
    }
    void add(std::u16string_view word)
    {
        std::copy(word.begin(), word.end(), m_chars + m_size);
        m_size += word.size();
    }
    void appendTo(QString &out) const
    {
        out.append(reinterpret_cast<const QChar *>(m_chars), qsizetype(m_size));
    }

private:
    char16_t m_chars[128];
    std::size_t m_size = 0;
};

// The size in half points, as the control word takes it; a size that only a
// damaged layout holds is held within what a font can be.
long long halfPoints(double points)
{
    const double half = std::floor(points * 2);
    if (!(half >= 0))
        return 0;
    return static_cast<long long>(std::min(half, 2 * model::LargestFontSize));
}

void appendFieldOpening(QString &out, const model::clssFields &field, int fontNumber)
{
    Opening o;
    o.control(u"{\\f", fontNumber);
    o.control(u"\\fs", halfPoints(field.FontSize));
    o.control(u"\\cf", field.FontForeColor + 1);
    o.control(u"\\cb", field.FontBackColor + 1);
    if (field.FontItalic)
        o.add(u"\\i");
    if (field.FontBold)
        o.add(u"\\b");
    if (field.FontUnderline)
        o.add(u"\\ul");
    o.appendTo(out);
}

} // namespace

QString richTextFieldOpening(const model::clssFields &field, int fontNumber)
{
    QString out;
    appendFieldOpening(out, field, fontNumber);
    return out;
}

void appendRichTextFieldGroup(QString &out, const model::collFields &fields, int FieldNo,
                              const QString &text, const RichTextFonts &fonts,
                              const TextWidthFn &textWidth, const RowTabStops &stops)
{
    const model::clssFields &field = fields.Item(FieldNo);
    appendFieldOpening(out, field, richTextFontNumber(fonts, field.FontName));
    if (startsRow(fields, FieldNo))
        appendTabsUpTo(out, 0, stops.target(field), stops);

    const QStringView trimmed = QStringView(text).trimmed();
    QString shown;
    shown.reserve(trimmed.size() + 2);
    shown += u' ';
    shown += trimmed;
    const model::clssFields *next = nextOnRow(fields, FieldNo);
    // A field begins on the first stop at or after its start, and the room
    // before the next field counts from there.
    const double start = landingStop(field.TwipStart);
    const bool aligned = stops.aligns(field);
    // Measuring text in a font is the dearest step of a Rich Text run: each
    // text is measured once, and again only once it has changed.
    double width = 0;
    bool known = false;
    const auto measured = [&] {
        if (!known)
            width = textWidth(field, shown);
        known = true;
        return width;
    };
    if (FieldNo < fields.Count()) {
        if (next != nullptr) {
            const double room = landingStop(next->TwipStart) - start;
            while (!shown.isEmpty() && measured() >= room) {
                shown.chop(1);
                known = false;
            }
        }
        // A text that ends right on a tab stop would let the next tab jump a
        // whole stop too far; a blank keeps it clear of the stop. An aligned
        // text ends where its own stop puts it, whatever it measures.
        if (!aligned) {
            const double w = measured();
            if (w / 720 - std::trunc(rt::roundHalfEven(w) / 720) < 0.15) {
                shown += u' ';
                known = false;
            }
        }
    }
    appendRichTextEscaped(out, shown);
    if (next == nullptr) {
        out += u'}';
        return;
    }
    double end = 0;
    if (!aligned) {
        end = rt::roundHalfEven(start + measured());
    } else if (const TabStop own = ownStop(field); own.kind == TabStop::Kind::Right) {
        end = own.twips;
    } else {
        // Centred as shown: without the blank that ends the control words.
        end = rt::roundHalfEven(own.twips + textWidth(field, shown.mid(1)) / 2);
    }
    appendTabsUpTo(out, end, stops.target(*next), stops);
    out += u'}';
}

QString richTextFieldGroup(const model::collFields &fields, int FieldNo, const QString &text,
                           const RichTextFonts &fonts, const TextWidthFn &textWidth)
{
    QString out;
    appendRichTextFieldGroup(out, fields, FieldNo, text, fonts, textWidth,
                             RowTabStops::ofRow(fields, FieldNo));
    return out;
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

QString fixedColumnFieldGroup(const model::collFields &fields, int FieldNo, const QString &text,
                              const RichTextFonts &fonts)
{
    const model::clssFields &field = fields.Item(FieldNo);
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

void writeRichTextField(rt::TextFile &file, QString &OutLine, const model::collFields &fields,
                        int FieldNo, const QString &text, const QString &Flag,
                        const model::ReportOptionsRecord &options, const RichTextFonts &fonts,
                        const TextWidthFn &textWidth, RichTextRowStops &rows)
{
    OutLine.truncate(0);
    if (Flag == QStringLiteral("D") && options.CourierOnScreen) {
        OutLine = fixedColumnFieldGroup(fields, FieldNo, text, fonts);
    } else {
        if (startsRow(fields, FieldNo))
            OutLine += rows.rowStart(FieldNo);
        appendRichTextFieldGroup(OutLine, fields, FieldNo, text, fonts, textWidth,
                                 rows.of(FieldNo));
    }
    file.Print(OutLine);
    OutLine.truncate(0); // keeps its storage for the next line
}

} // namespace report
