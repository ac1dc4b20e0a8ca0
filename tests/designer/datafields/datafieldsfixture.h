#pragma once
// A report database in a temporary folder holding the catalogue table
// "Report - Index", named by the report options as the report database, with
// rows added by SQL for one test.
#include "db/database.h"
#include "model/globals.h"
#include "setup/catalogtables.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace designertest {

struct IndexRow {
    QString id; // SQL literals, NULL allowed
    QString table;
    QString text;
    QString defaultLength;
    QString mask;
};

class CatalogueDatabase {
public:
    explicit CatalogueDatabase(bool withIndex = true)
    {
        path = dir.filePath(QStringLiteral("report.mdb"));
        database = db::Database::create(path);
        if (withIndex)
            setup::createReportIndexTable(*database);
        model::CurrentLayout.ReportOptions.DatabasePath[1] = path;
    }

    void add(const IndexRow &row)
    {
        database->execute(
            QStringLiteral("INSERT INTO [Report - Index] (ID, [Database], Field, [Table], Text, "
                           "[Default Length], Mask) VALUES (%1, 'report.mdb', 'F', %2, %3, %4, %5)")
                .arg(row.id, row.table, row.text, row.defaultLength, row.mask));
    }

    QTemporaryDir dir;
    QString path;
    std::shared_ptr<db::Database> database;
};

} // namespace designertest
