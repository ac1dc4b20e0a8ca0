/*
 * Checks the record side of the text dialog without a window or a canvas. Texts are copied out of
 * the layout's list, changed in that copy, and written back behind the data fields; the tests
 * follow this round trip and then the rules for changing and creating a single record. A record's
 * code decides whether it takes part: 0 and -1 are texts, and the data codes used here stay where
 * they are. Lists are counted from 1.
 */
#include "designer/textfields/textitems.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using designer::TextKind;

// The text is the key without outer blanks, so one word names a record in both respects. Fields
// not set here keep their defaults.
model::clssFields field(const char *key, std::int16_t code, std::int16_t index)
{
    model::clssFields f;
    f.Key = QString::fromLatin1(key);
    f.Code = code;
    f.Text = QString::fromLatin1(key).trimmed();
    f.Index = index;
    return f;
}

// Lists are compared by key, since the tests overwrite texts to find out whether two lists share
// records.
QStringList keys(const model::collFields &list)
{
    QStringList out;
    for (const model::clssFields &f : list)
        out << f.Key;
    return out;
}

TEST(TextItems, TheCopyHoldsTheTextsOnlyInTheirOrderAndStandsApart)
{
    model::collFields fields;
    fields.Add(field("T1", 0, 1));
    fields.Add(field("D1", 1, 2));
    model::clssFields heading = field("H1", -1, 3);
    // Values unlike those of the other records, so that a copy carrying no more than key, code and
    // text would be noticed.
    heading.FontName = QStringLiteral("Arial");
    heading.FontForeColor = 1;
    heading.Left = 7;
    heading.Top = 2;
    heading.SuppressDetails = true;
    heading.Mask = QStringLiteral(" ");
    fields.Add(heading);
    fields.Add(field("P1", 9000, 4));

    model::collFields texts = designer::copyTextRecords(fields);
    // Codes 0 and -1 are taken; 1 and 9000 are left behind.
    EXPECT_EQ(keys(texts), (QStringList{"T1", "H1"}));
    const model::clssFields &copy = texts.Item(2);
    EXPECT_EQ(copy.FontName, QStringLiteral("Arial"));
    EXPECT_EQ(copy.FontForeColor, 1);
    EXPECT_EQ(copy.Left, 7);
    EXPECT_EQ(copy.Top, 2);
    EXPECT_TRUE(copy.SuppressDetails);
    EXPECT_EQ(copy.Mask, QStringLiteral(" "));

    // A change in the copy must not show in the layout, or edits would take effect before they are
    // written back.
    texts.Item(1).Text = QStringLiteral("changed");
    EXPECT_EQ(fields.Item(1).Text, QStringLiteral("T1"));
}

TEST(TextItems, WritingBackPutsTheTextsBehindTheDataFields)
{
    model::collFields fields;
    fields.Add(field("T1", 0, 1));
    fields.Add(field("D1", 1, 2));
    fields.Add(field("T2", -1, 3));
    fields.Add(field("T3", 0, 5));
    fields.Add(field("D2", 9003, 4));

    model::collFields texts = designer::copyTextRecords(fields);
    // The copy holds T1, T2 and T3, so this drops T3 while the layout still has it.
    texts.Remove(3);
    texts.Add(field("T4", 0, 6));
    designer::writeTextsBack(fields, texts);
    // The layout's old texts are taken out first and the copy's are appended, which is how T3
    // disappears and T4 arrives. D1 and D2 keep their order.
    EXPECT_EQ(keys(fields), (QStringList{"D1", "D2", "T1", "T2", "T4"}));

    // The records written are copies.
    texts.Item(1).Text = QStringLiteral("changed");
    EXPECT_EQ(fields.Item(3).Text, QStringLiteral("T1"));

    // An empty copy removes every text and leaves the data fields alone.
    designer::writeTextsBack(fields, model::collFields{});
    EXPECT_EQ(keys(fields), (QStringList{"D1", "D2"}));
}

TEST(TextItems, EditingOffersTheTextCutToItsLength)
{
    model::clssFields f = field("Eightchr", 0, 1);
    struct Case {
        std::int16_t length;
        QString expected;
    };
    // A length beyond the text's end gives the whole text, and zero or a negative length gives an
    // empty one.
    for (const Case &c :
         std::vector<Case>{{8, "Eightchr"}, {4, "Eigh"}, {20, "Eightchr"}, {0, ""}, {-2, ""}}) {
        f.Length = c.length;
        EXPECT_EQ(designer::editableText(f), c.expected) << c.length;
    }
}

TEST(TextItems, ChangingATextSetsItsKindColourAndLengthOnly)
{
    model::clssFields f = field("Heading", -1, 4);
    f.FontForeColor = 1;
    f.Left = 12;
    f.FontName = QStringLiteral("Arial");
    designer::changeText(f, QStringLiteral("Body"), TextKind::Normal);
    EXPECT_EQ(f.Text, QStringLiteral("Body"));
    EXPECT_EQ(f.Code, 0);
    EXPECT_EQ(f.FontForeColor, 5);
    // The length is taken from the new text. Box number, position and font must survive, because
    // the record still belongs to the same box.
    EXPECT_EQ(f.Length, 4);
    EXPECT_EQ(f.Index, 4);
    EXPECT_EQ(f.Left, 12);
    EXPECT_EQ(f.FontName, QStringLiteral("Arial"));

    designer::changeText(f, QStringLiteral("Top of page"), TextKind::PageHeading);
    EXPECT_EQ(f.Code, -1);
    EXPECT_EQ(f.FontForeColor, 1);
    // Turned back into a heading, code and colour switch again, and the eleven characters are
    // counted afresh.
    EXPECT_EQ(f.Length, 11);
}

TEST(TextItems, NewTextRecordValues)
{
    struct Case {
        TextKind kind;
        std::int16_t code;
        std::int32_t fore;
    };
    // The two kinds differ in code and colour; everything else expected below is the same for
    // both.
    for (const Case &c : {Case{TextKind::Normal, 0, 5}, Case{TextKind::PageHeading, -1, 1}}) {
        const model::clssFields f =
            designer::newTextRecord(3, QStringLiteral("  Two blanks"), c.kind, 7, 23, 4);
        // The first argument is the number of existing records: 3 gives the key " 4", with its
        // leading blank.
        EXPECT_EQ(f.Key, QStringLiteral(" 4"));
        EXPECT_EQ(f.Code, c.code);
        EXPECT_EQ(f.Text, QStringLiteral("  Two blanks"));
        // Leading blanks belong to the text: 2 + 10 characters make 12.
        EXPECT_EQ(f.Length, 12);
        EXPECT_EQ(f.Index, 7);
        EXPECT_EQ(f.Left, 23);
        EXPECT_EQ(f.Top, 4);
        EXPECT_EQ(f.FontName, QStringLiteral("Times New Roman"));
        EXPECT_EQ(f.FontSize, 9);
        EXPECT_EQ(f.FontForeColor, c.fore);
        EXPECT_EQ(f.FontBackColor, 15);
        EXPECT_TRUE(f.FontBold);
        EXPECT_FALSE(f.FontItalic);
        EXPECT_FALSE(f.FontUnderline);
        EXPECT_EQ(f.FontAllignment, QStringLiteral("L"));
        EXPECT_EQ(f.TwipStart + f.TwipEnd + f.TwipTop + f.TwipBottom, 0);
        EXPECT_EQ(f.Mask, QString());
        EXPECT_FALSE(f.PrimarySort || f.SubTotalFlag1 || f.GrandTotalFlag || f.SuppressDetails);
    }
}

} // namespace
