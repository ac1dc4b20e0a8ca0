#include "designer/canvas/canvas.h"
#include "designer/canvas/fieldbox.h"
#include "designer/canvas/fieldboxarray.h"
#include "model/globals.h"
#include "runtime/error.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>

#include "support/error_number.h"

namespace {

using designer::FieldBoxArray;

using testsupport::errorOf;

struct Boxes : ::testing::Test {
    Boxes()
    {
        canvas.Move(1, 3, 76, 20);
        canvas.setScaleWidth(75.5f);
        canvas.setScaleHeight(19.75f);
    }
    designer::Canvas canvas;
    FieldBoxArray Pic{&canvas};
};

TEST_F(Boxes, TheTemplateIsHiddenAtTheOriginAndNeverAField)
{
    const designer::FieldBox &pic0 = Pic(0);
    EXPECT_TRUE(pic0.isHidden());
    EXPECT_FLOAT_EQ(pic0.Left(), 0);
    EXPECT_FLOAT_EQ(pic0.Top(), 0);
    EXPECT_FLOAT_EQ(pic0.Width(), 1);
    EXPECT_FLOAT_EQ(pic0.Height(), 0.875f);
    EXPECT_EQ(pic0.BackColor(), QColor(Qt::white));
    EXPECT_EQ(pic0.FontName(), QStringLiteral("Times New Roman"));
    EXPECT_FLOAT_EQ(pic0.FontSize(), 11.25f);
    EXPECT_EQ(errorOf([&] { Pic.Unload(0); }), designer::ErrDesignTimeElement);
    EXPECT_TRUE(Pic.exists(0));
}

TEST_F(Boxes, ElementsAreMadeAndDestroyedByNumber)
{
    Pic(0).setFontSize(8);
    designer::FieldBox &box = Pic.Load(3);
    EXPECT_EQ(box.Index(), 3);
    EXPECT_TRUE(box.isHidden());
    EXPECT_FLOAT_EQ(box.FontSize(), 8); // the template's settings as they stand
    EXPECT_EQ(&Pic(3), &box);
    EXPECT_EQ(Pic.UBound(), 3);
    EXPECT_FALSE(Pic.exists(1));

    Pic.Unload(3);
    EXPECT_FALSE(Pic.exists(3));
    EXPECT_EQ(Pic.UBound(), 0);
    // A number can be loaded again once it is gone.
    EXPECT_EQ(Pic.Load(3).Index(), 3);
}

TEST_F(Boxes, DuplicateAndMissingElementsAreErrors)
{
    Pic.Load(1);
    struct Case {
        const char *what;
        std::function<void()> act;
        int error;
    };
    const std::vector<Case> cases = {
        {"load a loaded number", [&] { Pic.Load(1); }, designer::ErrAlreadyLoaded},
        {"load the template's number", [&] { Pic.Load(0); }, designer::ErrAlreadyLoaded},
        {"load a negative number", [&] { Pic.Load(-1); }, designer::ErrNoSuchElement},
        {"unload a missing number", [&] { Pic.Unload(2); }, designer::ErrNoSuchElement},
        {"reach a missing number", [&] { Pic.Item(7); }, designer::ErrNoSuchElement},
    };
    for (const Case &c : cases)
        EXPECT_EQ(errorOf(c.act), c.error) << c.what;
    EXPECT_EQ(Pic.loadedCount(), 2); // nothing was made or lost on the way
}

TEST_F(Boxes, BoxSizesFeedTheTwipExtents)
{
    model::GridScaleX = 1;
    model::GridScaleY = 1;
    model::TwipsPerColumn = 120;
    model::TwipsPerRow = 240;
    designer::FieldBox &box = Pic.Load(2);
    box.Move(4, 2, 10, 1);
    const designer::PicBoxSizes sizes(Pic);
    model::clssFields field;
    field.Index = 2;
    field.Left = 4;
    field.Top = 2;
    model::CalcFieldTwips(field, sizes);
    EXPECT_EQ(field.TwipStart, 480);
    EXPECT_EQ(field.TwipEnd, 1680);
    EXPECT_EQ(field.TwipTop, 480);
    EXPECT_EQ(field.TwipBottom, 720);

    field.Index = 5; // no such box
    EXPECT_EQ(errorOf([&] { model::CalcFieldTwips(field, sizes); }), designer::ErrNoSuchElement);
}

TEST_F(Boxes, BoxesStandInTheCanvasScale)
{
    // 75.5 units over the 604 inner pixels: eight pixels a column.
    designer::FieldBox &box = Pic.Load(1);
    box.Move(10, 2, 5, 1);
    EXPECT_EQ(box.geometry(), QRect(80, 32, 40, 16));
    canvas.setScaleWidth(151);
    EXPECT_EQ(box.geometry().left(), 40);
    EXPECT_EQ(box.geometry().width(), 20);
}

// A caption drawn once stays whole through any change of the canvas's size
// or scale, as the designer makes when it sizes the canvas to a label: the
// full canvas first, then the label's outer size, then its scale.
TEST_F(Boxes, ADrawingStaysWholeThroughChangesOfTheCanvasSizeAndScale)
{
    struct Case {
        const char *name;
        std::function<void(designer::Canvas &)> change;
    };
    const Case cases[] = {
        {"sized to a label",
         [](designer::Canvas &c) {
             c.setScaleWidth(75.5f);
             c.Move(1, 3, 30, 6);
             c.setScaleWidth(29.5f);
             c.setScaleHeight(5.75f);
         }},
        {"scale doubled and back",
         [](designer::Canvas &c) {
             c.setScaleWidth(151);
             c.setScaleHeight(39.5f);
             c.setScaleWidth(75.5f);
             c.setScaleHeight(19.75f);
         }},
        {"narrower than the box and back",
         [](designer::Canvas &c) {
             c.setWidth(3);
             c.setWidth(76);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        canvas.Move(1, 3, 76, 20);
        canvas.setScaleWidth(75.5f);
        canvas.setScaleHeight(19.75f);
        designer::FieldBox &box = Pic.Load(1);
        box.Move(0, 0, 12, 2);
        box.Print(QStringLiteral("Stock Code"));
        const QImage before = box.grab().toImage();
        c.change(canvas);
        ASSERT_EQ(box.geometry(), QRect(0, 0, 96, 32));
        EXPECT_EQ(box.grab().toImage(), before);
        Pic.Unload(1);
    }
}

} // namespace
