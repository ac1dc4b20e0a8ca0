#include "designer/canvas/boxrecord.h"

namespace designer {

core::clssFields *recordOfBox(core::collFields &fields, int box)
{
    if (box < 1)
        return nullptr;
    const std::int32_t count = fields.Count();
    for (std::int32_t position = 1; position <= count; ++position) {
        core::clssFields &record = fields.Item(position);
        if (record.Index == box)
            return &record;
    }
    return nullptr;
}

} // namespace designer
