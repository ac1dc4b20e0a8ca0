#pragma once
// The canvas's size and inner scale for the page of the report options, or
// for one label of a label report, and the scroll ranges that reach the
// page's right and bottom edges. Sizes in character cells.
#include "model/reportoptions.h"

#include <optional>

namespace designer {

constexpr int VisibleColumns = 76;
constexpr int VisibleLines = 20;

struct CanvasSize {
    float outerWidth = 76;
    float outerHeight = 19.75f;
    float scaleWidth = 75.5f;
    float scaleHeight = 20;
    // Empty: the scroll bar keeps the maximum it has.
    std::optional<int> hScrollMax;
    std::optional<int> vScrollMax;
    friend bool operator==(const CanvasSize &, const CanvasSize &) = default;
};

struct PageInches {
    double width = 0; // portrait
    double height = 0;
};

// The portrait size of a Windows paper code the canvas knows.
std::optional<PageInches> pageInches(int paperCode);

CanvasSize canvasForPage(const model::ReportOptionsRecord &options);

} // namespace designer
