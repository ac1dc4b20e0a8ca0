#include "settings/frmreportquery.h"

#include "gui/scriptedcommondialog.h"
#include "gui/scriptedmessages.h"
#include "model/globals.h"
#include "model/queryfile.h"
#include "queryfixture.h"
#include "support/listtexts.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace settings;
using testsupport::items;

namespace {

// The form works on a reference into layout, so layout has to outlive it. Each test holds its form
// as a local, which is gone before the fixture's members are destroyed.
class ReportQueryDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        layout.ReportOptions.DatabasePath[1] = catalogue.path;
        // This is not a member of the fixture, so a field code picked in one test would otherwise
        // still be set in the next.
        QueryFieldCode = 0;
        // The leading number comes back as the tree key "C3" and as the field code. For Price, 10
        // becomes valueLimit() and True makes the dialog insist on a number; City takes text.
        catalogue.add("3, 'Stock', 'Price', 10, True");
        catalogue.add("4, 'Stock', 'City', 0, False");
    }

    std::unique_ptr<frmReportQuery> open()
    {
        auto form = std::make_unique<frmReportQuery>(layout);
        form->Form_Load();
        EXPECT_TRUE(form->Form_Activate());
        return form;
    }
    static void pick(frmReportQuery &f, const QString &key)
    {
        // Fields sit below their table's node, so the whole tree is walked rather than the top
        // level alone.
        QTreeWidgetItemIterator it(f.SSTree1);
        for (; *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == key) {
                f.SSTree1->setCurrentItem(*it);
                // The click handler is called by hand, because making an item current is not a
                // click.
                f.SSTree1_Click();
                return;
            }
        ADD_FAILURE() << "no node " << key.toStdString();
    }
    static void enter(frmReportQuery &f, const QString &value, int op = 0, int join = 0)
    {
        // The defaults choose "=" and "AND"; index 3 gives "<>" and join index 1 gives "OR".
        f.Operation->setCurrentIndex(op);
        f.Join->setCurrentIndex(join);
        f.Value->setText(value);
    }

    querytest::CatalogueDatabase catalogue;
    gui::ScopedMessages messages;
    model::Layout layout;
    QStringList keys() const
    {
        QStringList k;
        for (const model::clssQuery &line : layout.CurrentQuery)
            k << line.Key;
        return k;
    }
};

TEST_F(ReportQueryDialog, OpensOnCurrentQueryWithNothingSelected)
{
    layout.CurrentQuery.Add(" 1", 4, "=", "Leeds", "AND", "City");
    layout.CurrentQuery.Add(" 2", 4, "=", "York", "OR", "City");
    auto f = open();
    EXPECT_EQ(f->windowTitle(), "BUILD QUERY");
    // Comparing addresses shows that the dialog has no working copy of the query for added lines.
    EXPECT_EQ(&f->EditQuery(), &layout.CurrentQuery);
    // The first line is shown without its join word, although "AND" is stored with it.
    EXPECT_EQ(items(f->Formulas), (QStringList{"City = 'Leeds'", "OR City = 'York'"}));
    EXPECT_EQ(f->Formulas->selectedItems().size(), 0);
    EXPECT_EQ(f->Operation->currentIndex(), -1);
    EXPECT_EQ(f->Join->currentIndex(), -1);
    // Both catalogue rows belong to Stock, so they share one top node.
    EXPECT_EQ(f->SSTree1->topLevelItemCount(), 1);
    EXPECT_EQ(f->Value->maxLength(), QueryValueLength);
}

TEST_F(ReportQueryDialog, MissingDatabaseSaysSoAndLeavesTheQuery)
{
    layout.ReportOptions.DatabasePath[1] = catalogue.dir.filePath("gone.mdb");
    // Built by hand, because open() expects the activation to succeed.
    frmReportQuery f(layout);
    f.Form_Load();
    EXPECT_FALSE(f.Form_Activate());
    EXPECT_EQ(messages->texts(), std::vector<QString>{QueryNoDatabaseMessage});
}

TEST_F(ReportQueryDialog, AddAppendsThenReplacesTheSelectedLine)
{
    auto f = open();
    pick(*f, "C4");
    EXPECT_EQ(f->Field->text(), "City");
    EXPECT_EQ(QueryFieldCode, 4);
    // The operation is checked before the join, so each press reports just the first choice still
    // missing.
    f->AddCmd_Click();
    EXPECT_EQ(messages->texts(), std::vector<QString>{QueryNoOperationMessage});
    f->Operation->setCurrentIndex(0);
    f->AddCmd_Click();
    EXPECT_EQ(messages->texts().back(), QueryNoJoinMessage);
    enter(*f, "Leeds");
    // With no line selected each press appends, even when the same condition is already there.
    f->AddCmd_Click();
    f->AddCmd_Click();
    EXPECT_EQ(items(f->Formulas), (QStringList{"City = 'Leeds'", "AND City = 'Leeds'"}));
    ASSERT_EQ(layout.CurrentQuery.Count(), 2); // at once, before any Save

    // A selected line turns the same button into a replace. The line keeps its key " 1", and the
    // selection is cleared afterwards so that the next press appends again.
    f->Formulas->setCurrentRow(0);
    enter(*f, "Hull", 3, 1);
    f->AddCmd_Click();
    EXPECT_EQ(items(f->Formulas), (QStringList{"City <> 'Hull'", "AND City = 'Leeds'"}));
    EXPECT_EQ(layout.CurrentQuery.Item(1), (model::clssQuery{" 1", 4, "<>", "Hull", "OR", "City"}));
    EXPECT_EQ(f->Formulas->selectedItems().size(), 0);
}

TEST_F(ReportQueryDialog, ANumericFieldTakesOnlyANumber)
{
    auto f = open();
    pick(*f, "C3");
    EXPECT_EQ(f->valueLimit(), 10);
    // The text starts with a number but is not one as a whole, so it is refused and no line is
    // added.
    enter(*f, "12 OR 1=1");
    f->AddCmd_Click();
    EXPECT_EQ(messages->texts(), std::vector<QString>{QueryNumberMessage});
    EXPECT_EQ(layout.CurrentQuery.Count(), 0);
    enter(*f, "-12.5", 1);
    f->AddCmd_Click();
    EXPECT_EQ(layout.CurrentQuery.Count(), 1);
}

TEST_F(ReportQueryDialog, EditKeepsTheWholeValueAndNewKeepsTheCode)
{
    const QString address = QStringLiteral("Northgate Fixings Ltd, Unit 4, Mill Lane.");
    layout.CurrentQuery.Add(" 1", 4, " LIKE ", address, "and", "City");
    auto f = open();
    f->EdtCmd_Click();
    EXPECT_EQ(messages->texts(), std::vector<QString>{QueryEditNothingMessage});
    f->Formulas->setCurrentRow(0);
    f->EdtCmd_Click();
    EXPECT_EQ(f->Operation->currentText(), "LIKE");
    EXPECT_EQ(f->Join->currentText(), "OR");
    EXPECT_EQ(f->Value->text(), address);
    f->AddCmd_Click();
    EXPECT_EQ(layout.CurrentQuery.Item(1).Value, address);
    EXPECT_EQ(items(f->Formulas), QStringList{"City LIKE '" + address + "'"});

    f->ClrCmd_Click();
    f->Field->setText("Town");
    f->AddCmd_Click();
    EXPECT_EQ(layout.CurrentQuery.Item(2), (model::clssQuery{" 2", 4, "=", "", "AND", "Town"}));
}

TEST_F(ReportQueryDialog, AFieldTypedInAndNeverPickedIsRefused)
{
    auto f = open();
    f->Field->setText("Account Number");
    enter(*f, "1200-10");
    f->AddCmd_Click();
    EXPECT_EQ(messages->texts(), std::vector<QString>{QueryFieldNotPickedMessage});
    EXPECT_EQ(layout.CurrentQuery.Count(), 0);
    EXPECT_EQ(f->Formulas->count(), 0);
    EXPECT_EQ(f->Field->text(), "Account Number"); // nothing typed is lost

    // Picked from the tree, the same line is taken.
    pick(*f, "C4");
    f->AddCmd_Click();
    EXPECT_EQ(items(f->Formulas), QStringList{"City = '1200-10'"});
    EXPECT_EQ(layout.CurrentQuery.Item(1).Code, 4);
}

TEST_F(ReportQueryDialog, MovesReachCurrentQueryOnlyOnSave)
{
    // Lettered keys make it visible that a move carries the whole line, key included, instead of
    // renumbering.
    for (const char *v : {"A", "B", "C"})
        layout.CurrentQuery.Add(QString(" %1").arg(v), 4, "=", v, "AND", "City");
    {
        // The inner scope destroys this form, so the later open() starts again from CurrentQuery.
        auto f = open();
        f->Formulas->setCurrentRow(2);
        f->UpCmd_Click();
        EXPECT_EQ(items(f->Formulas).at(1), "AND City = 'C'");
        f->XitCmd_Click();
    }
    EXPECT_EQ(keys(), (QStringList{" A", " B", " C"}));
    EXPECT_EQ(layout.CurrentQuery.Item(3).Value, "C");
    auto f = open();
    f->Formulas->setCurrentRow(0);
    f->DownCmd_Click();
    f->SaveCmd_Click();
    EXPECT_EQ(layout.CurrentQuery.Item(1).Key, " B");
    EXPECT_EQ(layout.CurrentQuery.Item(2).Key, " A");
}

TEST_F(ReportQueryDialog, DeleteRemovesTheSelectedLine)
{
    layout.CurrentQuery.Add(" 1", 4, "=", "A", "AND", "City");
    layout.CurrentQuery.Add(" 2", 4, "=", "B", "OR", "City");
    auto f = open();
    f->DelCmd_Click();
    EXPECT_EQ(messages->texts(), std::vector<QString>{QueryDeleteNothingMessage});
    f->Formulas->setCurrentRow(0);
    f->DelCmd_Click();
    // The former second line now comes first, so its "OR" is no longer shown.
    EXPECT_EQ(items(f->Formulas), QStringList{"City = 'B'"});
    EXPECT_EQ(layout.CurrentQuery.Count(), 1);
}

// A large damaged file: the dialog answers while it is read, and the message
// names the first damaged lines and counts the rest.
TEST_F(ReportQueryDialog, ALargeDamagedFileIsReadWithTheDialogAnswering)
{
    gui::ScopedCommonDialogs dialogs;
    const QString path = catalogue.dir.path() + "/DAMAGED.QRY";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray line = "4,\"=\",\"" + QByteArray(500, 'x') + "\r\n";
    for (int i = 0; i < 5000; ++i)
        file.write(line);
    file.close();
    auto f = open();
    dialogs->queueFile(path);
    bool answered = false;
    bool enabledMeanwhile = true;
    QTimer::singleShot(0, f.get(), [&] {
        answered = true;
        enabledMeanwhile = f->LFileCmd->isEnabled();
    });
    f->LFileCmd_Click();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(enabledMeanwhile);
    EXPECT_TRUE(f->LFileCmd->isEnabled());
    EXPECT_EQ(layout.CurrentQuery.Count(), 5000);
    ASSERT_EQ(messages->calls().size(), 1u);
    const QString &text = messages->calls()[0].text;
    EXPECT_TRUE(text.contains(path));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Line 10: value 3 has no closing quote.\n"
                                             "(and 4990 more damaged lines)")))
        << text.toStdString();
}

TEST_F(ReportQueryDialog, SavingSaysWhichValueTheFileCannotHoldWhole)
{
    gui::ScopedCommonDialogs dialogs;
    layout.CurrentQuery.Add(" 1", 4, "=", QString::fromUtf8("\u0141\u00f3d\u017a"), "AND", "City");
    auto f = open();
    const QString path = catalogue.dir.path() + "/PL.QRY";
    dialogs->queueFile(path);
    f->SFileCmd_Click();
    ASSERT_EQ(messages->calls().size(), 1u);
    EXPECT_TRUE(messages->calls()[0].text.contains(path));
    EXPECT_TRUE(messages->calls()[0].text.contains(QString::fromUtf8("\"\u0141\u00f3d\u017a\" was "
                                                                     "written as \"?\u00f3d?\".")))
        << messages->calls()[0].text.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "4,\"=\",\"?\xF3"
                              "d?\",\"AND\",\"City\"\r\n");
}

TEST_F(ReportQueryDialog, SaveAndLoadGoThroughTheFileDialog)
{
    gui::ScopedCommonDialogs dialogs;
    layout.CurrentQuery.Add(" 1", 4, "=", " Leeds ", "AND", "City");
    auto f = open();
    const QString folder = catalogue.dir.path() + "/";
    // The scripted answers are used up in order, one for each press of the save button: a wrong
    // ending, a good name, then a cancel.
    dialogs->queueFile(folder + "notes.txt");
    dialogs->queueFile(folder + "mine.qry");
    dialogs->queueCancel();
    f->SFileCmd_Click();
    EXPECT_EQ(messages->texts(), std::vector<QString>{model::QueryFileEndingMessage});
    f->SFileCmd_Click();
    // The file name is written in capitals, whatever case was chosen.
    EXPECT_TRUE(QFile::exists(folder + "MINE.QRY"));
    f->SFileCmd_Click(); // cancelled: nothing
    EXPECT_EQ(dialogs->calls().at(0).properties.DialogTitle, "Save Query As...");

    dialogs->queueFile(folder + "MINE.QRY");
    dialogs->queueFile(folder + "none.qry");
    f->LFileCmd_Click();
    // Loading appends to the lines already there, 1 + 1 = 2. The loaded line gets the next key, "
    // 2", and its value has lost the blanks around it.
    EXPECT_EQ(items(f->Formulas), (QStringList{"City = 'Leeds'", "AND City = 'Leeds'"}));
    EXPECT_EQ(layout.CurrentQuery.Item(2),
              (model::clssQuery{" 2", 4, "=", "Leeds", "AND", "City"}));
    // A missing file leaves both lines in place.
    f->LFileCmd_Click();
    EXPECT_EQ(messages->texts().back(), model::QueryFileMissingMessage);
    EXPECT_EQ(layout.CurrentQuery.Count(), 2);
}

} // namespace
