/*
 * Checks how gui::CommonDialog and its font helpers fill Qt's dialogs and take their answers back.
 * Some tests call gui::fontDialogPreset and gui::takeFontAnswer directly; the others show a whole
 * dialog. A Show call returns only when its dialog has closed, so a test first queues its step
 * with whenShown, and the step then runs inside the dialog's own event loop.
 */
#include "gui/qtdialogs.h"

#include "gui/commondialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "support/qstringprint.h"

namespace {

using gui::CommonDialogProperties;

CommonDialogProperties font(const char *name, float size, bool bold, bool italic, bool underline)
{
    CommonDialogProperties p;
    p.FontName = QString::fromLatin1(name);
    p.FontSize = size;
    p.FontBold = bold;
    p.FontItalic = italic;
    p.FontUnderline = underline;
    return p;
}

// The face the platform draws a family with.
QString faceOf(const QString &family)
{
    // QFont::family() would only repeat the requested name; QFontInfo gives the face that was
    // matched to it.
    return QFontInfo(QFont(family)).family();
}

// Runs step on the dialog shown next, once it is up.
void whenShown(std::function<void(QDialog &)> step)
{
    // A zero timer fires once an event loop runs, here that of the modal dialog. The step is
    // captured by value because whenShown has returned by then.
    QTimer::singleShot(0, [step] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        step(*dialog);
    });
}

QLineEdit &fileNameBox(QDialog &dialog)
{
    // This is the object name of the name box in Qt's own file dialog.
    auto *box = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    EXPECT_NE(box, nullptr);
    return *box;
}

TEST(FontDialogPreset, OpensOnTheStoredFontAlsoThroughAStandInFace)
{
    const CommonDialogProperties cases[] = {
        font("Times New Roman", 10, true, false, false), // shown through its stand-in
        font("Arial", 9, false, true, true),
        font("DejaVu Sans", 12, true, true, false), // installed under its own name
    };
    for (const CommonDialogProperties &p : cases) {
        SCOPED_TRACE(p.FontName.toStdString());
        QFontDialog dialog;
        // Qt's own dialog is asked for, so that currentFont() is answered by its widgets and not
        // by the platform.
        dialog.setOption(QFontDialog::DontUseNativeDialog);
        dialog.setCurrentFont(gui::fontDialogPreset(p));
        const QFont shown = dialog.currentFont();
        EXPECT_EQ(shown.family(), faceOf(p.FontName));
        EXPECT_EQ(shown.pointSizeF(), p.FontSize);
        EXPECT_EQ(shown.bold(), p.FontBold);
        EXPECT_EQ(shown.italic(), p.FontItalic);
        EXPECT_EQ(shown.underline(), p.FontUnderline);
    }
}

TEST(FontDialogAnswer, OkOnThePresetLeavesEveryPropertyAsItWas)
{
    gui::CommonDialog cm1;
    // A size the dialog shows rounded to 9 points.
    cm1.setFontName(QStringLiteral("Times New Roman"));
    cm1.setFontSize(8.5f);
    cm1.setFontItalic(true);
    cm1.setFontUnderline(true);
    // A copy, taken before the dialog runs; a reference would follow later changes and be compared
    // with itself.
    const CommonDialogProperties before = cm1.properties();
    whenShown([](QDialog &dialog) { dialog.accept(); });
    EXPECT_TRUE(cm1.ShowFontUnlessCancelled());
    const CommonDialogProperties &after = cm1.properties();
    EXPECT_EQ(after.FontName, before.FontName);
    // The stored 8.5 must survive, although the dialog showed 9.
    EXPECT_EQ(after.FontSize, before.FontSize);
    EXPECT_EQ(after.FontBold, before.FontBold);
    EXPECT_EQ(after.FontItalic, before.FontItalic);
    EXPECT_EQ(after.FontUnderline, before.FontUnderline);
}

TEST(FontDialogAnswer, AChangeStoresWhatWasPickedAndAFaceLeftAsShownKeepsItsName)
{
    const CommonDialogProperties stored = font("Times New Roman", 10, false, false, false);
    const QFont shown = gui::fontDialogPreset(stored);
    // The change is applied to the font as shown; name, size and bold are the properties expected
    // afterwards.
    struct Case {
        const char *what;
        std::function<void(QFont &)> change;
        QString name;
        float size;
        bool bold;
    };
    const Case cases[] = {
        {"size and bold", [](QFont &f) { f.setPointSizeF(14), f.setBold(true); }, "Times New Roman",
         14, true},
        {"another family", [](QFont &f) { f.setFamily(QStringLiteral("DejaVu Sans")); },
         "DejaVu Sans", 10, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CommonDialogProperties p = stored;
        QFont chosen = shown;
        c.change(chosen);
        // What is the same in shown and chosen counts as left alone. In the first case the family
        // is unchanged, so the stored name stays even if another face stood in for it; in the
        // second the size stays 10.
        gui::takeFontAnswer(p, shown, chosen);
        EXPECT_EQ(p.FontName, c.name);
        EXPECT_EQ(p.FontSize, c.size);
        EXPECT_EQ(p.FontBold, c.bold);
    }
}

// The name box opens on the pattern; left there, or typed, a pattern narrows
// the list and the dialog stays until a file is named.
TEST(FileDialogPreset, ThePatternIsProposedAndNarrowsTheListInsteadOfNamingAFile)
{
    QTemporaryDir folder;
    gui::CommonDialog cm1;
    cm1.setFilter(QStringLiteral("Text (*.REP)"));
    cm1.setDialogTitle(QStringLiteral("Save Report Layout as..."));
    cm1.setFileName(QStringLiteral("*.REP"));
    cm1.setDefaultExt(QStringLiteral("REP"));
    cm1.setInitDir(folder.path());
    // The steps below fill these by reference, which works because ShowSaveUnlessCancelled has not
    // returned while they run.
    QString proposed;
    QStringList filtersAfterPattern, filtersAfterTyped;
    // Each step accepts its dialog and then queues the step for the next showing. The pattern is
    // first left as proposed, then *.TXT is typed, and only the third answer names a file.
    whenShown([&](QDialog &dialog) {
        proposed = fileNameBox(dialog).text();
        dialog.accept();
        // Shown again: the pattern was no file.
        whenShown([&](QDialog &again) {
            auto &files = static_cast<QFileDialog &>(again);
            filtersAfterPattern = {files.nameFilters().join(u'|'), files.selectedNameFilter()};
            fileNameBox(again).setText(QStringLiteral("*.TXT"));
            again.accept();
            whenShown([&](QDialog &third) {
                auto &files = static_cast<QFileDialog &>(third);
                filtersAfterTyped = {files.nameFilters().join(u'|'), files.selectedNameFilter()};
                fileNameBox(third).setText(QStringLiteral("Stock.REP"));
                third.accept();
            });
        });
    });
    EXPECT_TRUE(cm1.ShowSaveUnlessCancelled());
    EXPECT_EQ(proposed, QStringLiteral("*.REP"));
    // The pattern left in the box is already in the filter list, so nothing is added.
    EXPECT_EQ(filtersAfterPattern, QStringList({"Text (*.REP)", "Text (*.REP)"}));
    // The typed *.TXT is not in the list, so it joins as a second entry and becomes the selected
    // one.
    EXPECT_EQ(filtersAfterTyped, QStringList({"Text (*.REP)|*.TXT", "*.TXT"}));
    // Only a name was typed; the result is the full path in the initial folder.
    EXPECT_EQ(cm1.FileName(), folder.path() + QStringLiteral("/Stock.REP"));
}

} // namespace
