#include "stockdatabase.h"

#include "db/database.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <stdexcept>

namespace bench {

namespace {

// The script's statements, one per entry, without its comment lines.
QStringList scriptStatements(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + path.toStdString());
    QStringList statements;
    QString current;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u"--"))
            continue;
        current += (current.isEmpty() ? QString() : QStringLiteral(" ")) + line;
        if (line.endsWith(u';')) {
            current.chop(1);
            statements << current;
            current.clear();
        }
    }
    return statements;
}

// The script names the catalogue tables and their columns in double quotes,
// which the program's dialect reads as texts; its own brackets say the same.
QString bracketedNames(QString statement)
{
    static const QRegularExpression quotedName(QStringLiteral("\"([^\"]*)\""));
    return statement.replace(quotedName, QStringLiteral("[\\1]"));
}

} // namespace

void makeStockDatabase(const QString &path, long records, const QString &sampleScript)
{
    QStringList wanted;
    int tables = 0;
    for (const QString &s : scriptStatements(sampleScript)) {
        if (s.startsWith(u"CREATE TABLE [Stock Code Table]")) {
            wanted.prepend(s);
            ++tables;
        } else if (s.startsWith(u"CREATE TABLE \"Report - Index\"") ||
                   s.startsWith(u"CREATE TABLE \"Report - Relation\"")) {
            wanted << bracketedNames(s);
            ++tables;
        } else if (s.startsWith(u"INSERT INTO [Report - Index]") ||
                   s.startsWith(u"INSERT INTO [Report - Relation]")) {
            wanted << s;
        }
    }
    if (tables != 3 || wanted.size() < 6)
        throw std::runtime_error("the sample script no longer holds the stock table and the "
                                 "catalogue it describes: " +
                                 sampleScript.toStdString());

    auto database = db::Database::create(path, db::dbVersion30);
    for (const QString &s : wanted)
        database->execute(s);

    // Consecutive records belong to different accounts and families, so the
    // report's sort has real work to do; the description holds a comma, so
    // the merge and CSV outputs quote it.
    const QString n = QString::number(records);
    const QString accounts = QString::number(AccountCount);
    const QString families = QString::number(FamilyCount);
    database->execute(
        u"INSERT INTO [Stock Code Table] ([Stock Code], [Stock Code Description], "
        u"[Quantity On Hand], [Total Cost], [Account #]) "
        u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
        u"SELECT i + 1 FROM n WHERE i < "_qs +
        n + u"), k(i, a, f) AS (SELECT i, i % "_qs + accounts + u", (i / "_qs + accounts +
        u") % "_qs + families +
        u" FROM n) SELECT printf('F%02d-%07d', f, i), printf('Stock item %07d, family %02d', i, "
        u"f), (i * 7919) % 5000, ((i * 104729) % 1000000) / 100.0, "
        u"printf('%04d-%02d', 1100 + (a / 5) * 100, (a % 5 + 1) * 10) FROM k"_qs);
    database->close();
}

} // namespace bench
