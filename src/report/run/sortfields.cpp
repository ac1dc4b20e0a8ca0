#include "report/run/sortfields.h"

namespace report {

namespace {

bool comesAfter(const model::clssFields &a, const model::clssFields &b)
{
    return a.Top > b.Top || (a.Top == b.Top && a.Left > b.Left);
}

} // namespace

void SortFieldsByPosition(model::collFields &fields)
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
