#pragma once
// The head of a Rich Text report: font table, colour table, document
// information, paper and paragraph numbering, each a line of its own.
#include "model/calcfieldtwips.h"
#include "model/collfields.h"
#include "model/reportoptions.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace rt {
class TextFile;
}

namespace report {

// The document's font table: FontNames[n] is font number n (index 0 is never
// used). Names are kept as the fields hold them, untrimmed.
struct RichTextFonts {
    static constexpr int MaxFonts = 40;
    std::array<QString, MaxFonts + 1> FontNames;
    std::int16_t FontCount = 0;
};

// The font table lines: each distinct FontName of `fields` in list order
// (exact, case-sensitive), then "Courier New" unless a field already uses
// exactly that name. A line is ended after the entry that takes it past 200
// characters. Fills `fonts` anew. Past 40 fonts a name is left out and its
// fields are written in font 1; the last place is kept for "Courier New",
// which the fixed-column preview needs.
QStringList fontTableLines(const model::collFields &fields, RichTextFonts &fonts);

// "{\colortbl;" and the sixteen palette colours, over two lines.
QStringList colourTableLines();

// The stylesheet and the document information, created at `moment`.
QString infoLine(const QString &appTitle, const QDateTime &moment);

// Letter paper with half-inch margins; PageOrientation 0 is landscape, any
// other value portrait.
QString paperLine(int pageOrientation);

QString numberingLine();

// Every prologue line in order; fills `fonts`.
QStringList richTextPrologue(const model::collFields &fields, int pageOrientation,
                             const QString &appTitle, const QDateTime &moment,
                             RichTextFonts &fonts);

// Sets every field's twip extents from its box (see calcAllFieldTwips), then
// writes the prologue to `file` at the clock's present moment. A field whose
// extents do not fit raises before any line is written.
void CreateRTF(rt::TextFile &file, model::collFields &fields, const model::FieldBoxSizes *boxes,
               const model::ReportOptionsRecord &options, const QString &appTitle,
               RichTextFonts &fonts);

} // namespace report
