/*
 * Checks the two lookups that take a database path, the list of style names and the reading of one
 * style. They treat trouble differently: the list falls back to "(None)" alone, while reading a
 * style gives an empty result for an unknown name and throws when the database is missing.
 */
#include "labelfixture.h"
#include "runtime/error.h"
#include "settings/labelstylelist.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace settings;
using labeltest::LabelDatabase;

TEST(LabelStyleList, ListsNoneThenTheStylesByName)
{
    LabelDatabase fixture;
    fixture.add("Bravo|2|10|1|2.625|0.5|0.1875|0.125|0|1");
    fixture.add("Alpha|3|7|1.5|4|0.25|0.25|0|0|5");
    fixture.add("O'Brien's|1|1|1|1|0|0|0|0|0");
    // "(None)" stands ahead of the sorted names, and Alpha precedes Bravo although it was written
    // later.
    EXPECT_EQ(labelStyleList(fixture.path), (QStringList{"(None)", "Alpha", "Bravo", "O'Brien's"}));
}

TEST(LabelStyleList, AnythingButAStyleTableListsNoneAlone)
{
    LabelDatabase withoutTable(false);
    LabelDatabase otherCase(false);
    {
        db::DatabasePtr database = db::Database::open(otherCase.path);
        db::TableDef table;
        // Differs from the expected table name in case only and holds a row, so a lookup that
        // ignored case would list X.
        table.name = QStringLiteral("report - labels");
        table.createField(QStringLiteral("Label Description"), db::dbText, 50);
        database->appendTableDef(table);
        database->execute("INSERT INTO [report - labels] ([Label Description]) VALUES ('X')");
        database->close();
    }
    const QString notADatabase = withoutTable.dir.filePath("notes.mdb");
    QFile file(notADatabase);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("just some text, no database at all");
    // Closed here so that the text is on disk before the list tries to read it.
    file.close();

    // In order: no path, a missing file, a folder, no label table, the lower-case table and a
    // plain text file.
    for (const QString &path :
         {QString(), withoutTable.dir.filePath("missing.mdb"), withoutTable.dir.path(),
          withoutTable.path, otherCase.path, notADatabase})
        EXPECT_EQ(labelStyleList(path), QStringList{"(None)"}) << path.toStdString();
}

TEST(LabelStyleList, ReadsAStyleWhateverItsName)
{
    LabelDatabase fixture;
    fixture.add("Bravo|2|10|1|2.625|0.5|0.1875|0.125|0|1");
    // The name holds both kinds of quote, so putting either kind around it would not be enough.
    fixture.add("O'Brien's \"big\" labels|3|7|1.5|4|0.25|0.25|0|0|5");

    const auto bravo = readLabelStyle(fixture.path, "Bravo");
    ASSERT_TRUE(bravo);
    // Only the eight numbers are in this array, and the paper comes as its code rather than its
    // name.
    EXPECT_EQ(bravo->Custom,
              (std::array<QString, 8>{"2", "10", "1", "2.625", "0.5", "0.1875", "0.125", "0"}));
    EXPECT_EQ(bravo->paperCode, 1);

    const auto quoted = readLabelStyle(fixture.path, "O'Brien's \"big\" labels");
    ASSERT_TRUE(quoted);
    EXPECT_EQ(quoted->Custom[0], "3");
    EXPECT_EQ(quoted->paperCode, 5);

    EXPECT_FALSE(readLabelStyle(fixture.path, "Charlie"));
    EXPECT_FALSE(readLabelStyle(fixture.path, "x' OR '1'='1")) << "a name is only a name";
}

TEST(LabelStyleList, AStyleFromAMissingDatabaseIsAnError)
{
    LabelDatabase fixture;
    EXPECT_THROW(readLabelStyle(fixture.dir.filePath("gone.mdb"), "Bravo"), rt::RuntimeError);
}
