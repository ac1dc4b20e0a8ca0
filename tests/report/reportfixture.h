/*
 * Gives each test its own database file in a temporary directory, with empty catalogue tables to
 * fill. SetUp must run before the helpers, since db is null until then, so a derived fixture calls
 * it first. The row helpers build SQL text and send it through run, which turns a runtime error
 * into a test failure; errorNumberOf serves tests that expect the error.
 */
#pragma once
// A report database made inside the test: the catalogue tables and whatever
// user tables a test writes, every row inserted by SQL.
#include "db/database.h"
#include "model/globals.h"
#include "runtime/error.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace reporttest {

// One "Report - Index" row; the defaults are those of a plain item as the
// wizard writes it.
struct IndexRow {
    int id = 0;
    QString table;
    QString field;
    bool numeric = false;
    bool textDate = false;
    bool formula = false;
    int function = 0;
    // One space, not an empty string, is what the row stores when a test sets nothing.
    QString parameter1 = QStringLiteral(" ");
    QString parameter2 = QStringLiteral(" ");
    QString alias = QStringLiteral(" ");
};

// Makes an SQL text literal: O'Brien becomes 'O''Brien', so a quote in the value cannot end the
// literal early.
inline QString quoted(const QString &text)
{
    QString doubled = text;
    doubled.replace(u'\'', QStringLiteral("''"));
    return u'\'' + doubled + u'\'';
}

class ReportFixture : public ::testing::Test {
protected:
    // Declared before db, so it is destroyed after it: the fixture lets go of the database before
    // the directory is removed.
    QTemporaryDir dir;
    std::shared_ptr<db::Database> db;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The grid the designer sets when it loads: 12 columns and 6 lines
        // to the inch.
        model::GridScaleX = model::GridScaleY = 1;
        // An inch is 1440 twips: 1440 / 12 = 120 and 1440 / 6 = 240. These are globals, so they
        // are set again for each test.
        model::TwipsPerColumn = 120;
        model::TwipsPerRow = 240;
        db = db::Database::create(dir.filePath(QStringLiteral("report.mdb")));
        run(QStringLiteral(
            "CREATE TABLE [Report - Index] (ID SMALLINT, [Database] TEXT(255), Field TEXT(50), "
            "[Table] TEXT(50), [Text] TEXT(50), [Default Length] SMALLINT, Mask TEXT(50), "
            "[Numeric] YESNO, [Is Text Date] YESNO, [Formula Flag] YESNO, [Alias Name] TEXT(50), "
            "[Function Code] SMALLINT, [Parameter 1] TEXT(50), [Parameter 2] TEXT(50), "
            "[Parameter 3] TEXT(50))"));
        run(QStringLiteral("CREATE TABLE [Report - Relation] (Database1 TEXT(120), "
                           "Database2 TEXT(120), Table1 TEXT(50), Table2 TEXT(50), "
                           "Field1 TEXT(50), Field2 TEXT(50))"));
    }

    void run(const QString &sql)
    {
        try {
            db->execute(sql);
        } catch (const rt::RuntimeError &e) {
            // FAIL returns from run only, so the caller goes on, and runAll still tries the
            // statements that follow.
            FAIL() << e.text().toStdString() << " in " << sql.toStdString();
        }
    }

    void runAll(const QStringList &statements)
    {
        for (const QString &sql : statements)
            run(sql);
    }

    void addItem(const IndexRow &row)
    {
        // Each arg call fills the lowest markers left, so the calls must keep the column order.
        // The field name is stored twice, as Field and as Text.
        run(QStringLiteral("INSERT INTO [Report - Index] (ID, Field, [Table], [Text], [Numeric], "
                           "[Is Text Date], [Formula Flag], [Function Code], [Parameter 1], "
                           "[Parameter 2], [Alias Name]) VALUES (%1, %2, %3, %4, %5, %6, %7, "
                           "%8, %9, %10, %11)")
                .arg(row.id)
                .arg(quoted(row.field), quoted(row.table), quoted(row.field))
                .arg(row.numeric ? 1 : 0)
                .arg(row.textDate ? 1 : 0)
                .arg(row.formula ? 1 : 0)
                .arg(row.function)
                .arg(quoted(row.parameter1), quoted(row.parameter2), quoted(row.alias)));
    }

    void addRelation(const QString &table1, const QString &field1, const QString &table2,
                     const QString &field2)
    {
        run(QStringLiteral("INSERT INTO [Report - Relation] (Table1, Field1, Table2, Field2) "
                           "VALUES (%1, %2, %3, %4)")
                .arg(quoted(table1), quoted(field1), quoted(table2), quoted(field2)));
    }
};

// The error number a call raises, 0 when it raises none.
template <typename F> int errorNumberOf(F &&f)
{
    // Only a RuntimeError becomes a number; another exception type passes through to the test.
    try {
        f();
    } catch (const rt::RuntimeError &e) {
        return e.number();
    }
    return 0;
}

} // namespace reporttest
