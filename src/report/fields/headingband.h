#pragma once
// The page-heading band of a sorted layout: positions 1 to the last field
// that is a page-heading text or a special field; the rest is the detail band.
#include "model/collfields.h"

#include <cstdint>

namespace report {

// The position of the band's last field, 0 when there is none.
inline std::int16_t headingBandEnd(const model::collFields &fields)
{
    std::int16_t end = 0;
    for (int i = 1; i <= fields.Count(); ++i) {
        const int code = fields.Item(i).Code;
        if (code == model::PageHeadingTextCode || code >= model::PageNumberCode)
            end = std::int16_t(i);
    }
    return end;
}

// Whether the page heading prints the field of its band; a data field placed
// above the last heading field is never printed.
inline bool printsInHeading(const model::clssFields &field)
{
    return field.Code >= 900 || field.Code == model::PageHeadingTextCode;
}

} // namespace report
