/*
 * Ties box numbers to records by searching the list on Index, and finds a number for a new box.
 */
#include "designer/canvas/boxrecord.h"

namespace designer {

model::clssFields *recordOfBox(model::collFields &fields, int box)
{
    if (box < 1)
        return nullptr;
    const std::int32_t count = fields.Count();
    for (std::int32_t position = 1; position <= count; ++position) {
        model::clssFields &record = fields.Item(position);
        if (record.Index == box)
            return &record;
    }
    return nullptr;
}

std::int16_t lowestFreeBoxNumber(const model::collFields &fields,
                                 const std::function<bool(int)> &taken)
{
    int n = 1;
    // The list need not be in Index order, so passes repeat until one leaves n unmoved. Records
    // numbered 2, 1: the first pass ends at 2, the second at 3, the third confirms 3.
    for (bool moved = true; moved;) {
        moved = false;
        for (const model::clssFields &field : fields) {
            if (field.Index == n) {
                ++n;
                moved = true;
            }
        }
        if (taken && taken(n)) {
            ++n;
            moved = true;
        }
    }
    return std::int16_t(n);
}

} // namespace designer
