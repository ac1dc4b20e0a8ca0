/*
 * Tests how rows of [Report - Index] are numbered, stored and refused. The fixture builds the
 * table in a temporary report database and keeps one recordset open on it. Writes go through that
 * recordset, while withIds() and the read-backs go through the database itself. The column-width
 * test needs no database and works on a bare row.
 */
#include "runtime/error.h"
#include "setup/indexrows.h"
#include "setupfixture.h"

#include <gtest/gtest.h>

namespace {

class IndexRows : public ::testing::Test {
protected:
    IndexRows()
    {
        setup::createReportIndexTable(*report.database);
        rows = report.database->openRecordset("SELECT * FROM [Report - Index]");
    }
    void withIds(std::initializer_list<int> ids)
    {
        for (int id : ids)
            report.database->execute(
                QStringLiteral("INSERT INTO [Report - Index] (ID) VALUES (%1)").arg(id));
    }
    std::int32_t write(const QString &text = "T")
    {
        setup::IndexRow row;
        row.field = "F";
        row.table = "Tbl";
        row.text = text;
        row.mask = " ";
        return setup::writeIndexRow(*report.database, *rows, report.path, row);
    }

    // Declared before rows, so that the recordset is destroyed ahead of its database and the
    // folder.
    setuptest::ReportDatabase report;
    std::unique_ptr<db::Recordset> rows;
};

TEST_F(IndexRows, NumbersFromTheLargestIdPlusOne)
{
    EXPECT_EQ(setup::nextIndexId(*report.database), 1);
    withIds({1, 2, 9});
    EXPECT_EQ(write(), 10);
    // With 10 gone the largest ID is 9 again, so 10 is given out a second time.
    setup::deleteIndexRow(*report.database, 10);
    EXPECT_EQ(setup::nextIndexId(*report.database), 10);
}

TEST_F(IndexRows, WritesEveryColumnAndThePath)
{
    EXPECT_EQ(write("Desc"), 1);
    EXPECT_EQ(report.indexRows(),
              QStringList{setuptest::plainRow(1, "F", "Tbl", "Desc", 0, " ", false)});
    EXPECT_EQ(report.column("SELECT Database FROM [Report - Index]"), QStringList{report.path});
}

TEST_F(IndexRows, RefusesReservedIdsAndKeepsTheDynasetUsableAfterAFailure)
{
    try {
        write(QString(51, u'x'));
        FAIL() << "a text longer than its column was stored";
    } catch (const rt::RuntimeError &e) {
        EXPECT_EQ(e.number(), rt::ErrFieldTooSmall);
    }
    // The failed write used up no number.
    EXPECT_EQ(write("fits"), 1);

    // The next ID would be 900, which is refused.
    withIds({899});
    EXPECT_THROW(write(), setup::ReservedIdError);
    EXPECT_EQ(report.column("SELECT ID FROM [Report - Index] ORDER BY ID"),
              (QStringList{"1", "899"}));
}

TEST(IndexRowsColumns, NamesTheColumnThatDoesNotFit)
{
    setup::IndexRow row;
    row.text = QString(50, u'x');
    EXPECT_EQ(setup::overlongIndexColumn("p", row), QString());
    row.mask = QString(51, u'm');
    EXPECT_EQ(setup::overlongIndexColumn("p", row), "Mask");
    // The mask is still too long, yet the path is reported ahead of it.
    EXPECT_EQ(setup::overlongIndexColumn(QString(256, u'p'), row), "Database");
}

} // namespace
