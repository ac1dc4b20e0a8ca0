#include "report/richtext/richtextbody.h"

#include "runtime/textfile.h"
#include "support/error_number.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace {

model::LabelGeometry sheet(float width, float height, int across)
{
    model::LabelGeometry g;
    g.LabelWidth = width;
    g.LabelHeight = height;
    g.LabelsAcross = std::int16_t(across);
    return g;
}

TEST(RichTextLabelRowHeader, OneCellEdgePerColumnAndTheLastLabelsRightEdge)
{
    const QString tail = QStringLiteral(" \\pard \\li198\\ri198\\widctlpar\\intbl ");
    EXPECT_EQ(report::richTextLabelRowHeader(sheet(2.5f, 1, 3), {0, 3600, 7200}, false),
              "\\trowd \\trgaph180\\trrh-1440\\trleft-180\\trkeep "
              "\\cellx3600\\cellx7200\\cellx10800" +
                  tail);
    EXPECT_EQ(report::richTextLabelRowHeader(sheet(2.5f, 1, 3), {0, 3600, 7200}, true),
              "\\row \\trowd \\trgaph180\\trrh-1440\\trleft-180\\trkeep "
              "\\cellx3600\\cellx7200\\cellx10800" +
                  tail);
    // A single column has only the right edge; odd sizes are rounded to whole
    // twips, as a word processor reads a fraction as text.
    EXPECT_EQ(report::richTextLabelRowHeader(sheet(1, 0.123f, 1), {1234.4}, false),
              "\\trowd \\trgaph180\\trrh-177\\trleft-180\\trkeep \\cellx2674" + tail);
}

// A word processor shows a row height it cannot read as text on the page.
TEST(RichTextLabelRowHeader, RowHeightIsExactOrAsHighAsTheLabelsLines)
{
    struct Case {
        float height;
        const char *words;
    };
    for (const Case &c : {Case{0.5f, "\\trrh-720"}, Case{0, "\\trrh0"}, Case{-1, "\\trrh0"},
                          Case{0.0001f, "\\trrh0"}, Case{1e30f, "\\trrh-2147483647"}}) {
        SCOPED_TRACE(c.height);
        EXPECT_EQ(
            report::richTextLabelRowHeader(sheet(1, c.height, 1), {0}, false),
            u"\\trowd \\trgaph180"_qs + QLatin1String(c.words) +
                u"\\trleft-180\\trkeep \\cellx1440 \\pard \\li198\\ri198\\widctlpar\\intbl "_qs);
    }
}

TEST(RichTextLabelRowHeader, GridThatDoesNotMatchTheSheetIsAnError)
{
    EXPECT_EQ(testsupport::errorOf([] {
                  report::richTextLabelRowHeader(sheet(1, 1, 3), {0, 1440}, false);
              }),
              9);
    EXPECT_EQ(
        testsupport::errorOf([] { report::richTextLabelRowHeader(sheet(1, 1, 0), {}, false); }), 9);
}

TEST(RichTextLabelCellStart, TabAtTheFirstDetailField)
{
    EXPECT_EQ(report::richTextLabelCellStart(360), "{\\tx360");
}

class RichTextCloseOutTest : public testsupport::TempFolder {};

TEST_F(RichTextCloseOutTest, EndsAnOpenLabelCellAndRowBeforeTheDocument)
{
    {
        rt::TextFile file(path("plain.rtf"), rt::TextFile::Mode::Output);
        report::writeRichTextCloseOut(file, false);
        file.Close();
    }
    EXPECT_EQ(readBytes("plain.rtf"), QByteArray("\\par}\r\n"));
    {
        rt::TextFile file(path("labels.rtf"), rt::TextFile::Mode::Output);
        report::writeRichTextCloseOut(file, true);
        file.Close();
    }
    EXPECT_EQ(readBytes("labels.rtf"), QByteArray("}\\cell \r\n\\row\r\n\\par}\r\n"));
}

} // namespace
