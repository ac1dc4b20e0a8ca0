/*
 * Drives the real wizard form through its setters, its buttons and its modal loop. The layout
 * given to setButtonType decides which controls show and what setTable1 puts in the list, so it
 * has to be set before the table. A button click stores the answer and Next also copies the
 * controls into the properties, while showModal tells an answered form from a closed one.
 */
#include "runtime/error.h"
#include "setup/frmrptwizard.h"
#include "setupfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using setup::frmRptWizard;

// isVisible() would be false for each control as long as the form itself is not on screen;
// isHidden() reports just what the layout has hidden.
bool shown(const QWidget *w)
{
    return !w->isHidden();
}

TEST(RptWizard, EachLayoutShowsItsAnswerRow)
{
    // The yes/no layout keeps Next in view but disabled. Layouts 3 and 4 show the same controls
    // and differ in the formulas they list.
    const struct {
        int layout;
        bool yesNo, nextEnabled, box, list1, list2;
    } cases[] = {
        {0, false, true, true, false, false}, {1, true, false, false, false, false},
        {2, false, true, false, true, true},  {3, false, true, false, true, false},
        {4, false, true, false, true, false},
    };
    frmRptWizard form;
    EXPECT_EQ(form.windowTitle(), "Marlowick Wizard");
    for (const auto &c : cases) {
        form.setButtonType(std::int16_t(c.layout));
        EXPECT_EQ(shown(form.cmdYes), c.yesNo) << c.layout;
        EXPECT_EQ(shown(form.cmdNo), c.yesNo) << c.layout;
        EXPECT_TRUE(shown(form.cmdOkay) && shown(form.cmdBack) && shown(form.lblTextLabel));
        EXPECT_EQ(form.cmdOkay->isEnabled(), c.nextEnabled) << c.layout;
        EXPECT_EQ(shown(form.txtResponse), c.box) << c.layout;
        EXPECT_EQ(shown(form.cmbTable1), c.list1) << c.layout;
        EXPECT_EQ(shown(form.lblTable1), c.list1) << c.layout;
        EXPECT_EQ(shown(form.cmbTable2), c.list2) << c.layout;
        EXPECT_EQ(shown(form.PicLink), c.list2) << c.layout;
    }
    // A value beyond the layouts is kept and changes nothing.
    form.setTable1("");
    // The loop ended on layout 4, whose six formulas are listed whatever name is given, even an
    // empty one.
    ASSERT_EQ(form.cmbTable1->count(), 6);
    form.setButtonType(5);
    EXPECT_EQ(form.ButtonType(), 5);
    EXPECT_TRUE(shown(form.cmbTable1));
    form.setTable1("X");
    EXPECT_EQ(form.cmbTable1->count(), 6);
}

TEST(RptWizard, ListsFillByTheStoredLayout)
{
    // The form is handed no database, so this one has to be set up before setTable1 looks for the
    // columns of "Orders".
    setuptest::ReportDatabase report({{"Orders", {{"No", db::dbLong}, {"Who", db::dbText, 9}}}});
    frmRptWizard form;
    form.setButtonType(setup::LayoutTwoTables);
    form.setTable1("Orders");
    form.setTable2("Orders");
    EXPECT_EQ(form.lblTable1->text(), "Orders");
    EXPECT_EQ(form.cmbTable1->count(), 2);
    EXPECT_EQ(form.cmbTable1->itemText(1), "Who");
    // Nothing is preselected, so pressing Next without a choice gives an empty field.
    EXPECT_EQ(form.cmbTable1->currentIndex(), -1);

    form.setButtonType(setup::LayoutTextFormula);
    // In a formula layout the text becomes a caption and is not stored as a table, so both table
    // properties still say "Orders" below.
    form.setTable1("Formula Type");
    form.setTable2("ignored");
    EXPECT_EQ(form.Table1(), "Orders");
    EXPECT_EQ(form.Table2(), "Orders");
    EXPECT_EQ(form.lblTable1->text(), "Select Formula Type:");
    EXPECT_EQ(form.cmbTable1->itemText(1), "Mid$(Field, Position, Length)");
    EXPECT_EQ(form.cmbTable2->count(), 0);

    form.setButtonType(setup::LayoutAggregateFormula);
    form.setTable1("Formula Type");
    EXPECT_EQ(form.cmbTable1->itemText(5), "stDevP(Field)");

    form.setButtonType(setup::LayoutTwoTables);
    EXPECT_THROW(form.setTable1("Missing"), rt::RuntimeError);
}

TEST(RptWizard, ButtonsSetTheAnswerAndNextCopiesTheControls)
{
    frmRptWizard form;
    form.setButtonType(setup::LayoutText);
    form.setTextResponse("default");
    // An old value that Next must overwrite with the empty choice.
    form.setField1("old");
    EXPECT_EQ(form.txtResponse->text(), "default");
    form.txtResponse->setText("typed");
    form.cmdOkay->click();
    EXPECT_EQ(form.ButtonResponse(), setup::AnswerNext);
    EXPECT_EQ(form.TextResponse(), "typed");
    EXPECT_EQ(form.Field1(), ""); // nothing chosen in the list
    EXPECT_EQ(form.Field2(), "");

    form.setButtonType(setup::LayoutAggregateFormula);
    form.setTable1("");
    // Third entry of the aggregate list, counted from zero.
    form.cmbTable1->setCurrentIndex(2);
    form.cmdOkay->click();
    EXPECT_EQ(form.Field1(), "Count(Field)");

    form.setButtonType(setup::LayoutYesNo);
    // Next is missing here because this layout disables it, and click() does nothing on a disabled
    // button.
    const struct {
        QPushButton *button;
        int answer;
    } buttons[] = {{form.cmdYes, 0}, {form.cmdNo, 1}, {form.cmdBack, 4}};
    for (const auto &b : buttons) {
        b.button->click();
        EXPECT_EQ(form.ButtonResponse(), b.answer);
    }
    form.setTextLabel("label");
    form.setExplaination("question");
    EXPECT_EQ(form.lblTextLabel->text(), "label");
    EXPECT_EQ(form.lblExplaination->text(), "question");
}

TEST(RptWizard, TheCloseBoxEndsTheShowAsClosedAndKeepsTheProperties)
{
    frmRptWizard form;
    form.setButtonType(setup::LayoutYesNo);
    form.setButtonResponse(setup::AnswerNo);
    // Fires once showModal runs its event loop; without a pending close the call would never
    // return.
    QTimer::singleShot(0, &form, [&] { form.close(); });
    EXPECT_EQ(form.showModal(), setup::ShowResult::Closed);
    // Closing leaves the preset answer untouched, so a caller has to look at the ShowResult to
    // tell it from a real No.
    EXPECT_EQ(form.ButtonResponse(), setup::AnswerNo);
    EXPECT_FALSE(form.isVisible());

    QTimer::singleShot(0, &form, [&] {
        // The preset No decides which button gets the focus. A platform that does not activate the
        // window reports no focus at all, which the second condition allows for.
        EXPECT_TRUE(form.cmdNo->hasFocus() || !form.isActiveWindow());
        form.cmdYes->click();
    });
    EXPECT_EQ(form.showModal(), setup::ShowResult::Answered);
    EXPECT_EQ(form.ButtonResponse(), setup::AnswerYes);
}

} // namespace
