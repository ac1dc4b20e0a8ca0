#pragma once
// The printer a run from the designer prints on.
#include "report/host/printsurface.h"

namespace designer {

// The program's printer: the machine's printer, or a PDF file without one.
report::PrintSurface &programPrinter();

} // namespace designer
