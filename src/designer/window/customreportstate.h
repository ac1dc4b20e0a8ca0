#pragma once
// The designer window's own variables. They belong to the window object,
// which lives for the whole program, not to its widgets: closing the window
// and opening it again keeps them (loading resets only Activated).
#include "db/database.h"
#include "db/recordset.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace designer {

struct CustomReportState {
    float GrabX = 0; // where the pointer took hold of a box, in cells
    float GrabY = 0;
    std::int16_t SelectedBox = 0; // box number of the selected box; 0 once that box is unloaded
    QString LayoutFileName;       // empty: the layout is unnamed
    bool CancelRequested = false;
    bool ApplyingFont = false;

    // Run state of a report.
    std::array<QString, 41> FontNames; // entries 1 to FontCount
    std::int16_t FontCount = 0;
    bool FirstRtfLine = false;
    std::int16_t Activated = 0; // 0 after loading, 1 once the first activation ran
    std::shared_ptr<db::Database> ReportDb;
    std::shared_ptr<db::Database> OutputDb;
    std::shared_ptr<db::Recordset> OutputTable;
    std::int16_t LabelRow = 0;
    std::int16_t LabelColumn = 0;
    std::int32_t ReportRecordCount = 0;
    // Label cell positions in twips; entry 0 is unused, as the cells count from 1.
    std::vector<double> LabelRowTops;
    std::vector<double> LabelColumnLefts;
};

// The program's one designer window object.
CustomReportState &customReportState();

} // namespace designer
