/*
 * Checks what the Report Options command does once its dialog returns: the canvas is sized again
 * to the paper, and the database is checked again only if its path changed. A replaced service
 * plays the dialog by writing straight into the global options.
 */
#include "designer/window/designerfixture.h"

#include "model/globals.h"

#include <QAction>
#include <QScrollBar>

namespace {

using designer::frmCustomReport;

class ReportOptionsCommand : public designertest::DesignerFixture {
protected:
    // The dialog stand-in: what "Save" would leave in the options.
    void dialogSets(const QString &databasePath, std::int16_t paperSize)
    {
        // The arguments are captured by value because the function stored here runs after
        // dialogSets has returned.
        designer::customReportServices().showReportOptions = [=, this] {
            ++shown;
            model::CurrentLayout.ReportOptions.DatabasePath[1] = databasePath;
            model::CurrentLayout.ReportOptions.PaperSize = paperSize;
        };
    }
    int shown = 0;
};

TEST_F(ReportOptionsCommand, AnUnchangedDatabaseIsNotCheckedAgainButTheCanvasFollowsThePaper)
{
    frmCustomReport w;
    w.Form_Activate();
    ASSERT_EQ(checks.size(), 1u);
    const int heightBefore = w.VScroll1->maximum();
    dialogSets(model::CurrentLayout.ReportOptions.DatabasePath[1], 5); // Legal
    w.Edt[0]->trigger();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(checks.size(), 1u);
    EXPECT_EQ(model::CurrentLayout.ReportOptions.PaperSize, 5);
    EXPECT_TRUE(w.Edt[0]->isEnabled());
    EXPECT_GT(w.VScroll1->maximum(), heightBefore);
}

TEST_F(ReportOptionsCommand, APathThatDiffersEvenInLetterCaseIsChecked)
{
    frmCustomReport w;
    w.Form_Activate();
    const QString path = model::CurrentLayout.ReportOptions.DatabasePath[1];
    // Only the letter case differs, and the paper stays at 1, so the path comparison alone must
    // bring the second check.
    dialogSets(path.toUpper(), 1);
    w.Edt_Click(0);
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks.back().databasePath, path.toUpper());
}

} // namespace
