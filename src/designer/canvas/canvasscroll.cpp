#include "designer/canvas/canvasscroll.h"

#include "designer/canvas/fieldbox.h"
#include "designer/canvas/fieldboxarray.h"

namespace designer {

void scrollAcross(model::collFields &fields, ScrolledBoxes &boxes, int value)
{
    // The count is read anew each time round, as records drop out.
    for (std::int32_t k = 1; k <= fields.Count(); ++k) {
        const model::clssFields &r = fields.Item(k);
        if (!boxes.exists(r.Index)) {
            fields.Remove(k);
            --k; // the record that moved up into k is next
            continue;
        }
        boxes.setLeft(r.Index, r.Left - float(value));
    }
}

void scrollDown(const model::collFields &fields, ScrolledBoxes &boxes, int value)
{
    const std::int32_t n = fields.Count();
    for (std::int32_t k = 1; k <= n; ++k) {
        const model::clssFields &r = fields.Item(k);
        if (boxes.exists(r.Index))
            boxes.setTop(r.Index, r.Top - float(value));
    }
}

bool PicScrolledBoxes::exists(int index) const
{
    return m_pic.exists(index);
}

// The template stays at the canvas origin, where new boxes start from.
void PicScrolledBoxes::setLeft(int index, float left)
{
    if (index != 0)
        m_pic.Item(index).setLeft(left);
}

void PicScrolledBoxes::setTop(int index, float top)
{
    if (index != 0)
        m_pic.Item(index).setTop(top);
}

} // namespace designer
