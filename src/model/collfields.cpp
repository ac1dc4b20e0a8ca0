#include "model/collfields.h"

#include <utility>

namespace core {

clssFields &collFields::Add(const clssFields &values)
{
    return append(values);
}

void collFields::Swap(int SwapThis, int ForThis)
{
    clssFields &first = Item(SwapThis);
    clssFields &second = Item(ForThis);
    if (&first == &second)
        return;
    std::swap(first, second);
}

} // namespace core
