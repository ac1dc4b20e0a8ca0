#pragma once
// The database output of a report run: a new database file holding one table
// with a text column for each data field of the layout, and one row per
// record appended to it.
#include "model/collfields.h"
#include "report/host/runhost.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

namespace db {
class Database;
class Recordset;
struct TableDef;
} // namespace db

namespace report {

// One column of the output table and the layout position of its field.
struct OutputColumn {
    int fieldNo = 0; // position in the (sorted) field list, from 1
    QString name;
    int size = 0;   // characters
    int index = -1; // of the column in the open output table
};

// What CreateMDB needs to make the file.
struct DatabaseOutputRequest {
    QString fileName;
    int version = 0; // a db::dbVersion code
    QString tableName;
    QVector<OutputColumn> columns;
    QStringList ownFiles; // the report's databases and layout, never overwritten
    // Set by CreateMDB: the new database is built here, beside fileName, and
    // takes fileName's place only when the run closes it whole.
    QString workFile;
};

// The database version of an output kind 5 to 8; 0 for any other kind.
int databaseVersionForKind(int outputKind);
// The application title trimmed of blanks, then " Table".
QString outputTableName(const QString &appTitle);
// Whether the name, trimmed of blanks, ends in ".MDB" in any case.
bool hasDatabaseExtension(const QString &fileName);

// A column for each data field, in list order, named after the field's text
// trimmed of blanks. A name the database would refuse is mended: characters
// it forbids become "_", an empty name becomes "Field", a name is cut to 64
// characters, and a name met before (in any case) gets " 2", " 3" ... so
// that two fields with the same text still each get their column.
QVector<OutputColumn> outputColumns(const model::collFields &fields);
db::TableDef outputTableDef(const QString &tableName, const QVector<OutputColumn> &columns);

// Makes the new database with its one table in the request's work file and
// leaves it closed; an existing file of the chosen name is not touched yet.
// False when nothing usable was made: the chosen file is one of the
// report's own (its databases and layout), the user declined to overwrite an
// existing file, or the creation failed; every case but the declined
// overwrite is told through the host.
bool CreateMDB(RunHost &host, DatabaseOutputRequest &request);

// The open output during a run: the database and its table opened for
// appending, with the row under construction. It is built in the work file,
// which replaces the chosen file on close; once a write to it has failed,
// the close drops it and the file of the chosen name stays as it was.
class DatabaseOutput {
public:
    DatabaseOutput(QString fileName, QString workFile, QString tableName,
                   QVector<OutputColumn> columns);
    ~DatabaseOutput();
    DatabaseOutput(const DatabaseOutput &) = delete;
    DatabaseOutput &operator=(const DatabaseOutput &) = delete;

    void openDatabase(); // OutputDb
    void openTable();    // OutputTable, append only
    void AddNew();
    void Update();
    // Sets the column of the field at this position to the text, cut to the
    // column's size; nothing for a field without a column or with no row open.
    void setField(int fieldNo, const QString &text);
    void close(); // also drops a row that was opened but never stored

    std::shared_ptr<db::Database> OutputDb;
    std::unique_ptr<db::Recordset> OutputTable;

private:
    const OutputColumn *columnOf(int fieldNo) const;
    template <class F> void writing(F &&step);
    void closeDatabase();
    void replaceChosenFile();

    QString m_fileName;
    QString m_workFile;
    QString m_tableName;
    QVector<OutputColumn> m_columns;
    bool m_inTransaction = false;
    bool m_writeFailed = false;
};

} // namespace report
