#pragma once
// What a field shows in one section of a report: its value in a detail line
// or heading, underscores or a total in a total line.
#include "model/clssfields.h"
#include "report/fields/section.h"

#include <QString>

namespace report {

// Whether a detail field shows its value: not when hidden, nor when it
// repeats the previous record's value under "Suppress Duplicates" (except on
// the first record after a page heading).
bool isShown(const model::clssFields &field, bool justDidAPageBreak);

// The field's text for the section; empty for a total section of a field
// without that total.
QString sectionText(const model::clssFields &field, Section section, bool justDidAPageBreak);

// A number too long for its field would lose digits when cut to it, so it
// fills the field with "#" instead; a text is left to be cut.
QString fitToField(const QString &text, int length, bool isNumber);
// Whether fitToField fills the field with "#".
bool overflowsField(QStringView text, int length, bool isNumber);

} // namespace report
