// Rich Text reports written by the engine alone, with a host that has no
// window: the whole document, label sheets included.
#include "gui/richtext/richtextreader.h"
#include "report/run/reportengine.h"
#include "report/runfixture.h"
#include "runtime/dates.h"
#include "support/placedfield.h"
#include "support/qstringprint.h"

#include <QFile>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

using namespace reporttest;
using report::ReportEngine;

namespace {

model::clssFields labelField(int code, const QString &text, float top, int length, int box)
{
    model::clssFields f = testsupport::styledField(code, text, top, 0, length);
    f.Index = std::int16_t(box);
    return f;
}

class RichTextRunTest : public RunFixture {
public:
    QString outPath;

    void SetUp() override
    {
        RunFixture::SetUp();
        addItem({1, QStringLiteral("People"), QStringLiteral("Name")});
        addItem({2, QStringLiteral("People"), QStringLiteral("City")});
        run(QStringLiteral("CREATE TABLE People (Name TEXT(20), City TEXT(20))"));
        for (int i = 1; i <= 8; ++i)
            run(QStringLiteral("INSERT INTO People VALUES ('Name %1', 'City %1')").arg(i));
        model::clssFields name = labelField(1, QStringLiteral("Name"), 0, 10, 1);
        name.PrimarySort = true;
        fields.Add(name);
        fields.Add(labelField(2, QStringLiteral("City"), 1, 10, 2));
        options.PageOrientation = 1;
        options.IsLabelReport = true;
        options.LabelGeometry = {2.5f, 1.0f, 3, 2, 0.125f, 0.25f, 0.5f, 0.25f};
        outPath = dir.filePath(QStringLiteral("labels.rtf"));
        host.savePath = outPath;
    }

    QStringList lines() const
    {
        QFile file(outPath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList all = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
        all.removeAll(QString());
        return all;
    }
};

// Eight labels three across and two down: a sheet of six, then a second
// sheet holding the last two; each label's lines go in its own cell. The
// table's paragraph ends before the page break, which a word processor
// would otherwise keep in the table, on the first sheet's page.
TEST_F(RichTextRunTest, LabelsFillTheCellsOfEachSheet)
{
    engine->ProcessReport(QStringLiteral("R"));
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(u'|').toStdString();
    const QString header = QStringLiteral(
        "\\trowd \\trgaph180\\trrh-1440\\trleft-180\\trkeep \\cellx4140\\cellx7920\\cellx11520 "
        "\\pard \\li198\\ri198\\widctlpar\\intbl ");
    const QString cellStart = QStringLiteral("{\\tx0");
    // A cell's end follows its last group on the same line: the groups are
    // written without line ends.
    const QString cellEnd = QStringLiteral("}\\cell ");
    QStringList expected;
    const auto label = [&](int n) {
        expected << cellStart << QStringLiteral("{\\f1\\fs20\\cf1\\cb16 Name %1} \\par").arg(n)
                 << QStringLiteral("{\\f1\\fs20\\cf1\\cb16 City %1}").arg(n) + cellEnd;
    };
    expected << header;
    for (int n = 1; n <= 8; ++n) {
        if (n == 4)
            expected << u"\\row "_qs + header;
        else if (n == 7)
            expected << QStringLiteral("\\row") << QStringLiteral("\\pard {\\fs2\\page\\par}")
                     << header;
        label(n);
    }
    expected << QStringLiteral("\\row") << QStringLiteral("\\par}");

    QStringList body = lines();
    ASSERT_GT(body.size(), 7);
    EXPECT_TRUE(body[0].startsWith(QStringLiteral("{\\rtf1")));
    // The prologue is its own test's; the body starts after its last line.
    while (!body.isEmpty() && !body.front().startsWith(QStringLiteral("{\\*\\pnseclvl3")))
        body.removeFirst();
    ASSERT_FALSE(body.isEmpty());
    body.removeFirst();
    EXPECT_EQ(body.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

// Read back as a reader shows it: two sheets, each a table of cells holding
// one label's lines, in the order of the records.
TEST_F(RichTextRunTest, LabelSheetsReadBackAsTablesOfLabels)
{
    engine->ProcessReport(QStringLiteral("R"));
    QTextDocument doc;
    QString error;
    ASSERT_TRUE(gui::loadRichTextFile(outPath, doc, &error)) << error.toStdString();
    QList<QTextTable *> tables;
    for (QTextFrame *frame : doc.rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(frame))
            tables << table;
    ASSERT_EQ(tables.size(), 2);
    EXPECT_EQ(tables[0]->rows(), 2);
    EXPECT_EQ(tables[0]->columns(), 3);
    EXPECT_EQ(tables[1]->rows(), 1);
    const auto cellText = [](QTextTable *table, int row, int column) {
        const QTextTableCell cell = table->cellAt(row, column);
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        QStringList lines = cursor.selectedText().split(QChar::ParagraphSeparator);
        for (QString &line : lines)
            line = line.trimmed();
        return lines.join(u'|');
    };
    EXPECT_EQ(cellText(tables[0], 0, 0), QStringLiteral("Name 1|City 1"));
    EXPECT_EQ(cellText(tables[0], 1, 2), QStringLiteral("Name 6|City 6"));
    EXPECT_EQ(cellText(tables[1], 0, 1), QStringLiteral("Name 8|City 8"));
    // A cell as wide as a label and its gap: 2.625 inches, 3780 twips.
    const QTextTableFormat format = tables[0]->format();
    ASSERT_EQ(format.columnWidthConstraints().size(), 3);
    EXPECT_NEAR(format.columnWidthConstraints()[1].rawValue(), 3780.0 / 15, 1.0);
}

// Names from the database outside the file's code page reach the document
// and come back whole.
TEST_F(RichTextRunTest, NamesOutsideTheCodePageReadBackWhole)
{
    options.IsLabelReport = false;
    run(QStringLiteral("DELETE FROM People"));
    run(QStringLiteral("INSERT INTO People VALUES ('Dvo\u0159\u00e1k', '\u0141\u00f3d\u017a')"));
    engine->ProcessReport(QStringLiteral("R"));
    QFile file(outPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains("Dvo\\u345?\\'e1k")) << bytes.toStdString();
    QTextDocument doc;
    ASSERT_TRUE(gui::readRichText(bytes, doc));
    EXPECT_TRUE(doc.toPlainText().contains(QStringLiteral("Dvo\u0159\u00e1k")));
    EXPECT_TRUE(doc.toPlainText().contains(QStringLiteral("\u0141\u00f3d\u017a")));
}

} // namespace
