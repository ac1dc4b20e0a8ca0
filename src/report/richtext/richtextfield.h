#pragma once
// One field of a Rich Text report as a group of its own: font, size, colours
// and style, then the text placed on the row with tabs. Word processors and
// the preview both show the document's default tab stops, so positions are
// reached by tabs rather than by absolute placement.
#include "model/collfields.h"
#include "model/reportoptions.h"
#include "report/richtext/richtextprologue.h"
#include "report/richtext/rowtabstops.h"

#include <QString>
#include <functional>

namespace rt {
class TextFile;
}

namespace report {

// Width in twips of `text` in the field's font, as it prints (RunHost::textWidth).
using TextWidthFn = std::function<double(const model::clssFields &field, const QString &text)>;

// The number of `fontName` in the font table (trimmed names compared,
// case-sensitive); 1 when the table lacks it.
int richTextFontNumber(const RichTextFonts &fonts, const QString &fontName);

// "{\f.. \fs.. \cf.. \cb.." and the style words of the field, unclosed.
QString richTextFieldOpening(const model::clssFields &field, int fontNumber);

// The group of the field at 1-based `FieldNo` for a Rich Text file (and the
// preview when it keeps the layout's fonts): tabs from the row start to the
// field, the text cut to end before the next field of its row, and tabs up to
// that field, over the stops of its row (rowtabstops.h): a right-aligned or
// centred field's tabs lead to its own stop. Texts go in escaped.
QString richTextFieldGroup(const model::collFields &fields, int FieldNo, const QString &text,
                           const RichTextFonts &fonts, const TextWidthFn &textWidth);
// The same appended to `out`, over the row's stops as given.
void appendRichTextFieldGroup(QString &out, const model::collFields &fields, int FieldNo,
                              const QString &text, const RichTextFonts &fonts,
                              const TextWidthFn &textWidth, const RowTabStops &stops);

// The group of the field for the preview in fixed columns: Courier New, the
// text set in exactly Length characters by its alignment ("R", "C"; any other
// value is taken as "L"), one tab between fields of a row.
QString fixedColumnFieldGroup(const model::collFields &fields, int FieldNo, const QString &text,
                              const RichTextFonts &fonts);

// `text` in exactly `length` characters (none for a length below 1).
QString fixedColumnText(const QString &text, int length, const QString &alignment);

// Writes the field's group to `file` with no line end, in the form the output
// code asks for ("D" with CourierOnScreen: fixed columns); a field that starts
// a row sets its row's stops first (RichTextRowStops::rowStart). OutLine holds
// the group while it is built and is empty afterwards.
void writeRichTextField(rt::TextFile &file, QString &OutLine, const model::collFields &fields,
                        int FieldNo, const QString &text, const QString &Flag,
                        const model::ReportOptionsRecord &options, const RichTextFonts &fonts,
                        const TextWidthFn &textWidth, RichTextRowStops &rows);

} // namespace report
