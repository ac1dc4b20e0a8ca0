/*
 * Appends field records and exchanges two of them by value.
 */
#include "model/collfields.h"

#include <utility>

namespace model {

clssFields &collFields::Add(const clssFields &values)
{
    return append(values);
}

void collFields::Swap(int SwapThis, int ForThis)
{
    clssFields &first = Item(SwapThis);
    clssFields &second = Item(ForThis);
    // Stops a record from being moved onto itself when both positions are equal.
    if (&first == &second)
        return;
    std::swap(first, second);
}

} // namespace model
