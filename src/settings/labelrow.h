#pragma once
// One label style as the dialog's boxes hold it, and its way into and out of
// a row of "Report - Labels".
#include <QString>
#include <array>
#include <optional>

namespace db {
class Recordset;
}

namespace settings {

// Box numbers: Custom(0) to Custom(7) hold numbers, Custom(8) the name.
enum LabelBox : int {
    BoxAcross = 0,
    BoxDown = 1,
    BoxHeight = 2,
    BoxWidth = 3,
    BoxTopMargin = 4,
    BoxLeftMargin = 5,
    BoxHorizontalGap = 6,
    BoxVerticalGap = 7,
    BoxDescription = 8,
};
constexpr int labelBoxCount = 9;
constexpr int labelNumberBoxCount = 8;

// The column each box shows.
QString labelColumn(int box);
// The caption of a box, without its colon, for messages.
QString labelCaption(int box);

struct LabelBoxes {
    std::array<QString, labelBoxCount> Custom;
    QString paperText; // the paper combo's text

    friend bool operator==(const LabelBoxes &, const LabelBoxes &) = default;
};

// The number a box stands for: an empty box is 0; otherwise the text must be
// a number as a whole that a single-precision column can hold.
std::optional<float> labelNumber(const QString &text);
// The first number box whose text is not a number, if any.
std::optional<int> firstBadNumberBox(const LabelBoxes &boxes);

// Copies the current row into the boxes. A paper code outside the list leaves
// the paper text as it was.
void readLabelRow(const db::Recordset &row, LabelBoxes &boxes);
// Sets the columns of the row being added or edited; every number box must
// hold a number (firstBadNumberBox).
void writeLabelRow(db::Recordset &row, const LabelBoxes &boxes);

} // namespace settings
