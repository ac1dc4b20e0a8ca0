#pragma once
// Scrolling the canvas moves the field boxes, not the canvas: each box shows
// at its record's page position minus the scroll value. The records keep
// their page positions.
#include "model/collfields.h"

#include <cstdint>

namespace designer {

class FieldBoxArray;

// The boxes as scrolling reaches them, by box number.
class ScrolledBoxes {
public:
    virtual ~ScrolledBoxes() = default;
    virtual bool exists(int index) const = 0;
    virtual void setLeft(int index, float left) = 0;
    virtual void setTop(int index, float top) = 0;
};

// Moves every box across to its record's Left minus `value`. A record whose
// box is not loaded names nothing the user can see or reach, so it is taken
// out of the list.
void scrollAcross(model::collFields &fields, ScrolledBoxes &boxes, int value);

// Moves every box down to its record's Top minus `value`. A record without a
// box is left alone here: the list keeps it.
void scrollDown(const model::collFields &fields, ScrolledBoxes &boxes, int value);

// The designer's own boxes. The template Pic(0) counts as loaded but never
// moves, so a record numbered 0 is kept and new boxes still start at the origin.
class PicScrolledBoxes : public ScrolledBoxes {
public:
    explicit PicScrolledBoxes(FieldBoxArray &pic) : m_pic(pic) {}
    bool exists(int index) const override;
    void setLeft(int index, float left) override;
    void setTop(int index, float top) override;

private:
    FieldBoxArray &m_pic;
};

} // namespace designer
