#pragma once
// The report options dialog's controls as plain values, and the two copies
// between them and the options record: into the controls when the dialog
// loads, back into the record on Save.
#include "model/reportoptions.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace settings {

constexpr int groupCount = 2;           // primary and secondary group
constexpr int databaseBoxCount = 7;     // DatabasePath(1) to DatabasePath(7)
constexpr int geometryBoxCount = 8;     // Custom(0) to Custom(7)
constexpr int outputKindCount = 11;     // RptOpt(0) to RptOpt(10)
constexpr int joinKindCount = 3;        // optJoin(0) to optJoin(2)
constexpr int firstLabelGreyedKind = 2; // label reports offer only printer and screen

struct ReportOptionsControls {
    std::array<QString, groupCount> NumSpc;     // blank lines after a group
    std::array<QString, groupCount> CharChange; // characters compared for a break
    std::array<int, groupCount> Chk{};          // page break: 0 clear, 1 ticked, 2 greyed
    std::optional<int> joinKind;                // the selected optJoin, if any
    // The selected optPaperSize; the form's design selects Letter.
    std::optional<std::int16_t> paperSize = std::int16_t{1};
    std::array<QString, databaseBoxCount> Database;
    std::array<QString, geometryBoxCount> Custom;
    // The selected RptOpt; the form's design selects the printer.
    std::optional<int> outputKind = 0;
    bool courierTicked = false;
    bool courierEnabled = false;
    bool labelKindsGreyed = false; // RptOpt(2) to RptOpt(10)

    friend bool operator==(const ReportOptionsControls &, const ReportOptionsControls &) = default;
};

// A number box of the dialog, for a refusal to point at.
enum class NumberBoxKind { NumSpc, CharChange, Custom };
struct NumberBox {
    NumberBoxKind kind = NumberBoxKind::NumSpc;
    int index = 0;
    friend bool operator==(const NumberBox &, const NumberBox &) = default;
};

struct SaveRefusal {
    NumberBox box;
    QString message;
};

// Numbers as the boxes show them: no leading blank, "0.5" for a half.
QString integerBoxText(std::int16_t value);
QString singleBoxText(float value);

// The number a box's text begins with (0 when it begins with none), taken to
// the nearest whole number with halves to even; none when that does not fit
// 16 bits.
std::optional<std::int16_t> wholeNumberOf(const QString &text);
// The same number as a Single; none beyond the Single range.
std::optional<float> singleNumberOf(const QString &text);

// A label sheet needs a size and at least one label each way; a negative
// size still counts as given.
bool isLabelReport(const model::LabelGeometry &geometry);

// The record as the controls show it when the dialog has loaded.
ReportOptionsControls controlsFromOptions(const model::ReportOptionsRecord &options);

// An output kind chosen: the Courier box is offered with the screen only.
void outputKindChosen(ReportOptionsControls &controls, int kind);

// Writes the controls into the record. A blank path box and a group with
// nothing selected leave their fields as they were. A number that no field
// can hold refuses the whole Save, so the record is either written whole or
// not at all.
std::optional<SaveRefusal> saveControls(const ReportOptionsControls &controls,
                                        model::ReportOptionsRecord &options);

} // namespace settings
