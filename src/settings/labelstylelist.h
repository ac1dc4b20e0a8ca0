#pragma once
// The label styles the report options dialog lists and copies from: read
// straight from "Report - Labels" of the database its first path box names,
// which need not be the saved report database.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace settings {

// The list's first item, which clears the label geometry.
QString noLabelStyle();

// "(None)" and then every style name in name order (an empty name for a
// null). A missing file, a file that is no database or a database without a
// table named exactly "Report - Labels" gives "(None)" alone; a failure while
// the rows are read keeps the names read so far.
QStringList labelStyleList(const QString &databasePath);

// One style as the geometry boxes show it.
struct LabelStyleValues {
    std::array<QString, 8> Custom; // Across, Down, Height, Width, margins, gaps
    double paperCode = 0;          // the "Paper Size" column, 0 for a null
};

// The first row of the style with exactly this name (any characters in it);
// none when there is no such row. Raises rt::RuntimeError when the database
// or the table cannot be read.
std::optional<LabelStyleValues> readLabelStyle(const QString &databasePath, const QString &name);

} // namespace settings
