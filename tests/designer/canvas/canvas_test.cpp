#include "designer/canvas/canvas.h"

#include "designer/canvas/fieldbox.h"
#include "designer/canvas/fieldboxarray.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using designer::Canvas;
using designer::FieldBox;
using designer::FieldBoxArray;

// A shown canvas of 76 by 20 cells, a cell 8 by 16 pixels.
class CanvasBoxes : public ::testing::Test {
protected:
    CanvasBoxes() : canvas(&window), Pic(&canvas)
    {
        window.resize(640, 360);
        canvas.Move(0, 0, 76, 20);
        canvas.setScaleWidth(float(canvas.contentsRect().width() / 8.0));
        canvas.setScaleHeight(float(canvas.contentsRect().height() / 16.0));
        window.show();
    }

    FieldBox &showBox(int index, float left, float top, const QColor &colour)
    {
        FieldBox &box = Pic.Load(index);
        box.Move(left, top, 10, 1);
        box.setBackColor(colour);
        box.show();
        return box;
    }
    QColor shownAt(const FieldBox &box)
    {
        const QImage image = window.grab().toImage();
        return image.pixelColor(box.mapTo(&window, QPoint(4, 8)));
    }
    // The box a press at the middle of the given box reaches.
    FieldBox *boxUnder(const FieldBox &box)
    {
        QWidget *client = canvas.client();
        const QPoint at = box.mapTo(client, QPoint(4, 8));
        return qobject_cast<FieldBox *>(client->childAt(at));
    }

    QWidget window;
    Canvas canvas;
    FieldBoxArray Pic;
};

// Every box number a layout can hold, all over one another: the canvas
// draws them, the last one loaded on top, and the mouse finds that one.
TEST_F(CanvasBoxes, AsManyBoxesAsThereAreNumbersDrawOverOneAnother)
{
    constexpr int last = 32767;
    for (int i = 1; i < last; ++i)
        showBox(i, 2, 3, Qt::yellow);
    FieldBox &top = showBox(last, 2, 3, Qt::red);
    EXPECT_EQ(shownAt(top), QColor(Qt::red));
    EXPECT_EQ(boxUnder(top), &top);

    // A box loaded later goes over the others, wherever its number lies.
    Pic.Unload(5);
    FieldBox &again = showBox(5, 2, 3, Qt::blue);
    EXPECT_EQ(shownAt(again), QColor(Qt::blue));
    EXPECT_EQ(boxUnder(again), &again);

    // The boxes follow the canvas when it is sized again.
    canvas.setScaleWidth(canvas.ScaleWidth() / 2);
    EXPECT_EQ(again.x(), 2 * 16);
    EXPECT_EQ(shownAt(again), QColor(Qt::blue));
}

} // namespace
