/*
 * Mirrors one remembered shape into Qt's override cursor, so this code has an entry on Qt's stack
 * exactly while the shape is not vbDefault.
 */
#include "gui/mousepointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace gui {
namespace {

int currentShape = vbDefault;

Qt::CursorShape qtShape(int shape)
{
    switch (shape) {
    case vbHourglass:
        return Qt::WaitCursor;
    case vbSizeWE:
        return Qt::SizeHorCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

void setMousePointer(int shape)
{
    // Qt's override cursors stack; we hold at most one of them.
    if (shape == vbDefault) {
        // Without this test, a repeated return to the default could pop an override set elsewhere.
        if (currentShape != vbDefault)
            QGuiApplication::restoreOverrideCursor();
    } else if (currentShape == vbDefault) {
        QGuiApplication::setOverrideCursor(QCursor(qtShape(shape)));
    } else {
        QGuiApplication::changeOverrideCursor(QCursor(qtShape(shape)));
    }
    currentShape = shape;
}

int mousePointer()
{
    return currentShape;
}

} // namespace gui
