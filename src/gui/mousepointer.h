#pragma once
// The application's mouse pointer as one setting, not a stack: any number of
// hourglass settings are undone by a single return to the default.
namespace gui {

enum MousePointerShape : int {
    vbDefault = 0,
    vbArrow = 1,
    vbSizeWE = 9, // the east-west size pointer
    vbHourglass = 11,
};

void setMousePointer(int shape);
int mousePointer();

} // namespace gui
