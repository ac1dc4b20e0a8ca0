/*
 * Hands out one shared state object, built on first use.
 */
#include "designer/customreportstate.h"

namespace designer {

CustomReportState &customReportState()
{
    static CustomReportState state;
    return state;
}

} // namespace designer
