/*
 * Drives the file and printer dialogs from a script instead of a user and checks both what the
 * dialog was asked to show and what the caller gets back. An answer has to be queued before the
 * designer function runs, and the dialogs shown are then recorded in calls(). The open and save
 * dialogs share one table, as they differ in kind, title and function alone.
 */
#include "designer/layoutfiles/layoutdialogs.h"
#include "gui/scriptedcommondialog.h"
#include "runtime/error.h"

#include <gtest/gtest.h>

namespace {

using gui::DialogKind;

struct LayoutDialogCase {
    const char *name;
    DialogKind kind;
    const char *title;
    // Both choosers have this signature, so one loop can run them; an empty optional stands for a
    // cancel.
    std::optional<QString> (*choose)(gui::CommonDialog &);
};

const LayoutDialogCase layoutDialogs[] = {
    {"open", DialogKind::Open, "Open Report Layout...", designer::chooseLayoutToOpen},
    {"save", DialogKind::Save, "Save Report Layout as...", designer::chooseLayoutToSave},
};

TEST(LayoutDialogs, AreSetUpForLayoutFilesAndAnswerTheChosenName)
{
    for (const LayoutDialogCase &c : layoutDialogs) {
        SCOPED_TRACE(c.name);
        // A new script for each row starts calls() empty, so the count of one below covers this
        // row alone.
        gui::ScopedCommonDialogs dialogs;
        gui::CommonDialog cm1;
        // Flags left by the font or printer dialog are not the file dialogs' business.
        cm1.setFlags(gui::cdlCFBoth);
        dialogs->queueFile(QStringLiteral("/data/Monthly.rep"));

        EXPECT_EQ(c.choose(cm1), QStringLiteral("/data/Monthly.rep"));
        ASSERT_EQ(dialogs->calls().size(), 1u);
        const gui::DialogCall &call = dialogs->calls()[0];
        EXPECT_EQ(call.kind, c.kind);
        EXPECT_EQ(call.properties.Filter, QStringLiteral("Text (*.REP)"));
        EXPECT_EQ(call.properties.DialogTitle, QString::fromLatin1(c.title));
        EXPECT_EQ(call.properties.FileName, QStringLiteral("*.REP"));
        EXPECT_EQ(call.properties.DefaultExt, QStringLiteral("REP"));
        EXPECT_EQ(call.properties.Flags, gui::cdlCFBoth);
    }
}

TEST(LayoutDialogs, ACancelAnswersNothingAndOtherFailuresTheDialogsName)
{
    for (const LayoutDialogCase &c : layoutDialogs) {
        SCOPED_TRACE(c.name);
        gui::ScopedCommonDialogs dialogs;
        gui::CommonDialog cm1;
        dialogs->queueCancel();
        EXPECT_EQ(c.choose(cm1), std::nullopt);

        // Only the cancel stops the command: another failure leaves the
        // dialog's proposal as the choice, which no reader finds on disk.
        dialogs->queueOk([](gui::CommonDialogProperties &) { rt::raise(rt::ErrDeviceIO); });
        EXPECT_EQ(c.choose(cm1), QStringLiteral("*.REP"));
    }
}

TEST(LayoutDialogs, PrinterSetUpUsesTheSetUpFormAndReportsACancel)
{
    gui::ScopedCommonDialogs dialogs;
    gui::CommonDialog cm1;
    // The callback changes no property: setUpPrinter answers true on the OK itself.
    dialogs->queueOk([](gui::CommonDialogProperties &) {});
    EXPECT_TRUE(designer::setUpPrinter(cm1));
    dialogs->queueCancel();
    EXPECT_FALSE(designer::setUpPrinter(cm1));
    ASSERT_EQ(dialogs->calls().size(), 2u);
    // The cancelled dialog is recorded as well, so both are checked for the same set-up flag.
    for (const gui::DialogCall &call : dialogs->calls()) {
        EXPECT_EQ(call.kind, DialogKind::Printer);
        EXPECT_EQ(call.properties.Flags, gui::cdlPDPrintSetup);
    }
}

} // namespace
