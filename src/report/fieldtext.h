#pragma once
// What a field shows in one section of a report: its value in a detail line
// or heading, underscores or a total in a total line.
#include "core/clssfields.h"

#include <QString>

namespace report {

// Whether a detail field shows its value: not when hidden, nor when it
// repeats the previous record's value under "Suppress Duplicates" (except on
// the first record after a page heading).
bool isShown(const core::clssFields &field, bool justDidAPageBreak);

// The field's text for the section word ("HEADING", "NORMAL", "SUBTOTAL1A"
// ... "GRANDB"); empty for an unknown word and for a total section of a
// field without that total.
QString sectionText(const core::clssFields &field, const QString &section, bool justDidAPageBreak);

} // namespace report
