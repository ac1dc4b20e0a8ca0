#pragma once
// What a dialog over the designer sees of its canvas: the field boxes and
// their sizes, the canvas's visible width and the scroll bars' place over the
// page. The designer window implements it, so the dialogs work on the canvas
// without reaching into the window's widgets.
#include "model/calcfieldtwips.h"

class QWidget;

namespace designer {

class FieldBoxArray;

class CanvasView {
public:
    virtual ~CanvasView() = default;

    // The window a dialog over the canvas stands over.
    virtual QWidget &viewOwner() = 0;
    virtual FieldBoxArray &Pic() const = 0;
    // The boxes' sizes in cells, for CalcFieldTwips.
    virtual const model::FieldBoxSizes &boxSizes() const = 0;
    // The visible width of the canvas in columns.
    virtual float canvasScaleWidth() const = 0;
    // How far the page is scrolled across (columns) and down (lines), and how
    // far it can be scrolled across.
    virtual int hScrollValue() const = 0;
    virtual int hScrollMax() const = 0;
    virtual int vScrollValue() const = 0;
};

} // namespace designer
