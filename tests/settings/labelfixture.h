/*
 * Creates a throwaway database and opens it afresh in each add() and rows() call, closing it
 * before returning, so a test shares only the path with the code it checks. Both methods go
 * through numberColumn(), which keeps the written and the returned texts in one column order.
 * Numbers come back in the runtime's own spelling: "0.5" goes in and ".5" comes out.
 */
#pragma once
// A report database in a temporary folder holding the "Report - Labels"
// table, with rows written and read back as "name|across|down|height|width|
// top|left|hgap|vgap|paper" texts so whole tables compare in one check.
#include "db/database.h"
#include "db/recordset.h"
#include "runtime/numbers.h"

#include <QString>
#include <QTemporaryDir>
#include <ostream>
#include <string>
#include <vector>

// Readable QStrings in failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace labeltest {

using Rows = std::vector<std::string>;

// The database lies inside dir, so path is good only while this object lives.
class LabelDatabase {
public:
    // Passing false leaves a valid database without the label table, for tests of databases that
    // have to be turned down.
    explicit LabelDatabase(bool withTable = true)
    {
        path = dir.filePath(QStringLiteral("labels.mdb"));
        db::DatabasePtr database = db::Database::create(path);
        if (withTable) {
            db::TableDef table;
            table.name = QStringLiteral("Report - Labels");
            table.createField(QStringLiteral("Label Description"), db::dbText, 50);
            // This order differs from numberColumn(), which does not matter because fields are
            // reached by name.
            for (const char *column : {"Left Margin", "Top Margin", "Height", "Width", "Across",
                                       "Down", "Horizontal Gap", "Vertical Gap"})
                table.createField(QString::fromLatin1(column), db::dbSingle);
            table.createField(QStringLiteral("Paper Size"), db::dbInteger);
            database->appendTableDef(table);
        }
        database->close();
    }

    // Adds a row from its text form.
    void add(const QString &row)
    {
        // The text needs all ten parts, since they are indexed without a check: the name at 0, the
        // eight numbers at 1 to 8 and the paper code at 9.
        const QStringList parts = row.split(QLatin1Char('|'));
        db::DatabasePtr database = db::Database::open(path);
        auto set = database->openRecordset(QStringLiteral("SELECT * FROM [Report - Labels]"));
        set->AddNew();
        set->setField(QStringLiteral("Label Description"), parts[0]);
        for (int i = 0; i < 8; ++i)
            set->setField(numberColumn(i), rt::Value::single(parts[i + 1].toFloat()));
        set->setField(QStringLiteral("Paper Size"),
                      rt::Value::integer(static_cast<std::int16_t>(parts[9].toInt())));
        set->Update();
        set->Close();
        database->close();
    }

    // Every row in the order it was written.
    Rows rows() const
    {
        Rows result;
        db::DatabasePtr database = db::Database::open(path);
        auto set = database->openRecordset(QStringLiteral("SELECT * FROM [Report - Labels]"),
                                           db::dbOpenSnapshot);
        for (; !set->isEOF(); set->MoveNext()) {
            QStringList parts{set->field(QStringLiteral("Label Description")).toString()};
            for (int i = 0; i < 8; ++i)
                parts << set->field(numberColumn(i)).toString();
            parts << set->field(QStringLiteral("Paper Size")).toString();
            result.push_back(parts.join(QLatin1Char('|')).toStdString());
        }
        set->Close();
        database->close();
        return result;
    }

    static QString numberColumn(int i)
    {
        // The order follows the row text after the name, and i must be 0 to 7. Changing it shifts
        // the meaning of every row text in the tests.
        static const char *columns[] = {"Across",         "Down",        "Height",
                                        "Width",          "Top Margin",  "Left Margin",
                                        "Horizontal Gap", "Vertical Gap"};
        return QString::fromLatin1(columns[i]);
    }

    // Removes the folder and the database in it on destruction.
    QTemporaryDir dir;
    QString path;
};

} // namespace labeltest
