#pragma once
// What a layout file holds, as plain records: the designer makes its boxes
// from the field records and applies the rest to its layout.
#include "model/clssfields.h"
#include "model/clssquery.h"
#include "model/reportoptions.h"

#include <QStringList>
#include <vector>

namespace model {

struct LayoutContents {
    std::vector<clssFields> fields; // Key " n" and Index n for the n-th
    std::vector<clssQuery> query;   // Key " n" for the n-th
    ReportOptionsRecord options;
    // The options as each options line left them, in file order: each sizes
    // the canvas to its page and checks its own report database; a file
    // without one does neither.
    std::vector<ReportOptionsRecord> optionsByLine;
    // The orientation button the options lines pressed last: 1 "Landscape",
    // 2 "Portrait", 0 none.
    int orientationButton = 0;
    // Whether any line is a version, field, query or options line: a file
    // without one is no layout at all (a text file of another program).
    bool isLayout = false;
    // One message per damaged line, naming the line and where it went wrong.
    // The line itself is still read, as far as it goes.
    QStringList problems;
};

// The program's version as the first line of a layout file records it.
struct ProgramVersion {
    int Major = 1;
    int Minor = 0;
    int Revision = 0;
};

} // namespace model
