#pragma once
// The values that every procedure of a report run shares: the line, page and
// position counters of the current output. The output code is the writer's,
// chosen once when the run prepares its output.
#include <QString>
#include <cstdint>

namespace report {

struct RunValues {
    std::int16_t HeadEnd = 0;           // position of the last heading-band field, 0 when none
    std::int32_t Ln = 0;                // lines counted on the current page
    std::int32_t Page = 0;              // page number; the first heading makes it 1
    std::int32_t YPos = 0;              // layout line the record loop has reached
    double LineHolder = 0;              // printer: top of the current line, twips
    double NextLineHolder = 0;          // printer: bottom of the tallest field on it
    QString OutLine;                    // the record loop's text line under construction
    bool boolJustDidAPageBreak = false; // from a heading until a record is written
    bool HoldPageBreaks = false;        // while a page heading prints: it never starts a page
    bool PageBreakHeld = false;         // a page break fell due while they were held

    // Whether the page may be broken now; a break held back is remembered.
    bool pageBreakAllowed()
    {
        if (HoldPageBreaks)
            PageBreakHeld = true;
        return !HoldPageBreaks;
    }
    // Whether the lines have run past the foot of a page that may not be broken.
    bool pageOverrun() const { return HoldPageBreaks && PageBreakHeld; }
};

// The output code of an output kind of the report options: "P", "D", "T",
// "R", "C", "M", "W" or "E"; empty for a kind that starts no run.
QString outputCodeForKind(int outputKind);

} // namespace report
