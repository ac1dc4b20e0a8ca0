/*
 * Lets code written against BoxSurface work on real field boxes. FieldBoxSurface keeps only a
 * reference and forwards to its box, while PicSurfaces looks a box up by number and wraps it in
 * one reused slot.
 */
#include "designer/canvas/boxsurface.h"

#include "designer/canvas/fieldbox.h"
#include "designer/canvas/fieldboxarray.h"

namespace designer {

float FieldBoxSurface::Width() const
{
    return m_box.Width();
}

void FieldBoxSurface::setWidth(float width)
{
    m_box.setWidth(width);
}

float FieldBoxSurface::Height() const
{
    return m_box.Height();
}

void FieldBoxSurface::setHeight(float height)
{
    m_box.setHeight(height);
}

QString FieldBoxSurface::FontName() const
{
    return m_box.FontName();
}

void FieldBoxSurface::setFontName(const QString &name)
{
    m_box.setFontName(name);
}

float FieldBoxSurface::FontSize() const
{
    return m_box.FontSize();
}

void FieldBoxSurface::setFontSize(float points)
{
    m_box.setFontSize(points);
}

void FieldBoxSurface::setFontBold(bool on)
{
    m_box.setFontBold(on);
}

void FieldBoxSurface::setFontItalic(bool on)
{
    m_box.setFontItalic(on);
}

void FieldBoxSurface::setFontUnderline(bool on)
{
    m_box.setFontUnderline(on);
}

// Clears the box's drawing as well, so the fill colour has to be set before Print.
void FieldBoxSurface::setBackColor(const QColor &colour)
{
    m_box.setBackColor(colour);
}

void FieldBoxSurface::setForeColor(const QColor &colour)
{
    m_box.setForeColor(colour);
}

// Measured in the font the box has now; a later font change makes the result stale.
float FieldBoxSurface::TextWidth(const QString &text) const
{
    return m_box.TextWidth(text);
}

float FieldBoxSurface::TextHeight(const QString &text) const
{
    return m_box.TextHeight(text);
}

void FieldBoxSurface::Cls()
{
    m_box.Cls();
}

void FieldBoxSurface::setCurrentX(float x)
{
    m_box.setCurrentX(x);
}

void FieldBoxSurface::setCurrentY(float y)
{
    m_box.setCurrentY(y);
}

void FieldBoxSurface::Print(const QString &text)
{
    m_box.Print(text);
}

BoxSurface *PicSurfaces::operator()(int index)
{
    // The template is never a field's box.
    if (index < 1 || !m_boxes.exists(index))
        return nullptr;
    // The reference member rules out assignment, so the surface is rebuilt in place. After asking
    // for box 3 and then box 5, the first pointer no longer stands for box 3.
    m_last.emplace(m_boxes.Item(index));
    return &*m_last;
}

} // namespace designer
