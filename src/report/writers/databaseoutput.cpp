#include "report/writers/databaseoutput.h"

#include "db/database.h"
#include "db/recordset.h"
#include "db/tabledef.h"
#include "report/writers/ownfiles.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/strings.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <exception>
#include <utility>

namespace report {

namespace {

constexpr int MaxColumnName = 64;

QString legalColumnName(const QString &text)
{
    QString name;
    for (const QChar c : text.trimmed()) {
        const bool forbidden = c == u'.' || c == u'!' || c == u'`' || c == u'[' || c == u']';
        if (c.unicode() < 32)
            continue;
        name += forbidden ? QChar(u'_') : c;
    }
    name = name.left(MaxColumnName).trimmed();
    return name.isEmpty() ? u"Field"_qs : name;
}

QString uniqueColumnName(const QString &name, QSet<QString> &taken)
{
    QString candidate = name;
    for (int n = 2; taken.contains(candidate.toLower()); ++n) {
        const QString suffix = u' ' + QString::number(n);
        candidate = name.left(MaxColumnName - suffix.size()).trimmed() + suffix;
    }
    taken.insert(candidate.toLower());
    return candidate;
}

// Deletes a file that CreateMDB itself made, and its journal, so that a
// failed creation leaves no half-built database behind.
void removeQuietly(const QString &fileName)
{
    QFile::remove(fileName);
    QFile::remove(fileName + u"-journal"_qs);
}

void createDatabase(RunHost &host, DatabaseOutputRequest &request, bool &askedNo)
{
    const QFileInfo chosen(request.fileName);
    if (chosen.exists()) {
        if (!host.askYesNo(u"DataBase Already Exists.  Do you want to overwrite the existing "
                           u"Database?"_qs,
                           u"Warning!!!"_qs)) {
            askedNo = true;
            return;
        }
        // A rename would replace even these; the user could not have deleted them.
        if (chosen.isDir() || !chosen.isWritable())
            rt::raise(rt::ErrPermissionDenied);
    }
    request.workFile = rt::WorkFileBeside(request.fileName);
    std::shared_ptr<db::Database> database;
    try {
        database = db::Database::create(request.workFile, request.version);
        database->appendTableDef(outputTableDef(request.tableName, request.columns));
        database->close();
    } catch (...) {
        if (database)
            database->close();
        database.reset();
        removeQuietly(request.workFile);
        throw;
    }
}

} // namespace

int databaseVersionForKind(int outputKind)
{
    switch (outputKind) {
    case 5:
        return db::dbVersion10;
    case 6:
        return db::dbVersion11;
    case 7:
        return db::dbVersion20;
    case 8:
        return db::dbVersion30;
    default:
        return 0;
    }
}

QString outputTableName(const QString &appTitle)
{
    return appTitle.trimmed() + u" Table"_qs;
}

bool hasDatabaseExtension(const QString &fileName)
{
    return fileName.trimmed().right(4).compare(u".MDB"_qs, Qt::CaseInsensitive) == 0;
}

QVector<OutputColumn> outputColumns(const model::collFields &fields)
{
    QVector<OutputColumn> columns;
    QSet<QString> taken;
    for (int i = 1; i <= fields.Count(); ++i) {
        const model::clssFields &field = fields.Item(i);
        if (!model::isDataFieldCode(field.Code))
            continue;
        const int size = field.Length > 0 ? field.Length : db::defaultFieldSize(db::dbText);
        columns.append({i, uniqueColumnName(legalColumnName(field.Text), taken), size});
    }
    return columns;
}

db::TableDef outputTableDef(const QString &tableName, const QVector<OutputColumn> &columns)
{
    db::TableDef def;
    def.name = tableName;
    for (const OutputColumn &column : columns)
        def.createField(column.name, db::dbText, column.size);
    return def;
}

bool CreateMDB(RunHost &host, DatabaseOutputRequest &request)
{
    if (isOwnFile(request.fileName, request.ownFiles)) {
        host.message(u"You cannot use the '"_qs + request.fileName +
                     u"' Database to Export the Data to."_qs);
        return false;
    }
    bool askedNo = false;
    try {
        createDatabase(host, request, askedNo);
    } catch (const rt::RuntimeError &e) {
        host.message(u"An error has occurred in Module 'CreateMDB'.  Unable to create the "
                     u"Access MDB. Error #: "_qs +
                     QString::number(e.number()));
        return false;
    }
    return !askedNo;
}

DatabaseOutput::DatabaseOutput(QString fileName, QString workFile, QString tableName,
                               QVector<OutputColumn> columns)
    : m_fileName(std::move(fileName)), m_workFile(std::move(workFile)),
      m_tableName(std::move(tableName)), m_columns(std::move(columns))
{
}

// A step that writes to the new database and fails leaves it incomplete.
template <class F> void DatabaseOutput::writing(F &&step)
{
    try {
        step();
    } catch (...) {
        m_writeFailed = true;
        throw;
    }
}

DatabaseOutput::~DatabaseOutput()
{
    try {
        close();
    } catch (...) {
        // A destructor must not throw; the run has already ended by now.
    }
}

void DatabaseOutput::openDatabase()
{
    writing([&] { OutputDb = db::Database::open(m_workFile); });
}

void DatabaseOutput::openTable()
{
    if (!OutputDb)
        rt::raise(rt::ErrObjectNotSet);
    writing([&] {
        OutputTable = OutputDb->openRecordset(u"SELECT * FROM ["_qs + m_tableName + u']',
                                              db::dbOpenDynaset, db::dbAppendOnly);
        for (OutputColumn &column : m_columns)
            column.index = OutputTable->fieldIndex(column.name);
        // The rows reach the file in one write when the run ends; every row
        // stored by then is kept, whether the run finished, was cancelled or
        // failed for a reason other than a write to this database.
        OutputDb->BeginTrans();
        m_inTransaction = true;
    });
}

void DatabaseOutput::AddNew()
{
    if (!OutputTable)
        rt::raise(rt::ErrObjectNotSet);
    writing([&] { OutputTable->AddNew(); });
}

void DatabaseOutput::Update()
{
    if (!OutputTable)
        rt::raise(rt::ErrObjectNotSet);
    writing([&] { OutputTable->Update(); });
}

const OutputColumn *DatabaseOutput::columnOf(int fieldNo) const
{
    for (const OutputColumn &column : m_columns)
        if (column.fieldNo == fieldNo)
            return &column;
    return nullptr;
}

// Values are cut to the column's size, as the text file cuts them to the
// field's length: a longer value would make the database refuse the whole
// row and end the run.
void DatabaseOutput::setField(int fieldNo, const QString &text)
{
    const OutputColumn *column = columnOf(fieldNo);
    if (!column || !OutputTable || OutputTable->editMode() != 2)
        return;
    const rt::Value value(text.left(column->size));
    if (column->index >= 0)
        OutputTable->setField(column->index, value);
    else
        OutputTable->setField(column->name, value); // raises for the missing column
}

void DatabaseOutput::close()
{
    std::exception_ptr failure;
    try {
        writing([&] { closeDatabase(); });
    } catch (...) {
        failure = std::current_exception();
    }
    replaceChosenFile();
    if (failure)
        std::rethrow_exception(failure);
}

void DatabaseOutput::closeDatabase()
{
    if (OutputTable) {
        auto table = std::move(OutputTable);
        if (table->editMode() != 0)
            table->CancelUpdate();
        table->Close();
    }
    if (OutputDb) {
        auto database = std::move(OutputDb);
        // After a failed write the rows are not wanted: closing drops them.
        if (std::exchange(m_inTransaction, false) && !m_writeFailed)
            database->CommitTrans();
        database->close();
    }
}

// The new database takes the chosen file's place only when every write to
// it went through; a rename replaces the old file in one step.
void DatabaseOutput::replaceChosenFile()
{
    if (m_workFile.isEmpty())
        return;
    const QString work = std::exchange(m_workFile, QString());
    if (m_writeFailed) {
        QFile::remove(work);
        return;
    }
    if (!rt::ReplaceFile(work, m_fileName)) {
        QFile::remove(work);
        rt::raise(rt::ErrPathFileAccess);
    }
}

} // namespace report
