// Every window and dialog of the program, opened as the user meets it, shows
// each of its captions whole with the fonts of this platform.
#include "core/frmstockcodetable.h"
#include "designer/datafields/frmdatafields.h"
#include "designer/fieldoptions/frmfieldoptions.h"
#include "designer/preview/frmprintwindow.h"
#include "designer/textfields/frmtextfields.h"
#include "designer/window/designerfixture.h"
#include "designer/window/progresspanel.h"
#include "model/globals.h"
#include "settings/frmlabelmaintenance.h"
#include "settings/frmreportoptions.h"
#include "settings/frmreportquery.h"
#include "setup/frmrptwizard.h"
#include "setup/wizardmodel.h"

#include <functional>
#include <memory>

#include "support/captionfit.h"

namespace {

class CaptionsFit : public designertest::DesignerFixture {
protected:
    CaptionsFit()
    {
        model::CurrentLayout.ReportOptions.DatabasePath[1] = folder.samplePath();
        model::CurrentLayout.ReportOptions.DatabaseCount = 1;
        // The widest values the label tab shows.
        model::LabelGeometry &g = model::CurrentLayout.ReportOptions.LabelGeometry;
        g = {2.625f, 1, 3, 10, 0.1875f, 0.1875f, 0.1875f, 0.1875f};
    }

    // A field on the layout for the dialogs that work on one.
    static void addField()
    {
        model::clssFields field;
        field.Key = QStringLiteral(" 1");
        field.Code = 1;
        field.Text = QStringLiteral("Stock Code");
        field.Index = 1;
        model::CurrentLayout.ReportFields.Add(field);
    }

    // Shows the window and names every caption of it that is cut.
    void expectCaptionsFit(QWidget &window)
    {
        window.show();
        const QStringList clipped = testsupport::clippedCaptions(window);
        EXPECT_TRUE(clipped.isEmpty()) << window.windowTitle().toStdString() << ":\n"
                                       << clipped.join(u'\n').toStdString();
        window.hide();
    }
};

TEST_F(CaptionsFit, EveryWindowAndDialogShowsItsCaptionsWhole)
{
    core::frmStockCodeTable start(folder.samplePath());
    expectCaptionsFit(start);

    designer::frmCustomReport designerWindow;
    designerWindow.Form_Activate();
    expectCaptionsFit(designerWindow);
    // The progress panel a report run shows over the canvas.
    designerWindow.Picture1->show();
    expectCaptionsFit(designerWindow);
    designerWindow.Picture1->hide();
    addField();

    designer::frmDataFields dataFields(designerWindow, designerWindow.layout());
    expectCaptionsFit(dataFields);
    designer::frmTextFields textFields(designerWindow, designerWindow.layout().ReportFields);
    expectCaptionsFit(textFields);
    designer::frmFieldOptions fieldOptions(designerWindow.layout().ReportFields, 1,
                                           &designerWindow);
    expectCaptionsFit(fieldOptions);
    designer::frmPrintWindow preview(&designerWindow);
    expectCaptionsFit(preview);

    settings::frmReportOptions options(designerWindow.layout().ReportOptions, &designerWindow);
    options.showLabelStyles = [](QWidget *) {};
    options.Form_Load();
    expectCaptionsFit(options);

    settings::frmReportQuery query(designerWindow.layout(), &designerWindow);
    query.Form_Load();
    query.Form_Activate();
    expectCaptionsFit(query);

    settings::frmLabelMaintenance labels(&designerWindow);
    ASSERT_TRUE(labels.Form_Load());
    labels.Form_Activate();
    expectCaptionsFit(labels);
}

// The wizard's question dialog in each of its layouts, with the longest
// captions its questions put there.
TEST_F(CaptionsFit, TheWizardShowsEveryQuestionsCaptionsWhole)
{
    struct Layout {
        std::int16_t layout;
        const char *caption;
    };
    const Layout layouts[] = {
        {setup::LayoutYesNo, "Include Data as is without performing any calculation/alteration "
                             "to the data."},
        {setup::LayoutText, "Field Description:"},
        {setup::LayoutText, "Field Mask:"},
        {setup::LayoutTextFormula, ""},
        {setup::LayoutAggregateFormula, ""},
    };
    setup::frmRptWizard wizard;
    for (const Layout &l : layouts) {
        SCOPED_TRACE(l.caption);
        wizard.setButtonType(l.layout);
        wizard.setTextLabel(QString::fromLatin1(l.caption));
        wizard.setExplaination(QStringLiteral(
            "Do you want the field 'Stock Code Description ' on the report in it's raw format in "
            "the database.  If you respond 'No', you will still have the opportunity to have "
            "formula fields involving the field."));
        wizard.setTable1(QString()); // the formula layouts caption their list
        expectCaptionsFit(wizard);
    }
}

} // namespace
