#pragma once
// Whether the page heading of a layout leaves its pages room for detail
// lines: a page heading never starts a page, so a layout whose heading
// reaches too far down is refused before the run writes anything.
#include "model/collfields.h"

#include <QString>
#include <optional>

namespace report {

// Why the sorted layout cannot run on the output of the code, as the user
// is told: all its fields lie in the page heading, or the heading steps
// down past the lines a page of the output counts. Nothing when it may run.
// An output that measures its pages is tried at the start of its run
// instead (headingOffPrintedPage).
std::optional<QString> headingBandRefusal(const model::collFields &fields, const QString &Flag,
                                          bool isLabelReport);

// The printer's page holds the page heading but no detail line below it;
// `firstDetail` is the field that starts the detail band.
QString headingOffPrintedPage(const model::clssFields &firstDetail);

} // namespace report
