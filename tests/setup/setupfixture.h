#pragma once
// A report database in a temporary folder with user tables made for one test,
// named by the report options as the check and the wizard expect, and the
// catalogue rows read back as one line of text each.
#include "db/database.h"
#include "db/recordset.h"
#include "model/globals.h"
#include "setup/catalogtables.h"
#include "setup/cataloguecheck.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <ostream>
#include <vector>

// Readable texts in failure messages.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace setuptest {

struct Column {
    QString name;
    int type;
    int size = 0;
};

struct Table {
    QString name;
    std::vector<Column> columns;
};

class ReportDatabase {
public:
    explicit ReportDatabase(const std::vector<Table> &tables = {})
    {
        path = dir.filePath(QStringLiteral("report.mdb"));
        database = db::Database::create(path);
        for (const Table &t : tables)
            addTable(t);
        model::CurrentLayout.ReportOptions.DatabasePath[1] = path;
    }

    void addTable(const Table &t)
    {
        db::TableDef def;
        def.name = t.name;
        for (const Column &c : t.columns)
            def.createField(c.name, c.type, c.size);
        database->appendTableDef(def);
    }

    db::TableDef table(const QString &name) const { return database->tableDef(name); }

    // Each row as its columns joined by "|", the database path column left out
    // (checked on its own), ordered by ID.
    QStringList indexRows() const
    {
        return rows(QStringLiteral("SELECT * FROM [Report - Index] ORDER BY ID"), 1);
    }
    QStringList relationRows() const
    {
        return rows(QStringLiteral("SELECT * FROM [Report - Relation]"), -1);
    }
    QStringList column(const QString &sql) const { return rows(sql, -1); }

    QTemporaryDir dir;
    QString path;
    std::shared_ptr<db::Database> database;

private:
    QStringList rows(const QString &sql, int skip) const
    {
        std::unique_ptr<db::Recordset> rs = database->openRecordset(sql, db::dbOpenSnapshot);
        QStringList out;
        for (; !rs->isEOF(); rs->MoveNext()) {
            QStringList values;
            for (int i = 0; i < rs->fieldCount(); ++i) {
                if (i == skip)
                    continue;
                const rt::Value v = rs->field(i);
                values.append(v.isNull() ? QStringLiteral("<Null>") : v.toString());
            }
            out.append(values.join(u'|'));
        }
        return out;
    }
};

// The catalogue check over a scripted wizard; the label styles dialog is only counted.
inline void runCatalogueCheck(std::shared_ptr<db::Database> &reportDb, setup::WizardDialog &wizard,
                              int &labelStyles)
{
    setup::CatalogueCheckContext context;
    context.reportDb = &reportDb;
    context.wizard = &wizard;
    context.showLabelStyles = [&labelStyles] { ++labelStyles; };
    setup::CheckDatabaseforReportData(context);
}

// A catalogue row as indexRows() shows it, every column but the path.
struct IndexLine {
    int id;
    QString field, table, text;
    int length;
    QString mask;
    bool numeric, textDate, formula;
    QString alias;
    int code;
    QString p1, p2, p3;

    QString joined() const
    {
        auto truth = [](bool b) { return QString::fromLatin1(b ? "True" : "False"); };
        return QStringList{QString::number(id),
                           field,
                           table,
                           text,
                           QString::number(length),
                           mask,
                           truth(numeric),
                           truth(textDate),
                           truth(formula),
                           alias,
                           QString::number(code),
                           p1,
                           p2,
                           p3}
            .join(u'|');
    }
};

// A plain row: no formula, one blank in the alias and the parameters.
inline QString plainRow(int id, const QString &field, const QString &table, const QString &text,
                        int length, const QString &mask, bool numeric, bool textDate = false)
{
    return IndexLine{id,       field, table, text, length, mask, numeric,
                     textDate, false, " ",   0,    " ",    " ",  " "}
        .joined();
}

// A formula row: an unused parameter is two blanks.
inline QString formulaRow(int id, const QString &field, const QString &table, const QString &text,
                          int length, const QString &mask, bool numeric, const QString &alias,
                          int code, const QString &p1 = "  ", const QString &p2 = "  ")
{
    return IndexLine{id,    field, table, text, length, mask, numeric,
                     false, true,  alias, code, p1,     p2,   "  "}
        .joined();
}

} // namespace setuptest
