#pragma once
// The fields of a layout in their order on the list, by 1-based position.
#include "model/clssfields.h"
#include "model/recordlist.h"

namespace model {

class collFields : public RecordList<clssFields> {
public:
    // Appends a record holding every value of `values` and returns it.
    clssFields &Add(const clssFields &values);

    // Exchanges every value (Key and Index included) of the records at two
    // positions; the record objects stay where they are, so references to
    // them show the exchanged values. Error 9 for a bad position, with both
    // records unchanged.
    void Swap(int SwapThis, int ForThis);
};

} // namespace model
