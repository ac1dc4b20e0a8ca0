// A Rich Text report of the engine read back as the screen preview reads it.
#include "gui/richtext/richtextreader.h"
#include "report/reportenginefixture.h"

#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace reporttest;

namespace {

TEST_F(ReportEngineTest, RichTextReportReadsBackWithItsPagesLinesAndFormatting)
{
    options.PageBreakPrimary = 1;
    for (model::clssFields &f : fields) {
        f.FontName = QStringLiteral("Arial");
        f.FontSize = 10;
        f.FontBackColor = 15;
        if (f.Code == 1) {
            f.FontBold = true;
            f.FontForeColor = 4; // dark red
        }
    }
    engine->ProcessReport(QStringLiteral("R"));
    ASSERT_TRUE(host.messages.isEmpty()) << host.messages.join(u'|').toStdString();
    QTextDocument doc;
    QString error;
    ASSERT_TRUE(gui::loadRichTextFile(outPath, doc, &error)) << error.toStdString();

    QStringList lines;
    int pageBreaks = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            ++pageBreaks;
        QString line = block.text().simplified();
        if (!line.isEmpty())
            lines << line;
    }
    EXPECT_EQ(pageBreaks, 2);
    // The item lands on the stop at 1440 twips and has 720 before the amount:
    // four of the host's 120-twip characters after the leading blank.
    const QStringList expected = {"Sales Report 03/05/1999 1",
                                  "East Appl 5",
                                  "Pear 7",
                                  "______",
                                  "12",
                                  "Sales Report 03/05/1999 2",
                                  "West Plum 4",
                                  "______",
                                  "4",
                                  "Sales Report 03/05/1999 3",
                                  "______",
                                  "16"};
    EXPECT_EQ(lines.join(u'\n').toStdString(), expected.join(u'\n').toStdString());

    const QTextCursor east = doc.find(QStringLiteral("East"));
    ASSERT_FALSE(east.isNull());
    EXPECT_EQ(east.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(east.charFormat().foreground().color(), QColor(128, 0, 0));
    EXPECT_TRUE(east.block().text().contains(QStringLiteral("East\t")));
    // The region hidden as a duplicate still takes its place in the row: the
    // item is reached by as many tabs as on the line that shows the region.
    const auto tabsBefore = [&](const QString &region, const QString &item) {
        QString line = doc.find(item).block().text();
        line = line.left(line.indexOf(item)).remove(region).remove(u' ');
        return line;
    };
    EXPECT_EQ(tabsBefore(QStringLiteral("East"), QStringLiteral("Appl")), QStringLiteral("\t\t"));
    EXPECT_EQ(tabsBefore(QString(), QStringLiteral("Pear")), QStringLiteral("\t\t"));
}

} // namespace
