/*
 * Works out where a window goes and keeps its design size as a text record in its tag. The
 * calculation runs on plain twip rectangles in placeForm, which reads the size from the tag,
 * updates it with the sizes given and returns the new rectangle and tag together. The QWidget
 * overloads fetch the window's values, call that calculation and write the results back in pixels.
 */
#include "core/formplacement.h"

#include "gui/twips.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/value.h"

#include <QVariant>
#include <QWidget>

namespace core {
namespace {

const QString sizeMarker = QStringLiteral("[SIZE]:");

// Zero counts as given, and so does anything else above -1; -1 itself means "keep".
bool given(double value)
{
    return value > -1;
}

} // namespace

QString sizeRecord(double width, double height)
{
    // The same "00000" mask a user's report would use: rounded, five digits at least.
    const auto digits = [](double twips) {
        return rt::Format(rt::Value::number(twips), QStringLiteral("00000"));
    };
    return sizeMarker + digits(width) + u';' + digits(height);
}

FormSize GetFormSize(const QString &tag, const TwipRect &window, double screenWidth,
                     double screenHeight)
{
    FormSize size;
    // A screen 28800 twips wide gives 12288 / 28800, about 0.427, so larger screens give smaller
    // factors.
    size.ScreenScaleX = float(12288.0 / screenWidth);
    size.ScreenScaleY = float(9216.0 / screenHeight);
    const qsizetype at = tag.indexOf(sizeMarker);
    if (at >= 0) {
        // 18 is the marker's 7 characters, five digits, the semicolon and five digits. In
        // "[SIZE]:09000;06000" the width starts at 7 and the height at 13, so these offsets must
        // change along with sizeRecord.
        const QString record = tag.mid(at, 18);
        size.DesignWidth = rt::Val(record.mid(7, 5));
        size.DesignHeight = rt::Val(record.mid(13, 5));
    } else {
        size.DesignWidth = window.width;
        size.DesignHeight = window.height;
    }
    return size;
}

QString SaveFormSize(FormSize &size, double Width, double Height)
{
    if (given(Width))
        size.DesignWidth = Width;
    if (given(Height))
        size.DesignHeight = Height;
    return sizeRecord(size.DesignWidth, size.DesignHeight);
}

Placement placeForm(const TwipRect &window, const QString &tag, double screenWidth,
                    double screenHeight, float Top, float Left, float Width, float Height,
                    bool ScaleToScreen, bool CenterOnScreen)
{
    FormSize size = GetFormSize(tag, window, screenWidth, screenHeight);
    // The tag takes Width and Height as given, before any scaling; only the rectangle is scaled
    // below.
    Placement placed{window, SaveFormSize(size, Width, Height)};
    TwipRect &r = placed.window;
    if (CenterOnScreen) {
        r.top = (screenHeight - r.height) / 2;
        r.left = (screenWidth - r.width) / 2;
    } else {
        if (given(Top))
            r.top = Top * size.ScreenScaleY;
        if (given(Left))
            r.left = Left * size.ScreenScaleX;
    }
    if (ScaleToScreen) {
        if (given(Width))
            r.width = Width * size.ScreenScaleX;
        if (given(Height))
            r.height = Height * size.ScreenScaleY;
    } else {
        // A Top or Left given here replaces the value set above.
        if (given(Top))
            r.top = Top;
        if (given(Left))
            r.left = Left;
        if (given(Width))
            r.width = Width;
        if (given(Height))
            r.height = Height;
    }
    return placed;
}

QString formTag(const QWidget &frm)
{
    // A window without the property gives an empty text, in which no record is found, so its
    // present size becomes the design size.
    return frm.property("Tag").toString();
}

void setFormTag(QWidget &frm, const QString &tag)
{
    frm.setProperty("Tag", tag);
}

TwipRect formRect(const QWidget &frm)
{
    // geometry() leaves out the window frame, as setGeometry does in PositionForm, so the two fit
    // together.
    const QRect g = frm.geometry();
    return {gui::pixelsToTwips(g.x()), gui::pixelsToTwips(g.y()), gui::pixelsToTwips(g.width()),
            gui::pixelsToTwips(g.height())};
}

FormSize GetFormSize(const QWidget &frm)
{
    return GetFormSize(formTag(frm), formRect(frm), gui::screenWidthTwips(),
                       gui::screenHeightTwips());
}

void SaveFormSize(QWidget &frm, FormSize &size, double Width, double Height)
{
    setFormTag(frm, SaveFormSize(size, Width, Height));
}

void PositionForm(QWidget &frm, float Top, float Left, float Width, float Height,
                  bool ScaleToScreen, bool CenterOnScreen)
{
    const Placement placed =
        placeForm(formRect(frm), formTag(frm), gui::screenWidthTwips(), gui::screenHeightTwips(),
                  Top, Left, Width, Height, ScaleToScreen, CenterOnScreen);
    setFormTag(frm, placed.tag);
    const TwipRect &r = placed.window;
    frm.setGeometry(gui::twipsToPixels(r.left), gui::twipsToPixels(r.top),
                    gui::twipsToPixels(r.width), gui::twipsToPixels(r.height));
}

void PositionForm(QWidget &frm)
{
    // Each -1 keeps the window's own value, so the size stays and only the centring moves it; the
    // scale flag finds nothing to scale. The first call on an untagged window records its size in
    // the tag, and later calls read that record back.
    PositionForm(frm, -1, -1, -1, -1, true, true);
}

} // namespace core
