#pragma once
// A report database in a temporary folder with a small "Report - Index",
// named by the report options as the report database; rows go in as SQL
// values "ID, Table, Text, Default Length, Numeric".
#include "db/database.h"
#include "db/tabledef.h"
#include "model/globals.h"

#include <QString>
#include <QTemporaryDir>

namespace querytest {

class CatalogueDatabase {
public:
    explicit CatalogueDatabase(bool withIndex = true)
    {
        path = dir.filePath(QStringLiteral("report.mdb"));
        database = db::Database::create(path);
        if (withIndex) {
            db::TableDef table;
            table.name = QStringLiteral("Report - Index");
            table.createField(QStringLiteral("ID"), db::dbInteger);
            table.createField(QStringLiteral("Table"), db::dbText, 50);
            table.createField(QStringLiteral("Field"), db::dbText, 50);
            table.createField(QStringLiteral("Text"), db::dbText, 50);
            table.createField(QStringLiteral("Default Length"), db::dbInteger);
            table.createField(QStringLiteral("Numeric"), db::dbBoolean);
            database->appendTableDef(table);
        }
        saved = model::CurrentLayout.ReportOptions.DatabasePath[1];
        model::CurrentLayout.ReportOptions.DatabasePath[1] = path;
    }
    ~CatalogueDatabase() { model::CurrentLayout.ReportOptions.DatabasePath[1] = saved; }

    void add(const QString &values)
    {
        database->execute(QStringLiteral("INSERT INTO [Report - Index] (ID, [Table], Text, "
                                         "[Default Length], Numeric) VALUES (%1)")
                              .arg(values));
    }

    QTemporaryDir dir;
    QString path;
    QString saved;
    db::DatabasePtr database;
};

} // namespace querytest
