/*
 * Drives the report designer window with simulated clicks on its colour swatches, toolbars and
 * font item, and checks that each one changes both the selected field's record in the global
 * layout and the box drawn for it. The fixture adds one field to model::CurrentLayout, loads and
 * dresses its box and marks it selected, so a test only has to click and compare. The record is
 * reached by its position in the layout, 1, but the box and the selection go by the box number, 2.
 */
#include "designer/canvas/boxappearance.h"
#include "designer/canvas/boxsurface.h"
#include "designer/canvas/fieldbox.h"
#include "designer/canvas/fieldboxarray.h"
#include "designer/window/designerfixture.h"
#include "designer/window/toolbar.h"

#include <QAction>
#include <QFrame>
#include <QTest>
#include <QToolButton>
#include <cmath>

namespace {

using designer::frmCustomReport;

const QString noSelection =
    QStringLiteral("You must first select the data/text you want to edit the font for.");

// The window with one field box, number 2, at position 1 of the layout, and
// selected as a click on it would have left it.
class WindowStyle : public designertest::DesignerFixture {
protected:
    WindowStyle()
    {
        // The record has to be in the layout before the box is dressed, because record() reads it
        // back from there.
        model::clssFields f;
        f.Index = 2;
        f.Text = QStringLiteral("Customer");
        f.Length = 12;
        f.FontName = QStringLiteral("Times New Roman");
        f.FontSize = 8;
        f.FontBackColor = 15;
        f.FontAllignment = QStringLiteral("L");
        model::CurrentLayout.ReportFields.Add(f);
        designer::FieldBoxSurface surface(w.Pic().Load(2));
        designer::dressNewBox(surface, record());
        w.state().SelectedBox = 2;
    }
    model::clssFields &record() { return model::CurrentLayout.ReportFields.Item(1); }
    designer::FieldBox &box() { return w.Pic()(2); }
    void click(designer::Toolbar *bar, const char *key)
    {
        bar->button(QString::fromLatin1(key))->click();
    }
    // SelectedBox stays at 2, so the window is left with a selection whose box and record are both
    // gone.
    void deleteTheBox()
    {
        w.Pic().Unload(2);
        model::CurrentLayout.ReportFields.Remove(1);
    }

    frmCustomReport w;
};

TEST_F(WindowStyle, SwatchClicksColourTheSelectedBoxAsToolbar1Says)
{
    // No button of Toolbar1 has been clicked yet, so the swatch sets the background and the text
    // colour keeps its starting 0.
    QTest::mouseClick(w.ColorPic[12], Qt::LeftButton);
    EXPECT_EQ(record().FontBackColor, 12);
    EXPECT_EQ(box().BackColor(), QColor(255, 0, 0));
    EXPECT_EQ(record().FontForeColor, 0);

    click(w.Toolbar1, "Foreground");
    QTest::mouseClick(w.ColorPic[9], Qt::LeftButton);
    EXPECT_EQ(record().FontForeColor, 9);
    EXPECT_EQ(box().ForeColor(), QColor(0, 0, 255));
    EXPECT_EQ(record().FontBackColor, 12);
    // The caption is drawn again in the new text colour, on red: some pixels
    // are more blue than red, allowing for the edges' smoothing.
    const QImage drawn = box().grab().toImage();
    // Plain background is (255, 0, 0) and fails the test, while a full text pixel is (0, 0, 255)
    // and passes. Both loops stop at the first hit.
    bool blue = false;
    for (int y = 0; y < drawn.height() && !blue; ++y)
        for (int x = 0; x < drawn.width() && !blue; ++x)
            blue = drawn.pixelColor(x, y).blue() > drawn.pixelColor(x, y).red();
    EXPECT_TRUE(blue);

    // Only the left button clicks.
    QTest::mouseClick(w.ColorPic[3], Qt::RightButton);
    EXPECT_EQ(record().FontForeColor, 9);
}

TEST_F(WindowStyle, AlignmentAndStyleButtonsChangeTheSelectedFieldAtItsWidth)
{
    // Taken before any click, so the last check shows that neither alignment nor style changes
    // alter the width.
    const float width = box().Width();
    click(w.Toolbar2, "Right");
    EXPECT_EQ(record().FontAllignment, QStringLiteral("R"));
    click(w.Toolbar2, "Center");
    EXPECT_EQ(record().FontAllignment, QStringLiteral("C"));

    click(w.Toolbar3[0], "Bold");
    EXPECT_TRUE(record().FontBold);
    EXPECT_TRUE(box().font().bold());
    // The button toggles, so a second click takes bold off the record and the box again.
    click(w.Toolbar3[0], "Bold");
    EXPECT_FALSE(record().FontBold);
    EXPECT_FALSE(box().font().bold());
    click(w.Toolbar3[2], "Underline");
    EXPECT_TRUE(record().FontUnderline);
    EXPECT_TRUE(box().font().underline());
    EXPECT_FLOAT_EQ(box().Width(), width);
}

TEST_F(WindowStyle, TheFontItemAppliesTheChosenFontAndSetsBoldAndItalic)
{
    ASSERT_TRUE(w.Edt[2]->isEnabled());
    // The queued answer below doesn't touch underline, so setting it first shows that choosing a
    // font keeps it.
    click(w.Toolbar3[2], "Underline");
    // The answer must be queued before the trigger, as the dialog is answered within that call.
    dialogs->queueOk([](gui::CommonDialogProperties &p) {
        p.FontName = QStringLiteral("Courier New");
        p.FontSize = 10.5f;
        p.FontBold = true;
        p.FontItalic = true;
    });
    w.Edt[2]->trigger();

    EXPECT_EQ(record().FontName, QStringLiteral("Courier New"));
    EXPECT_DOUBLE_EQ(record().FontSize, 10.5);
    EXPECT_TRUE(record().FontBold && record().FontItalic && record().FontUnderline);
    EXPECT_TRUE(w.Toolbar3[0]->pressed(QStringLiteral("Bold")));
    EXPECT_TRUE(w.Toolbar3[1]->pressed(QStringLiteral("Italic")));
    EXPECT_FALSE(w.state().ApplyingFont);
    EXPECT_FLOAT_EQ(box().FontSize(), 10.5f);
    EXPECT_TRUE(box().font().underline());
    // The box is as wide as 12 Xs of its new font, in whole columns.
    const float xs = box().TextWidth(QString(12, u'X'));
    // The 12 is the record's Length. A text width of 86.4, for example, would give a box 87 wide.
    EXPECT_FLOAT_EQ(box().Width(), std::ceil(xs));
    EXPECT_FLOAT_EQ(box().Height(), std::ceil(box().TextHeight(QStringLiteral("X"))));
    EXPECT_TRUE(messages->calls().empty());
}

TEST_F(WindowStyle, AfterTheSelectedBoxIsDeletedNothingActsAndFontSaysSo)
{
    deleteTheBox();
    QTest::mouseClick(w.ColorPic[12], Qt::LeftButton);
    click(w.Toolbar2, "Right");
    click(w.Toolbar3[1], "Italic");
    // The buttons keep their own states all the same.
    EXPECT_TRUE(w.Toolbar2->pressed(QStringLiteral("Right")));
    EXPECT_TRUE(w.Toolbar3[1]->pressed(QStringLiteral("Italic")));

    // With nothing selected the item ends in the message alone and no font dialog is opened.
    w.Edt[2]->trigger();
    EXPECT_EQ(messages->texts(), std::vector<QString>{noSelection});
    EXPECT_TRUE(dialogs->calls().empty());
    EXPECT_EQ(model::CurrentLayout.ReportFields.Count(), 0);
}

} // namespace
