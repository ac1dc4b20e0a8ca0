/*
 * Checks how the field tree, the code inside a node key and the row of one field are read from the
 * report database's "Report - Index". A test builds a fixture database, adds its rows and passes
 * the open database to the readers, so the rows must be in place before the first read. The
 * fixture also points the current layout at its own file and puts the old path back when it is
 * destroyed.
 */
#include "settings/querycatalogue.h"

#include "queryfixture.h"
#include "runtime/error.h"

#include <gtest/gtest.h>

using namespace settings;

namespace {

// Turns the nodes into strings so that order and parentage are compared in one step. A node
// without a parent gives its bare key, so its text is not compared.
QStringList shape(const std::vector<QueryTreeNode> &nodes)
{
    QStringList lines;
    for (const QueryTreeNode &n : nodes)
        lines << (n.parentKey.isEmpty()
                      ? n.key
                      : QStringLiteral("  %1 %2 <%3>").arg(n.key, n.text, n.parentKey));
    return lines;
}

TEST(QueryCatalogue, TreeHasANodePerTableAndALeafPerRow)
{
    querytest::CatalogueDatabase catalogue;
    catalogue.add("3, 'Stock', 'Price', 10, True");
    catalogue.add("1, 'Stock', 'Code', 8, False");
    catalogue.add("12, 'Orders', 'Date', 8, False");
    catalogue.add("7, 'T12', 'Name', 20, NULL");
    // The rows went in as 3, 1, 12, 7 but come back grouped by table name, and Code stands before
    // Price inside Stock.
    EXPECT_EQ(shape(readQueryFieldTree(*catalogue.database)),
              (QStringList{"Orders", "  C12 Date <Orders>", "Stock", "  C1 Code <Stock>",
                           "  C3 Price <Stock>", "T12", "  C7 Name <T12>"}));
}

TEST(QueryCatalogue, AnEmptyCatalogueGivesNoNodesAndAMissingOneRaises)
{
    querytest::CatalogueDatabase empty;
    EXPECT_TRUE(readQueryFieldTree(*empty.database).empty());
    querytest::CatalogueDatabase none(false);
    EXPECT_THROW(readQueryFieldTree(*none.database), rt::RuntimeError);
}

TEST(QueryCatalogue, CodeOfAKeyIsTheNumberAfterItsFirstCharacter)
{
    // "T12" gives 12 just as "C12" does, so the number alone does not tell a table from a field.
    // Halves go to the even neighbour (2.5 to 2, 3.5 to 4), while negative numbers and 99999, too
    // large for a 16-bit code, give 0.
    const std::pair<const char *, int> cases[] = {
        {"C12", 12}, {"T12", 12}, {"C 7", 7},  {"Stock", 0}, {"C0", 0},     {"C-4", 0},
        {"C", 0},    {"", 0},     {"C2.5", 2}, {"C3.5", 4},  {"C99999", 0}, {"T12 OR 1=1", 12},
    };
    for (const auto &[key, code] : cases)
        EXPECT_EQ(queryCodeOfKey(QString::fromLatin1(key)), code) << key;
}

TEST(QueryCatalogue, FieldRowGivesTextAndValueLimit)
{
    querytest::CatalogueDatabase catalogue;
    catalogue.add("3, 'Stock', 'Price', 10, True");
    catalogue.add("4, 'Stock', 'Notes', 0, False");
    // NULL in both columns has to read as limit 0 and not numeric.
    catalogue.add("5, 'Stock', 'Memo', NULL, NULL");
    struct Case {
        std::int16_t code;
        bool found;
        const char *text;
        int limit;
        bool numeric;
    };
    const Case cases[] = {
        {3, true, "Price", 10, true},
        {4, true, "Notes", 0, false},
        {5, true, "Memo", 0, false},
        {6, false, "", 0, false},
    };
    for (const Case &c : cases) {
        const auto row = readQueryField(*catalogue.database, c.code);
        ASSERT_EQ(bool(row), c.found) << c.code;
        if (row) {
            EXPECT_EQ(row->code, c.code);
            EXPECT_EQ(row->text, c.text);
            EXPECT_EQ(row->valueLimit, c.limit) << c.code;
        }
        EXPECT_EQ(isNumericQueryField(*catalogue.database, c.code), c.numeric) << c.code;
    }
    // Without the index table this is a plain false, where reading the tree raises an error.
    querytest::CatalogueDatabase none(false);
    EXPECT_FALSE(isNumericQueryField(*none.database, 3));
}

} // namespace
