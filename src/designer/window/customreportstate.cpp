/*
 * Keeps the window's state in one static object, created on first use.
 */
#include "designer/window/customreportstate.h"

namespace designer {

CustomReportState &customReportState()
{
    static CustomReportState state;
    return state;
}

} // namespace designer
