#include "settings/querylines.h"

#include "model/layouttext.h"
#include "runtime/strings.h"

#include <QRegularExpression>
#include <cmath>

namespace settings {

// The order is part of the contract: entryViewOf returns indexes into this list and takes its last
// entry, "LIKE", for an unknown operator.
const QStringList &queryOperators()
{
    static const QStringList operators = {
        QStringLiteral("="), QStringLiteral(">="), QStringLiteral("<="),  QStringLiteral("<>"),
        QStringLiteral("<"), QStringLiteral(">"),  QStringLiteral("LIKE")};
    return operators;
}

const QStringList &queryJoins()
{
    static const QStringList joins = {QStringLiteral("AND"), QStringLiteral("OR")};
    return joins;
}

namespace {

// Join AND, text City, operator = and value Rome give AND City = 'Rome', or City = 'Rome' on the
// first line.
QString displayOf(QString join, QString text, QString op, QString value, bool first)
{
    QString shown = text + u' ' + op + QStringLiteral(" '") + value + u'\'';
    return first ? shown : join + u' ' + shown;
}

} // namespace

QString queryDisplayLine(const model::clssQuery &line, bool first, bool trimmed)
{
    if (!trimmed)
        return displayOf(line.Join, line.Text, line.Operator, line.Value, first);
    return displayOf(rt::Trim(line.Join), rt::Trim(line.Text), rt::Trim(line.Operator),
                     rt::Trim(line.Value), first);
}

QStringList queryDisplayLines(const model::collQuery &query, bool trimmed)
{
    QStringList lines;
    for (const model::clssQuery &line : query)
        lines << queryDisplayLine(line, lines.isEmpty(), trimmed);
    return lines;
}

std::optional<QString> queryEntryRefusal(const QueryEntry &entry)
{
    if (rt::Trim(entry.field).isEmpty())
        return QString::fromLatin1(QueryNoFieldMessage);
    // No catalogue field has a code below 1: a run could not use the line.
    if (entry.code < 1)
        return QString::fromLatin1(QueryFieldNotPickedMessage);
    if (rt::Trim(entry.operation).isEmpty())
        return QString::fromLatin1(QueryNoOperationMessage);
    if (rt::Trim(entry.join).isEmpty())
        return QString::fromLatin1(QueryNoJoinMessage);
    return std::nullopt;
}

QString entryDisplayLine(const QueryEntry &entry, bool first)
{
    return displayOf(entry.join, entry.field, rt::Trim(entry.operation), entry.value, first);
}

model::clssQuery &appendQueryLine(model::collQuery &query, const QueryEntry &entry)
{
    // The count is taken before the line is added, so with two lines present the new key is " 3".
    const QString key = model::spacedNumber(double(query.Count() + 1));
    return query.Add(key, entry.code, entry.operation, entry.value, entry.join, entry.field);
}

void replaceQueryLine(model::collQuery &query, std::int32_t position, const QueryEntry &entry)
{
    model::clssQuery &line = query.Item(position);
    line.Code = entry.code;
    line.Operator = entry.operation;
    line.Value = entry.value;
    line.Join = entry.join;
    line.Text = entry.field;
}

std::shared_ptr<model::collQuery> movedQuery(const model::collQuery &query, std::int32_t position,
                                             QueryMove move)
{
    const std::int32_t count = query.Count();
    if (position < 1 || position > count)
        return nullptr;
    const std::int32_t other = move == QueryMove::Up ? position - 1 : position + 1;
    if (other < 1 || other > count)
        return nullptr;
    auto moved = std::make_shared<model::collQuery>();
    for (std::int32_t i = 1; i <= count; ++i) {
        const std::int32_t from = i == position ? other : (i == other ? position : i);
        moved->Add(query.Item(from));
    }
    return moved;
}

QueryEntryView entryViewOf(const model::clssQuery &line)
{
    QueryEntryView view;
    const qsizetype known = queryOperators().indexOf(rt::Trim(line.Operator));
    view.operationIndex = known < 0 ? int(queryOperators().size()) - 1 : int(known);
    view.joinIndex = line.Join == QLatin1String("AND") ? 0 : 1;
    view.field = line.Text;
    view.value = line.Value;
    return view;
}

bool isPlainNumber(const QString &value)
{
    // \A and \z, as $ would match before a final line feed; and finite, as
    // SQLite reads 1e999 as infinity.
    static const QRegularExpression number(
        QStringLiteral("\\A[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?\\z"));
    // Blanks around the number are ignored for the test only; the caller's value keeps them. "12",
    // "-3.5", ".5", "5." and "1e3" pass, while an empty text, "1,000" and "inf" fail the pattern.
    const QString trimmed = rt::Trim(value);
    return number.match(trimmed).hasMatch() && std::isfinite(trimmed.toDouble());
}

} // namespace settings
