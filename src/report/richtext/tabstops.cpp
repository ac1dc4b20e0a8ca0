#include "report/richtext/tabstops.h"

#include "model/globals.h"
#include "runtime/value.h"

#include <cmath>

namespace report {

double nextTabStop(double twips)
{
    return (std::floor(twips / 720.0) + 1.0) * 720.0;
}

double landingStop(double twipStart)
{
    return std::fmod(twipStart, 720.0) == 0 ? twipStart : nextTabStop(twipStart);
}

void ComputeTabStops(model::collFields &fields)
{
    double p = 0;
    const model::clssFields *previous = nullptr;
    for (model::clssFields &field : fields) {
        const int width = field.TwipEnd - field.TwipStart;
        double gap = 0;
        if (previous == nullptr || field.Top != previous->Top) {
            p = 0;
            gap = field.Left;
        } else {
            gap = double(field.Left) - previous->Left - previous->Length;
        }
        gap = rt::roundHalfEven(gap);
        double x = p + gap * model::GridScaleX * model::TwipsPerColumn;
        if (std::fmod(x, 720.0) != 0)
            x = nextTabStop(x);
        field.TwipStart = rt::toInteger16(x);
        field.TwipEnd = rt::toInteger16(x + width);
        p = field.TwipEnd;
        previous = &field;
    }
}

} // namespace report
