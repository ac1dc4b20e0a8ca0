#pragma once
// The parts of a report a field is written in: the page heading, a detail
// line, and the two lines (underline and value) of each total level.
namespace report {

enum class Section {
    Heading,
    Normal,
    Grand, // what the grand totals hand to the line stepping
    SubTotal1A,
    SubTotal1B,
    SubTotal2A,
    SubTotal2B,
    GrandA,
    GrandB,
};

// Whether the section prints a total's value (its second line).
constexpr bool isTotalValue(Section s)
{
    return s == Section::SubTotal1B || s == Section::SubTotal2B || s == Section::GrandB;
}

} // namespace report
