#pragma once
// Placing a window on the screen when it loads, and the size record kept in
// its tag. The maths works on plain twip rectangles; the QWidget overloads
// read and move a real window (twips at 15 a pixel).
#include <QString>

class QWidget;

namespace core {

struct TwipRect {
    double left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const TwipRect &, const TwipRect &) = default;
};

struct FormSize {
    float ScreenScaleX = 0; // 12288 / screen width in twips
    float ScreenScaleY = 0; // 9216 / screen height in twips
    double DesignWidth = 0;
    double DesignHeight = 0;
};

// "[SIZE]:" and the width and height, rounded, each with at least five digits.
QString sizeRecord(double width, double height);

// The design size from a size record in the tag, else the window's size.
FormSize GetFormSize(const QString &tag, const TwipRect &window, double screenWidth,
                     double screenHeight);
// A width or height above -1 replaces the design size; returns the new tag.
QString SaveFormSize(FormSize &size, double Width, double Height);

struct Placement {
    TwipRect window;
    QString tag;
};

// Where the window goes; a Top, Left, Width or Height of -1 or less keeps
// the window's own value.
Placement placeForm(const TwipRect &window, const QString &tag, double screenWidth,
                    double screenHeight, float Top, float Left, float Width, float Height,
                    bool ScaleToScreen, bool CenterOnScreen);

// The window's tag, held as its dynamic property "Tag".
QString formTag(const QWidget &frm);
void setFormTag(QWidget &frm, const QString &tag);

TwipRect formRect(const QWidget &frm);
FormSize GetFormSize(const QWidget &frm);
void SaveFormSize(QWidget &frm, FormSize &size, double Width, double Height);
void PositionForm(QWidget &frm, float Top, float Left, float Width, float Height,
                  bool ScaleToScreen, bool CenterOnScreen);
// As every window calls it: centred on the screen at its designed size.
void PositionForm(QWidget &frm);

} // namespace core
