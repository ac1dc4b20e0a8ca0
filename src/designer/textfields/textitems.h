#pragma once
// The text fields dialog's working copy of the layout's free texts: taken
// from the field list when the dialog opens, changed in place while it is
// shown, and written back behind the data fields. Texts are the records
// whose code is below 1: normal texts (0) and page-heading texts (-1).
#include "model/collfields.h"

#include <QString>

namespace designer {

enum class TextKind { PageHeading, Normal };

constexpr std::int16_t NormalTextCode = 0;
constexpr std::int16_t PageHeadingTextCode = -1;

bool isTextRecord(const model::clssFields &record);

// The record code and the palette index of the fore colour of each kind.
std::int16_t textCode(TextKind kind);
std::int32_t textForeColour(TextKind kind);
TextKind textKindOf(const model::clssFields &record);

// Independent copies of the text records, in list order.
model::collFields copyTextRecords(const model::collFields &fields);

// Takes every text out of `fields` and appends copies of `texts` behind the
// data fields, which keep their order.
void writeTextsBack(model::collFields &fields, const model::collFields &texts);

// What "Edit" offers to change: the caption cut to the field's length, as a
// box narrowed in the designer shows it.
QString editableText(const model::clssFields &record);

// An edited text's new caption, length, kind and fore colour; its place,
// box and font stay.
void changeText(model::clssFields &record, const QString &text, TextKind kind);

// The record of a new text. Its key is numbered from the field list's count,
// not the working copy's; its twip extents are left for the report run.
model::clssFields newTextRecord(int fieldCount, const QString &text, TextKind kind,
                                std::int16_t boxNumber, float pageLeft, float pageTop);

} // namespace designer
