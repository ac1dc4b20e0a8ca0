#pragma once
// One report layout as the program works on it: its field records in list
// order, its query lines and its report options. The designer window edits
// the program-wide one (globals.h); the report run, the dialogs and the file
// readers and writers are handed the layout they work on.
#include "model/collfields.h"
#include "model/collquery.h"
#include "model/reportoptions.h"

namespace model {

struct Layout {
    collFields ReportFields;
    collQuery CurrentQuery;
    ReportOptionsRecord ReportOptions;
};

} // namespace model
