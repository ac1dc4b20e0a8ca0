#include "designer/canvas/fieldboxarray.h"

#include "designer/canvas/canvas.h"
#include "designer/canvas/fieldbox.h"
#include "runtime/error.h"

namespace designer {

namespace {

[[noreturn]] void noSuchElement(int index)
{
    rt::raise(ErrNoSuchElement,
              QStringLiteral("Control array element '%1' doesn't exist").arg(index));
}

} // namespace

FieldBoxArray::FieldBoxArray(Canvas *canvas) : m_canvas(canvas)
{
    // The template: 120 x 210 twips at the canvas origin, one column by
    // seven eighths of a line, white, Times New Roman 11.25 point.
    auto *pic = new FieldBox(0, canvas);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(11.25);
    pic->setFont(font);
    pic->Move(0, 0, 1, 210.0f / 240.0f);
    pic->setBackColor(Qt::white);
    pic->hide();
    m_boxes[0] = pic;
}

FieldBox &FieldBoxArray::Item(int index) const
{
    const auto it = m_boxes.find(index);
    if (it == m_boxes.end())
        noSuchElement(index);
    return *it->second;
}

bool FieldBoxArray::exists(int index) const
{
    return m_boxes.count(index) != 0;
}

int FieldBoxArray::UBound() const
{
    // The map is sorted by number, so its last key is the largest; element 0 cannot be unloaded,
    // so there is one to read.
    return m_boxes.rbegin()->first;
}

FieldBox &FieldBoxArray::Load(int index)
{
    if (index < 0)
        noSuchElement(index);
    // Tested before a box is made: the assignment below would otherwise replace the pointer to a
    // box still on the canvas.
    if (exists(index))
        rt::raise(ErrAlreadyLoaded, QStringLiteral("Object already loaded"));
    auto *pic = new FieldBox(index, m_canvas);
    pic->copyDesignFrom(Item(0));
    pic->hide();
    m_boxes[index] = pic;
    return *pic;
}

void FieldBoxArray::Unload(int index)
{
    if (index == 0)
        rt::raise(ErrDesignTimeElement,
                  QStringLiteral("Can't unload controls created at design time"));
    const auto it = m_boxes.find(index);
    if (it == m_boxes.end())
        noSuchElement(index);
    delete it->second;
    m_boxes.erase(it);
    if (m_unloaded)
        m_unloaded(index);
}

float PicBoxSizes::boxWidth(int index) const
{
    return m_boxes.Item(index).Width();
}

float PicBoxSizes::boxHeight(int index) const
{
    return m_boxes.Item(index).Height();
}

} // namespace designer
