#pragma once
// The report options of a new, empty layout. The label geometry, the screen
// font option and the database paths other than the first keep their values,
// so they carry over into every later layout.
#include "model/reportoptions.h"

#include <QString>

namespace model {

// The first database becomes "sample.mdb" in the program folder appPath.
void resetLayoutOptions(ReportOptionsRecord &options, const QString &appPath);

} // namespace model
