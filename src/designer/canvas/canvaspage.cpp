#include "designer/canvas/canvaspage.h"

#include "runtime/value.h"

#include <algorithm>
#include <cmath>

namespace designer {
namespace {

struct PaperEntry {
    int code;
    PageInches inches;
};

// Executive and Envelope #12 take the widths the options dialog shows for them.
constexpr PaperEntry papers[] = {
    {1, {8.5, 11}},       {2, {8.5, 11}},     {3, {11, 17}},       {4, {17, 11}},
    {5, {8.5, 14}},       {6, {5.5, 8.5}},    {7, {7.5, 10.5}},    {16, {10, 14}},
    {19, {3.875, 8.875}}, {20, {4.125, 9.5}}, {21, {4.5, 10.375}}, {22, {4.5, 11}},
    {23, {5, 11.5}},      {37, {3.875, 7.5}}, {38, {3.625, 6.5}},  {39, {14.875, 11}},
    {40, {8.5, 12}},      {41, {8.5, 13}},
};

// A scroll bar takes no value beyond the 16-bit range.
constexpr int largestScrollValue = 32767;

int scrollRange(double cells)
{
    return int(std::clamp(cells, 0.0, double(largestScrollValue)));
}

// One direction of a label's canvas: the label's extent in cells, the cells the
// window shows, and the part of the outer size that the scale leaves out.
struct LabelAxis {
    float cells;
    int visible;
    float scaleMargin;
};

// A label smaller than the window shrinks the canvas to it (a label too small
// to show still leaves one cell) and needs no scrolling; a larger one scrolls.
void sizeAxis(const LabelAxis &axis, float &outer, float &scale, std::optional<int> &scrollMax)
{
    if (axis.cells < float(axis.visible)) {
        const float whole = std::max(1.0f, std::floor(axis.cells));
        outer = whole;
        scale = whole - axis.scaleMargin;
        scrollMax = 0;
    } else {
        scrollMax = scrollRange(rt::roundHalfEven(double(axis.cells) - axis.visible));
    }
}

void sizeForLabel(const model::LabelGeometry &label, CanvasSize &size)
{
    sizeAxis({label.LabelHeight * 6.0f, VisibleLines, 0.25f}, size.outerHeight, size.scaleHeight,
             size.vScrollMax);
    sizeAxis({label.LabelWidth * 12.0f, VisibleColumns, 0.5f}, size.outerWidth, size.scaleWidth,
             size.hScrollMax);
}

} // namespace

std::optional<PageInches> pageInches(int paperCode)
{
    for (const PaperEntry &e : papers)
        if (e.code == paperCode)
            return e.inches;
    return std::nullopt;
}

CanvasSize canvasForPage(const model::ReportOptionsRecord &options)
{
    CanvasSize size;
    if (options.IsLabelReport) {
        sizeForLabel(options.LabelGeometry, size);
        return size;
    }
    const std::optional<PageInches> page = pageInches(options.PaperSize);
    if (!page || (options.PageOrientation != 0 && options.PageOrientation != 1))
        return size;
    const bool landscape = options.PageOrientation == 0;
    const double columns = (landscape ? page->height : page->width) * 12;
    const double lines = (landscape ? page->width : page->height) * 6;
    if (columns < VisibleColumns) {
        size.outerWidth = float(std::floor(columns));
        size.scaleWidth = size.outerWidth - 0.5f;
        size.hScrollMax = 0;
    } else {
        size.hScrollMax = scrollRange(std::floor(columns - VisibleColumns));
    }
    size.vScrollMax = scrollRange(std::floor(lines - VisibleLines));
    return size;
}

} // namespace designer
