#pragma once
// Layout files (".REP"): one report layout with its field records, query
// lines and report options, written and read without touching any window.
//
// A save goes to a file beside the old one that replaces it only when every
// line is written, so a failed save keeps the old layout whole. A read takes
// the whole file first, so a file that cannot be read changes nothing.
#include "model/collfields.h"
#include "model/collquery.h"
#include "model/filelines.h"
#include "model/layout.h"
#include "model/layoutcontents.h"
#include "runtime/unkepttexts.h"

#include <QStringList>

namespace model {

// The version this program writes on the first line of its layouts.
ProgramVersion programVersion();

// The lines of a layout file, without their line ends: the version line, one
// line per field and per query line in list order, the options line last.
QStringList layoutFileLines(const collFields &fields, const collQuery &query,
                            const ReportOptionsRecord &options,
                            const ProgramVersion &version = programVersion());

// Writes the layout to path, replacing a file of that name. Raises the
// runtime's file errors (76 path not found, 70 permission denied, ...); the
// old file is then unchanged. Answers the values that the file's code page
// could not hold whole, which are written with "?" in their place.
rt::UnkeptTexts writeLayoutFile(const QString &path, const collFields &fields,
                                const collQuery &query, const ReportOptionsRecord &options,
                                const ProgramVersion &version = programVersion());
rt::UnkeptTexts writeLayoutFile(const QString &path, const Layout &layout,
                                const ProgramVersion &version = programVersion());

// Reads lines as a layout file's: cleared are the report options of an
// emptied layout, which the options lines change value by value. More than
// 32767 field lines raise 6 (overflow), as their boxes could not be numbered.
LayoutContents readLayoutLines(const QStringList &lines, const ReportOptionsRecord &cleared);
// Reads the file at path. Raises the runtime's file errors (53 file not
// found, ...) before anything is returned. The yield is called now and then
// while a long file is read.
LayoutContents readLayoutFile(const QString &path, const ReportOptionsRecord &cleared,
                              const YieldToEvents &yield = {});

// Makes the contents the layout: the field and query lists keep their objects
// and get the records, and the report options are replaced.
void applyLayout(Layout &layout, const LayoutContents &contents);

} // namespace model
