#include "report/sortfields.h"

namespace report {

namespace {

bool comesAfter(const core::clssFields &a, const core::clssFields &b)
{
    return a.Top > b.Top || (a.Top == b.Top && a.Left > b.Left);
}

} // namespace

void SortFieldsByPosition(core::collFields &fields)
{
    bool sorted = false;
    while (!sorted) {
        sorted = true;
        for (int i = 1; i < fields.Count(); ++i) {
            if (comesAfter(fields.Item(i), fields.Item(i + 1))) {
                fields.Swap(i, i + 1);
                sorted = false;
            }
        }
    }
}

} // namespace report
