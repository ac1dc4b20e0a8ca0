/*
 * Runs gui::CommonDialog against a script of queued answers and checks what each Show method
 * passes to the dialog, what it reads back after an OK and how a cancel reaches the caller.
 * Answers are used in the order they were queued, and an empty queue counts as a cancel. The
 * script keeps the properties as they were when each dialog was shown, so a test can compare them
 * with what the control holds afterwards. The last test covers only the conversion of filter texts
 * to Qt's form.
 */
#include "gui/commondialog.h"
#include "gui/scriptedcommondialog.h"
#include "runtime/error.h"

#include <gtest/gtest.h>

namespace {

using gui::CommonDialog;
using gui::DialogKind;

// What a caller does right after a dialog: the error number, 0 when none.
template <typename Show> int errorAfter(Show show)
{
    // Only runtime errors become a number; another kind of exception passes through and fails the
    // test.
    try {
        show();
    } catch (const rt::RuntimeError &e) {
        return e.number();
    }
    return 0;
}

TEST(CommonDialog, CancelRaisesTheCancelErrorAndChangesNothing)
{
    gui::ScopedCommonDialogs script;
    CommonDialog cm1;
    cm1.setFilter(QStringLiteral("Text (*.REP)"));
    cm1.setDialogTitle(QStringLiteral("Open Report Layout..."));
    cm1.setFileName(QStringLiteral("*.REP"));
    cm1.setDefaultExt(QStringLiteral("REP"));
    script->queueOk([](gui::CommonDialogProperties &p) { p.FileName = QStringLiteral("x"); });
    // CancelError is not set in this test, so raising on a cancel is how a new CommonDialog
    // behaves.
    script->queueCancel();

    EXPECT_EQ(errorAfter([&] { cm1.ShowOpen(); }), 0);
    EXPECT_EQ(cm1.FileName(), QStringLiteral("x"));
    // The next cancel leaves the answer of the last use in place.
    EXPECT_EQ(errorAfter([&] { cm1.ShowSave(); }), rt::ErrCommonDialogCancel);
    EXPECT_EQ(cm1.FileName(), QStringLiteral("x"));

    // The indexing below needs both entries, so the test stops here if one is absent.
    ASSERT_EQ(script->calls().size(), 2u);
    EXPECT_EQ(script->calls()[0].kind, DialogKind::Open);
    EXPECT_EQ(script->calls()[1].kind, DialogKind::Save);
    const gui::CommonDialogProperties &shown = script->calls()[0].properties;
    EXPECT_EQ(shown.Filter, QStringLiteral("Text (*.REP)"));
    EXPECT_EQ(shown.DialogTitle, QStringLiteral("Open Report Layout..."));
    EXPECT_EQ(shown.FileName, QStringLiteral("*.REP"));
    EXPECT_EQ(shown.DefaultExt, QStringLiteral("REP"));
    // The second dialog was shown with what the first one left.
    EXPECT_EQ(script->calls()[1].properties.FileName, QStringLiteral("x"));
}

TEST(CommonDialog, EveryKindCancelsTheSameWayAndAnEmptyScriptCancels)
{
    // Nothing is queued, so each of the calls below is answered with a cancel.
    gui::ScopedCommonDialogs script;
    CommonDialog cm1;
    EXPECT_EQ(errorAfter([&] { cm1.ShowOpen(); }), rt::ErrCommonDialogCancel);
    EXPECT_EQ(errorAfter([&] { cm1.ShowSave(); }), rt::ErrCommonDialogCancel);
    EXPECT_EQ(errorAfter([&] { cm1.ShowFont(); }), rt::ErrCommonDialogCancel);
    EXPECT_EQ(errorAfter([&] { cm1.ShowPrinter(); }), rt::ErrCommonDialogCancel);
    try {
        cm1.ShowOpen();
        // Reached only if ShowOpen did not raise; it ends the test.
        FAIL() << "no cancel";
    } catch (const std::exception &e) {
        EXPECT_TRUE(gui::isDialogCancel(e));
    }
    // A runtime error with another number must not pass for a cancel.
    EXPECT_FALSE(gui::isDialogCancel(rt::RuntimeError(5)));
}

TEST(CommonDialog, UnlessCancelledAnswersFalseOnlyForACancelError)
{
    gui::ScopedCommonDialogs script;
    CommonDialog cm1;
    script->queueFile(QStringLiteral("chosen"));
    script->queueCancel();
    EXPECT_TRUE(cm1.ShowOpenUnlessCancelled());
    EXPECT_EQ(cm1.FileName(), QStringLiteral("chosen"));
    EXPECT_FALSE(cm1.ShowSaveUnlessCancelled());
    // Both queued answers are used up by now, so this call and the next are cancelled by the empty
    // script.
    EXPECT_FALSE(cm1.ShowFontUnlessCancelled());
    EXPECT_FALSE(cm1.ShowPrinterUnlessCancelled());
    EXPECT_EQ(cm1.FileName(), QStringLiteral("chosen"));
    // Without CancelError the caller cannot tell a cancel from an OK.
    cm1.setCancelError(false);
    // This is a cancel too, but no error is raised and the answer is true. It is the fifth call
    // recorded, after open, save, font and printer.
    EXPECT_TRUE(cm1.ShowOpenUnlessCancelled());
    ASSERT_EQ(script->calls().size(), 5u);
    EXPECT_EQ(script->calls()[2].kind, DialogKind::Font);
    EXPECT_EQ(script->calls()[3].kind, DialogKind::Printer);
}

TEST(CommonDialog, WithoutCancelErrorACancelIsSilent)
{
    gui::ScopedCommonDialogs script;
    CommonDialog cm1;
    cm1.setCancelError(false);
    cm1.setFileName(QStringLiteral("kept"));
    EXPECT_EQ(errorAfter([&] { cm1.ShowSave(); }), 0);
    // A silent cancel doesn't clear the name, so the caller still sees the one set before.
    EXPECT_EQ(cm1.FileName(), QStringLiteral("kept"));
}

TEST(CommonDialog, FontDialogReadsBackNameSizeBoldAndItalic)
{
    gui::ScopedCommonDialogs script;
    CommonDialog cm1;
    cm1.setFontName(QStringLiteral("Arial"));
    cm1.setFontSize(10);
    cm1.setFontBold(true);
    cm1.setFlags(gui::cdlCFBoth);
    script->queueOk([](gui::CommonDialogProperties &p) {
        p.FontName = QStringLiteral("Courier New");
        p.FontSize = 9.75f;
        p.FontBold = false;
        p.FontItalic = true;
    });
    cm1.ShowFont();
    // These are the values before the answer was applied: Arial and bold here, although the
    // control now holds Courier New without bold.
    const gui::CommonDialogProperties &shown = script->calls().at(0).properties;
    EXPECT_EQ(shown.Flags, 3);
    EXPECT_EQ(shown.FontName, QStringLiteral("Arial"));
    EXPECT_TRUE(shown.FontBold);
    EXPECT_EQ(cm1.FontName(), QStringLiteral("Courier New"));
    EXPECT_FLOAT_EQ(cm1.FontSize(), 9.75f);
    EXPECT_FALSE(cm1.FontBold());
    EXPECT_TRUE(cm1.FontItalic());
    EXPECT_EQ(cm1.Flags(), 3); // kept for the next use
}

TEST(CommonDialog, FilterTextsBecomeQtFilters)
{
    struct Case {
        const char *filter;
        QStringList expected;
    };
    // The text is split at the bars into pairs of description and pattern. "Text (*.TXT)|Any
    // (*.*)|*.*" has three parts, so "Any (*.*)" is taken as the pattern of the first and "*.*" is
    // left as a description by itself. A description that already has a pattern in brackets is
    // kept as it is, so "*.dat" is dropped. Otherwise the pattern is added in brackets with its
    // semicolons turned into spaces.
    const std::vector<Case> cases = {
        {"Text (*.REP)", {"Text (*.REP)"}},
        {"Text (*.TXT)|Any (*.*)|*.*", {"Text (*.TXT)", "*.*"}},
        {"Text (*.Mrg)|*.dat|Doc (*.doc)|*.doc|Any (*.*)|*.*",
         {"Text (*.Mrg)", "Doc (*.doc)", "Any (*.*)"}},
        {"Layouts|*.rep;*.REP", {"Layouts (*.rep *.REP)"}},
        {"", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(gui::qtNameFilters(QString::fromLatin1(c.filter)), c.expected) << c.filter;
}

} // namespace
