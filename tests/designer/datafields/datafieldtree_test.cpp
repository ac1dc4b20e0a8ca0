/*
 * Follows a data field from catalogue row to tree node and back to a field code. The FieldTree
 * tests work on rows given in memory and need no database, while the CatalogueReading tests add
 * rows to a temporary database and query them. Trees are compared as flat lists of strings, so one
 * comparison settles the order, parent, key, text and image of the nodes. The row order a tree
 * depends on is made by the reading step, which the later tests check.
 */
#include "designer/datafields/datafieldtree.h"

#include "designer/datafields/datafieldsfixture.h"

#include <QStringList>

namespace {

using designer::FieldTree;
using designer::TreeImage;
using designertest::CatalogueDatabase;

// Each node as "parent>key:text", groups marked with a "+".
QStringList describe(const FieldTree &tree)
{
    QStringList out;
    for (const designer::FieldTreeNode &n : tree.nodes())
        out << QStringLiteral("%1>%2:%3%4")
                   .arg(n.parentKey, n.key, n.text,
                        n.image == TreeImage::Group ? QStringLiteral("+") : QString());
    return out;
}

// Expected tail of a built tree. A group's key is its own text and its parent key is empty, which
// leaves nothing in front of the ">".
const QStringList specialNodes = {
    QStringLiteral(">Date/Time/Page:Date/Time/Page+"),
    QStringLiteral("Date/Time/Page>C9000:Page #"),
    QStringLiteral("Date/Time/Page>C9001:Date (Month dd, yyyy)"),
    QStringLiteral("Date/Time/Page>C9002:Date (mm/dd/yyyy)"),
    QStringLiteral("Date/Time/Page>C9003:Date (yyyy/dd/mm)"),
    QStringLiteral("Date/Time/Page>C9004:Time (hh:mm:ss)"),
    QStringLiteral("Date/Time/Page>C9005:Time (hh:mm)"),
    QStringLiteral("Date/Time/Page>C9006:Record Count"),
};

TEST(FieldTree, EmptyCatalogueStillShowsTheSpecialGroup)
{
    EXPECT_EQ(describe(designer::buildFieldTree({})), specialNodes);
}

// Rows are taken in the order given: 12 stays ahead of 3, because sorting belongs to the query
// that reads them. The stored table name " Stock " gives the key and text "Stock", so rows 7 and 8
// share one node.
TEST(FieldTree, GroupsRunsOfTablesAndKeysLeavesByTheirId)
{
    const FieldTree tree = designer::buildFieldTree({
        {QStringLiteral("12"), QStringLiteral(" Budget "), QStringLiteral("Account")},
        {QStringLiteral("3"), QStringLiteral("Name"), QStringLiteral("Account")},
        {QStringLiteral("7"), QStringLiteral("Price"), QStringLiteral(" Stock ")},
        // Differs from the trimmed name of the group before, so it starts a
        // group again; the group exists and takes the row.
        {QStringLiteral("8"), QStringLiteral("Cost"), QStringLiteral(" Stock ")},
    });
    QStringList expected = {
        QStringLiteral(">Account:Account+"),
        // The leaf text is kept as stored, blanks and all.
        QStringLiteral("Account>C12: Budget "),
        QStringLiteral("Account>C3:Name"),
        QStringLiteral(">Stock:Stock+"),
        QStringLiteral("Stock>C7:Price"),
        QStringLiteral("Stock>C8:Cost"),
    };
    expected += specialNodes;
    EXPECT_EQ(describe(tree), expected);
    EXPECT_TRUE(tree.hasChildren(QStringLiteral("Account")));
    EXPECT_FALSE(tree.hasChildren(QStringLiteral("C12")));
}

TEST(FieldTree, TakenKeysArePassedOver)
{
    // A catalogue ID of a special code takes that key first; a repeated ID
    // keeps only its first leaf.
    const FieldTree tree = designer::buildFieldTree({
        {QStringLiteral("9001"), QStringLiteral("Odd row"), QStringLiteral("T")},
        {QStringLiteral("4"), QStringLiteral("First"), QStringLiteral("T")},
        {QStringLiteral("4"), QStringLiteral("Second"), QStringLiteral("T")},
    });
    const QStringList nodes = describe(tree);
    EXPECT_TRUE(nodes.contains(QStringLiteral("T>C9001:Odd row")));
    EXPECT_FALSE(nodes.contains(QStringLiteral("Date/Time/Page>C9001:Date (Month dd, yyyy)")));
    EXPECT_TRUE(nodes.contains(QStringLiteral("T>C4:First")));
    EXPECT_FALSE(nodes.contains(QStringLiteral("T>C4:Second")));
    // The rows give three nodes: group T, C9001 and the first C4. The special group adds its eight
    // less the leaf whose key was taken, so 3 + 8 - 1 = 10.
    EXPECT_EQ(nodes.size(), 3 + specialNodes.size() - 1);
}

// The number after the C is read as far as it goes, with blanks skipped, and a half is rounded to
// the even neighbour: 2.5 gives 2 and 3.5 gives 4. Missing numbers, negative values and 99999,
// which is too large for a 16-bit code, give 0.
TEST(FieldTree, FieldCodeOfAKey)
{
    const struct {
        const char *key;
        int code;
    } cases[] = {
        {"C12", 12}, {"C9006", 9006}, {"C 7", 7}, {"C2.5", 2}, {"C3.5", 4},   {"C0", 0},
        {"C-4", 0},  {"CAccount", 0}, {"C", 0},   {"", 0},     {"C99999", 0}, {"C12abc", 12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(designer::fieldCodeOfKey(QString::fromLatin1(c.key)), c.code);
    }
    EXPECT_EQ(designer::leafKeyForId(QStringLiteral("12")), QStringLiteral("C12"));
    // A row without an ID still gets a key, and C0 reads back as code 0.
    EXPECT_EQ(designer::leafKeyForId(QString()), QStringLiteral("C0"));
}

TEST(FieldTree, SpecialFieldValuesByCode)
{
    EXPECT_EQ(designer::specialFieldFor(9000).length, 11);
    EXPECT_EQ(designer::specialFieldFor(9001).mask, QStringLiteral("mmm dd, yyyy"));
    EXPECT_EQ(designer::specialFieldFor(9003).mask, QStringLiteral("yyyy/mm/dd"));
    EXPECT_EQ(designer::specialFieldFor(9005).length, 5);
    // 9007 lies just past the last special code and gives empty values instead of failing.
    // Catalogue rows with such IDs rely on this.
    EXPECT_EQ(designer::specialFieldFor(9007).length, 0);
    EXPECT_TRUE(designer::specialFieldFor(9007).mask.isEmpty());
}

// The rows are added out of order, so the expected order must come from the reading. NULL sorts
// before text, which puts row 6 first, and its NULL columns are read as empty strings. Within
// Account, Budget precedes Name although its ID is higher.
TEST(CatalogueReading, TreeRowsComeOrderedByTableAndText)
{
    CatalogueDatabase catalogue;
    catalogue.add({"5", "'Stock'", "'Price'", "8", "'#0.00'"});
    catalogue.add({"2", "'Account'", "'Name'", "30", "' '"});
    catalogue.add({"9", "'Account'", "'Budget'", "14", "' '"});
    catalogue.add({"6", "NULL", "NULL", "NULL", "NULL"});
    const auto rows = designer::readCatalogueTreeRows(*catalogue.database);
    QStringList got;
    for (const auto &r : rows)
        got << QStringLiteral("%1|%2|%3").arg(r.id, r.table, r.text);
    EXPECT_EQ(got, (QStringList{"6||", "9|Account|Budget", "2|Account|Name", "5|Stock|Price"}));
}

// Reading reports a missing table by throwing. For the same kind of database the dialog shows the
// special fields alone.
TEST(CatalogueReading, MissingIndexTableRaises)
{
    CatalogueDatabase catalogue(false);
    EXPECT_THROW(designer::readCatalogueTreeRows(*catalogue.database), rt::RuntimeError);
}

TEST(CatalogueReading, FieldValuesOfARow)
{
    CatalogueDatabase catalogue;
    catalogue.add({"1", "'T'", "'  Account Name  '", "30", "' '"});
    catalogue.add({"2", "'T'", "'Budget'", "NULL", "'###,##0.00'"});
    catalogue.add({"3", "'T'", "NULL", "12", "NULL"});

    // One object serves all the reads, so a NULL column has to overwrite what the row before left:
    // the length goes from 30 to 0 at row 2, and text and mask become empty at row 3.
    designer::CatalogueFieldValues v;
    ASSERT_TRUE(designer::readCatalogueField(*catalogue.database, 1, v));
    // The text is trimmed here, unlike the leaf text of the tree.
    EXPECT_EQ(v.text, QStringLiteral("Account Name"));
    EXPECT_EQ(v.length, 30);
    EXPECT_EQ(v.mask, QStringLiteral(" ")); // a plain text field's blank is kept

    ASSERT_TRUE(designer::readCatalogueField(*catalogue.database, 2, v));
    EXPECT_EQ(v.length, 0);
    EXPECT_EQ(v.mask, QStringLiteral("###,##0.00"));

    ASSERT_TRUE(designer::readCatalogueField(*catalogue.database, 3, v));
    EXPECT_TRUE(v.text.isEmpty());
    EXPECT_TRUE(v.mask.isEmpty());

    // An ID without a row is an ordinary result, false, and not an exception.
    EXPECT_FALSE(designer::readCatalogueField(*catalogue.database, 4, v));
}

} // namespace
