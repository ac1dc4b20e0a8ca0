#include "settings/querylines.h"

#include <gtest/gtest.h>

using namespace settings;

namespace {

// The keys have the form appendQueryLine gives, a blank before the number, so a line can still be
// recognised by its key after a move.
model::collQuery threeLines()
{
    model::collQuery query;
    query.Add(" 1", 1, "=", "Leeds", "AND", "City");
    query.Add(" 2", 2, "=", "York", "OR", "City");
    query.Add(" 3", 3, ">", "5", "AND", "Qty");
    return query;
}

std::vector<QString> keysOf(const model::collQuery &query)
{
    std::vector<QString> keys;
    for (const model::clssQuery &line : query)
        keys.push_back(line.Key);
    return keys;
}

TEST(QueryLines, DisplayLinesTakeTheJoinFromTheSecondLineOn)
{
    model::collQuery query;
    query.Add(" 1", 1, " = ", " Leeds ", "AND", " City ");
    query.Add(" 2", 2, "LIKE", "O'Br*", " OR", "Name");
    // Parts are joined with one blank and keep their own, so " City " and " = " leave three blanks
    // between name and sign. The second argument trims the parts first. The quote inside O'Br* is
    // not doubled in either form.
    EXPECT_EQ(queryDisplayLines(query),
              (QStringList{" City   =  ' Leeds '", " OR Name LIKE 'O'Br*'"}));
    EXPECT_EQ(queryDisplayLines(query, true),
              (QStringList{"City = 'Leeds'", "OR Name LIKE 'O'Br*'"}));
    EXPECT_TRUE(queryDisplayLines(model::collQuery()).isEmpty());
}

TEST(QueryLines, EntryIsRefusedForTheFirstMissingPart)
{
    struct Case {
        QueryEntry entry;
        const char *message; // nullptr: accepted
    };
    const Case cases[] = {
        {{1, "  ", "=", "x", "AND"}, QueryNoFieldMessage},
        {{1, "", "", "", ""}, QueryNoFieldMessage},
        {{1, "City", "", "x", "AND"}, QueryNoOperationMessage},
        {{1, "City", "=", "x", ""}, QueryNoJoinMessage},
        {{1, "City", "=", "", "AND"}, nullptr}, // an empty value is a value
        // A field typed in by hand and never picked has no catalogue code.
        {{0, "City", "LIKE", "a*", "OR"}, QueryFieldNotPickedMessage},
        {{-3, "City", "", "", ""}, QueryFieldNotPickedMessage},
        {{0, "", "=", "x", "AND"}, QueryNoFieldMessage},
        {{2, "City", "LIKE", "a*", "OR"}, nullptr},
    };
    for (const Case &c : cases) {
        const auto refusal = queryEntryRefusal(c.entry);
        if (c.message)
            EXPECT_EQ(refusal, QString::fromLatin1(c.message)) << c.entry.field.toStdString();
        else
            EXPECT_FALSE(refusal) << c.entry.field.toStdString();
    }
}

TEST(QueryLines, AddingKeysByPositionAndReplacingKeepsTheKey)
{
    model::collQuery query;
    const QueryEntry entry{7, "City ", " = ", " Leeds", "AND"};
    appendQueryLine(query, entry);
    appendQueryLine(query, entry);
    ASSERT_EQ(query.Count(), 2);
    // Blanks around the parts are stored as typed; trimming is left to the display.
    EXPECT_EQ(query.Item(1), (model::clssQuery{" 1", 7, " = ", " Leeds", "AND", "City "}));
    EXPECT_EQ(query.Item(2), (model::clssQuery{" 2", 7, " = ", " Leeds", "AND", "City "}));
    // The flag drops the join here, as for a first line. The operation is trimmed while the field
    // and the value keep their blanks, hence two blanks before the sign and one after it.
    EXPECT_EQ(entryDisplayLine(entry, true), "City  = ' Leeds'");
    EXPECT_EQ(entryDisplayLine(entry, false), "AND City  = ' Leeds'");

    replaceQueryLine(query, 1, {9, "Town", "<>", "", "OR"});
    EXPECT_EQ(query.Item(1), (model::clssQuery{" 1", 9, "<>", "", "OR", "Town"}));
    EXPECT_EQ(query.Item(2).Code, 7);
}

TEST(QueryLines, MovingCopiesTheLinesInTheNewOrder)
{
    struct Case {
        std::int32_t position;
        QueryMove move;
        std::vector<QString> keys; // empty: no move
    };
    // Keys travel with their lines and are not renumbered: moving position 3 up leaves key " 3" at
    // position 2. A move past either end, or from a position outside 1 to 3, gives no collection
    // instead of an unchanged copy.
    const Case cases[] = {
        {3, QueryMove::Up, {" 1", " 3", " 2"}},
        {2, QueryMove::Up, {" 2", " 1", " 3"}},
        {1, QueryMove::Down, {" 2", " 1", " 3"}},
        {2, QueryMove::Down, {" 1", " 3", " 2"}},
        {1, QueryMove::Up, {}},
        {3, QueryMove::Down, {}},
        {0, QueryMove::Down, {}},
        {4, QueryMove::Up, {}},
    };
    const model::collQuery query = threeLines();
    for (const Case &c : cases) {
        const auto moved = movedQuery(query, c.position, c.move);
        if (c.keys.empty()) {
            EXPECT_FALSE(moved) << c.position;
            continue;
        }
        ASSERT_TRUE(moved) << c.position;
        EXPECT_EQ(keysOf(*moved), c.keys) << c.position;
    }
    // The source is untouched and the copies are not shared with it.
    auto moved = movedQuery(query, 3, QueryMove::Up);
    EXPECT_EQ(moved->Item(2), query.Item(3));
    moved->Item(2).Value = "changed";
    EXPECT_EQ(keysOf(query), (std::vector<QString>{" 1", " 2", " 3"}));
    EXPECT_EQ(query.Item(3).Value, "5");
}

TEST(QueryLines, EditViewPicksListItemsAndKeepsTheWholeValue)
{
    struct Case {
        const char *op;
        const char *join;
        int operationIndex;
        int joinIndex;
    };
    const Case cases[] = {
        {"=", "AND", 0, 0},      {">=", "OR", 1, 1},    {" <= ", "AND", 2, 0},
        {"<>", "and", 3, 1},     {"<", " AND", 4, 1},   {">", "AND", 5, 0},
        {" LIKE ", "AND", 6, 0}, {"BETWEEN", "", 6, 1}, {"", "AND", 6, 0},
    };
    for (const Case &c : cases) {
        const QueryEntryView view = entryViewOf({" 1", 1, c.op, "v", c.join, "F"});
        EXPECT_EQ(view.operationIndex, c.operationIndex) << c.op;
        EXPECT_EQ(view.joinIndex, c.joinIndex) << c.join;
    }
    const QString forty = QString(40, u'x');
    const QueryEntryView view = entryViewOf({" 1", 1, "=", forty, "AND", "Name"});
    EXPECT_EQ(view.value, forty);
    EXPECT_EQ(view.field, "Name");
}

TEST(QueryLines, PlainNumbers)
{
    // Blanks around the number are accepted but a line break is not, and at least one digit must
    // stand before the exponent. A number too large for a double is refused, while 1e-999, too
    // small for one, is accepted.
    const std::pair<const char *, bool> cases[] = {
        {"12", true},         {" -3.5 ", true}, {"+.5", true},  {"1e3", true},
        {"2.E-4", true},      {"", false},      {"abc", false}, {"1.2.3", false},
        {"12 OR 1=1", false}, {"1,000", false}, {"e5", false},  {"-", false},
        {"0x1F", false},      {"1e999", false}, {"5\n", false}, {"1e-999", true},
    };
    for (const auto &[text, number] : cases)
        EXPECT_EQ(isPlainNumber(QString::fromLatin1(text)), number) << text;
}

} // namespace
