#pragma once
// The report options of a layout: grouping, output, databases, page and the
// label sheet. Every field starts at 0, False or empty; the designer's
// "New layout" gives the defaults.
#include <QString>
#include <array>
#include <cstdint>

namespace model {

// The label sheet's layout, copied as one unit; lengths in inches.
struct LabelGeometry {
    float LabelWidth = 0;
    float LabelHeight = 0;
    std::int16_t LabelsAcross = 0;
    std::int16_t LabelsDown = 0;
    float HorizontalGap = 0;
    float VerticalGap = 0;
    float TopMargin = 0;
    float LeftMargin = 0;

    friend bool operator==(const LabelGeometry &, const LabelGeometry &) = default;
};

enum OutputKindCode : std::int16_t {
    OutputPrinter = 0,
    OutputScreen = 1,
    OutputTextFile = 2,
    OutputRichTextFile = 3,
    OutputCsvMerge = 4,
    OutputAccess10 = 5,
    OutputAccess11 = 6,
    OutputAccess20 = 7,
    OutputAccess30 = 8,
    OutputWordMerge = 9,
    OutputWordPerfectMerge = 10,
};

struct ReportOptions {
    std::int16_t PageBreakPrimary = 0; // 0 clear, 1 ticked, 2 greyed
    std::int16_t SpacesAfterPrimary = 0;
    std::int16_t CharsToChangePrimary = 0; // 0 never starts a group
    std::int16_t PageBreakSecondary = 0;
    std::int16_t SpacesAfterSecondary = 0;
    std::int16_t CharsToChangeSecondary = 0;
    std::int16_t OutputKind = OutputPrinter;
    std::array<QString, 8> DatabasePath; // 1: the report database; 2 to 7: kept by the dialog
    std::int16_t DatabaseCount = 0;
    std::int16_t JoinKind = 0;        // 0 inner, 1 left, other right
    std::int16_t PageOrientation = 0; // 1 portrait, 0 landscape
    std::int16_t PaperSize = 0;       // Windows paper size code
    bool IsLabelReport = false;
    model::LabelGeometry LabelGeometry;
    bool CourierOnScreen = false;

    friend bool operator==(const ReportOptions &, const ReportOptions &) = default;
};

// The record's type under a second name, for code that also sees a layout's
// member ReportOptions (layout.h), which hides the type name.
using ReportOptionsRecord = ReportOptions;

} // namespace model
