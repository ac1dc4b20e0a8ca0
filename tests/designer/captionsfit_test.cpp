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
#include "setup/cataloguecheck.h"
#include "setup/frmrptwizard.h"
#include "setup/wizardmodel.h"

#include <functional>
#include <memory>
#include <set>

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

// The wizard's question dialog as the catalogue check of the sample
// database puts its questions, answered so that every question of the
// wizard comes up: each caption of each question is checked as it is shown.
class CheckedWizard : public setup::WizardDialog {
public:
    QString Field1() const override { return form.Field1(); }
    void setField1(const QString &value) override { form.setField1(value); }
    QString Field2() const override { return form.Field2(); }
    void setField2(const QString &value) override { form.setField2(value); }
    QString Table1() const override { return form.Table1(); }
    void setTable1(const QString &value) override { form.setTable1(value); }
    QString Table2() const override { return form.Table2(); }
    void setTable2(const QString &value) override { form.setTable2(value); }
    QString TextLabel() const override { return form.TextLabel(); }
    void setTextLabel(const QString &value) override { form.setTextLabel(value); }
    QString Explaination() const override { return form.Explaination(); }
    void setExplaination(const QString &value) override { form.setExplaination(value); }
    QString TextResponse() const override { return form.TextResponse(); }
    void setTextResponse(const QString &value) override { form.setTextResponse(value); }
    std::int16_t ButtonType() const override { return form.ButtonType(); }
    void setButtonType(std::int16_t value) override { form.setButtonType(value); }
    std::int16_t ButtonResponse() const override { return form.ButtonResponse(); }
    void setButtonResponse(std::int16_t value) override { form.setButtonResponse(value); }
    void hideDialog() override { form.hideDialog(); }

    setup::ShowResult showModal() override
    {
        form.show();
        layouts.insert(form.ButtonType());
        labels.insert(form.TextLabel());
        QPushButton *button = answer();
        // With the answer in place, as the user sees it before pressing.
        for (const QString &misfit : testsupport::clippedCaptions(form))
            misfits.insert(form.Explaination() + QStringLiteral("\n    ") + misfit);
        button->click();
        return setup::ShowResult::Answered;
    }

    setup::frmRptWizard form;
    std::set<QString> misfits; // the question and what of it did not show whole
    std::set<int> layouts;
    std::set<QString> labels;

private:
    // Yes to every yes-or-no question but every second date question, two
    // masks for a text date, and for each field with formulas first each
    // kind of its list in turn and then none. Gives the button to press.
    QPushButton *answer()
    {
        const QString label = form.TextLabel();
        switch (form.ButtonType()) {
        case setup::LayoutYesNo:
            if (label.startsWith(QStringLiteral("Create Formulas")))
                m_formulas = 0;
            if (label.startsWith(QStringLiteral("Is '")) && (m_dates++ % 2 == 1))
                return form.cmdNo;
            return form.cmdYes;
        case setup::LayoutTextFormula:
        case setup::LayoutAggregateFormula: {
            const int kinds = form.ButtonType() == setup::LayoutTextFormula ? 3 : 1;
            form.cmbTable1->setCurrentIndex(++m_formulas > kinds ? 0 : m_formulas);
            break;
        }
        case setup::LayoutTwoTables:
            form.cmbTable1->setCurrentIndex(0);
            form.cmbTable2->setCurrentIndex(0);
            break;
        default:
            if (label == QStringLiteral("# of masks:"))
                form.txtResponse->setText(QStringLiteral("2"));
        }
        return form.cmdOkay;
    }

    int m_dates = 0;
    int m_formulas = 0;
};

TEST_F(CaptionsFit, TheWizardShowsEveryQuestionsCaptionsWhole)
{
    // The sample's own tables, not yet configured.
    std::shared_ptr<db::Database> reportDb = db::Database::open(folder.samplePath(), false);
    for (const char *table : {"Report - Index", "Report - Relation", "Report - Labels"})
        reportDb->execute(QStringLiteral("DROP TABLE [%1]").arg(QString::fromLatin1(table)));
    reportDb.reset();
    for (int i = 0; i < 3; ++i)
        messages->queueAnswer(gui::vbYes);

    CheckedWizard wizard;
    setup::CatalogueCheckContext context;
    context.reportDb = &reportDb;
    context.wizard = &wizard;
    context.showLabelStyles = [] {};
    setup::CheckDatabaseforReportData(context);

    EXPECT_EQ(messages->calls().size(), 3u) << "no error on the way";
    EXPECT_EQ(wizard.layouts, (std::set<int>{0, 1, 2, 3, 4}));
    for (const char *label : {"Field Description:", "Field Mask:", "# of masks:",
                              "Position Parameter in Mid$(Field, Position, Length):",
                              "Length Parameter in Mid$(Field, Position, Length):",
                              "Formula Alias:", "Is 'Bin' a date?"})
        EXPECT_TRUE(wizard.labels.count(QString::fromLatin1(label))) << label;
    QStringList misfits(wizard.misfits.begin(), wizard.misfits.end());
    EXPECT_TRUE(misfits.isEmpty()) << misfits.join(u'\n').toStdString();
}

// A question longer than the room the design gives it, as a long field
// description makes it, moves the answer row and the buttons down, and the
// window grows for that question only.
TEST_F(CaptionsFit, ALongQuestionGrowsTheWizardForItselfOnly)
{
    setup::frmRptWizard wizard;
    const QSize designed = wizard.size();
    const QString description =
        QStringLiteral("Quantity of stock on hand at the close of the last full count");
    const struct {
        std::int16_t layout;
        QString caption;
    } questions[] = {
        {setup::LayoutText, QStringLiteral("# of masks:")},
        {setup::LayoutYesNo, QStringLiteral("Include Field '") + description +
                                 QStringLiteral("' in the table 'Stock Detail'?")},
        {setup::LayoutText, QStringLiteral("Position Parameter in Mid$(Field, Position, Length):")},
    };
    for (const auto &q : questions) {
        SCOPED_TRACE(q.caption.toStdString());
        wizard.setButtonType(q.layout);
        wizard.setTextLabel(q.caption);
        wizard.setExplaination(
            QStringLiteral("How many different masks do you want to be able to have for ") +
            description +
            QStringLiteral(" when querying and building reports?  If this is a text field and you "
                           "don't want any mask you should still enter one otherwise the field "
                           "won't appear in the query builder or the marlowick."));
        expectCaptionsFit(wizard);
        EXPECT_GT(wizard.height(), designed.height());
        EXPECT_GT(wizard.cmdOkay->y(), wizard.lblExplaination->geometry().bottom());
    }
    wizard.setExplaination(QStringLiteral("Select the type of formula you want to use."));
    wizard.setTextLabel(QString());
    EXPECT_EQ(wizard.size(), designed);
    expectCaptionsFit(wizard);
}

} // namespace
