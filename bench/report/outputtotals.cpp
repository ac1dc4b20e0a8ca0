#include "outputtotals.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <functional>
#include <sqlite3.h>
#include <stdexcept>

namespace bench {

namespace {

// "7,290.00" as 729000; nothing for a text that is not a number.
std::optional<long long> centsOf(QString text)
{
    text.remove(u',');
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return std::llround(value * 100);
}

// The file's lines, without their line ends, one at a time.
void eachLine(const QString &path, const std::function<void(const QByteArray &)> &take)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        take(line);
    }
}

// Adds one line of a report as it reads: a detail line names a stock code
// and ends in its quantity and cost; the last number of a line that names
// none may be the grand total.
void addReportLine(StockTotals &totals, const QString &line)
{
    static const QRegularExpression stockCode(QStringLiteral("\\bF\\d\\d-\\d+\\b"));
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    if (!stockCode.match(line).hasMatch()) {
        if (const auto cents = centsOf(words.last()))
            totals.grandTotalCents = cents;
        return;
    }
    ++totals.records;
    if (words.size() < 2)
        return;
    totals.quantity += centsOf(words[words.size() - 2]).value_or(0) / 100;
    totals.costCents += centsOf(words.last()).value_or(0);
}

// A Rich Text line as the reader sees its words: control words, groups and
// tabs left out.
QString richTextWords(const QByteArray &line)
{
    static const QRegularExpression control(QStringLiteral("\\\\[a-z]+-?\\d* ?|[{}]"));
    QString text = QString::fromLatin1(line);
    text.replace(QStringLiteral("\\tab"), QStringLiteral(" "));
    return text.replace(control, QStringLiteral(" "));
}

// The fields of a comma-separated line, quotes taken off.
QStringList csvFields(const QString &line)
{
    QStringList fields{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted && c == u'"' && i + 1 < line.size() && line.at(i + 1) == u'"') {
            fields.last() += c;
            ++i;
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (c == u',' && !quoted) {
            fields << QString();
        } else {
            fields.last() += c;
        }
    }
    return fields;
}

class Query {
public:
    Query(const QString &database, const QString &sql)
    {
        if (sqlite3_open_v2(database.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) !=
                SQLITE_OK ||
            sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &m_statement, nullptr) !=
                SQLITE_OK)
            throw std::runtime_error(database.toStdString() + ": " + sqlite3_errmsg(m_db));
    }
    ~Query()
    {
        sqlite3_finalize(m_statement);
        sqlite3_close(m_db);
    }
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;

    bool next() { return sqlite3_step(m_statement) == SQLITE_ROW; }
    long long integer(int column) { return sqlite3_column_int64(m_statement, column); }
    double real(int column) { return sqlite3_column_double(m_statement, column); }
    QString text(int column)
    {
        return QString::fromUtf8(
            reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column)));
    }

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_statement = nullptr;
};

} // namespace

StockTotals stockTableTotals(const QString &database, const QString &statement)
{
    // Each cost holds whole cents, so their sum in cents is exact.
    Query q(database, QStringLiteral("SELECT count(*), sum([Quantity On Hand]), "
                                     "sum(CAST(round([Total Cost] * 100) AS INTEGER)) "
                                     "FROM [Stock Code Table]"));
    StockTotals totals;
    if (q.next()) {
        totals.records = long(q.integer(0));
        totals.quantity = q.integer(1);
        totals.costCents = q.integer(2);
    }
    Query rows(database, statement);
    double grandTotal = 0;
    while (rows.next())
        grandTotal += rows.real(4);
    totals.grandTotalCents = std::llround(grandTotal * 100);
    return totals;
}

StockTotals textOutputTotals(const QString &path)
{
    StockTotals totals;
    eachLine(path,
             [&](const QByteArray &line) { addReportLine(totals, QString::fromLatin1(line)); });
    return totals;
}

StockTotals richTextOutputTotals(const QString &path)
{
    StockTotals totals;
    eachLine(path, [&](const QByteArray &line) { addReportLine(totals, richTextWords(line)); });
    return totals;
}

StockTotals commaSeparatedTotals(const QString &path)
{
    StockTotals totals;
    eachLine(path, [&](const QByteArray &line) {
        const QStringList fields = csvFields(QString::fromLatin1(line));
        if (fields.size() != 5)
            return;
        ++totals.records;
        totals.quantity += centsOf(fields[3]).value_or(0) / 100;
        totals.costCents += centsOf(fields[4]).value_or(0);
    });
    return totals;
}

StockTotals databaseOutputTotals(const QString &path)
{
    QStringList tables;
    {
        Query names(path, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
        while (names.next())
            tables << names.text(0);
    }
    if (tables.size() != 1)
        throw std::runtime_error(path.toStdString() + " holds other than one table");
    QString table = tables.first();
    Query rows(path, u"SELECT * FROM \""_qs + table.replace(u'"', u"\"\""_qs) + u'"');
    StockTotals totals;
    while (rows.next()) {
        ++totals.records;
        totals.quantity += centsOf(rows.text(3)).value_or(0) / 100;
        totals.costCents += centsOf(rows.text(4)).value_or(0);
    }
    return totals;
}

QString totalsMismatch(const StockTotals &expected, const StockTotals &got, bool printsGrandTotal)
{
    const auto money = [](long long cents) {
        return QStringLiteral("%1.%2")
            .arg(cents / 100)
            .arg(std::llabs(cents % 100), 2, 10, QLatin1Char('0'));
    };
    QStringList wrong;
    if (got.records != expected.records)
        wrong << QStringLiteral("%1 records instead of %2").arg(got.records).arg(expected.records);
    if (got.quantity != expected.quantity)
        wrong << QStringLiteral("quantities add up to %1 instead of %2")
                     .arg(got.quantity)
                     .arg(expected.quantity);
    if (got.costCents != expected.costCents)
        wrong << QStringLiteral("costs add up to %1 instead of %2")
                     .arg(money(got.costCents), money(expected.costCents));
    if (printsGrandTotal && !got.grandTotalCents)
        wrong << QStringLiteral("no grand total");
    else if (printsGrandTotal && got.grandTotalCents != expected.grandTotalCents)
        wrong << QStringLiteral("the grand total is %1 instead of %2")
                     .arg(money(*got.grandTotalCents), money(*expected.grandTotalCents));
    return wrong.join(QStringLiteral("; "));
}

} // namespace bench
