#include "report/sql/checkedsqlpieces.h"

#include "runtime/error.h"
#include "runtime/strings.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace report {

namespace {

[[noreturn]] void refuse(const QString &text)
{
    rt::raise(rt::ErrSyntaxInQuery, text);
}

// The patterns below are anchored with \A and \z: $ would let a final line
// feed through into the statement.
bool matchesWhole(const QString &text, const QRegularExpression &pattern)
{
    return pattern.match(text).hasMatch();
}

// SQLite reads a number too large for a double as infinity, no value the
// field holds or the runtime could print; one too small is 0, a number still.
bool isFiniteNumber(const QString &text)
{
    return std::isfinite(text.toDouble());
}

} // namespace

QString bracketName(const QString &name)
{
    if (name.contains(u']'))
        refuse(QStringLiteral("The name \"%1\" in the catalogue cannot be used in a report, "
                              "because it holds the character \"]\".")
                   .arg(name));
    return u'[' + name + u']';
}

QString columnName(const QString &table, const QString &field)
{
    return bracketName(table) + u'.' + bracketName(field);
}

QString formulaParameter(const QString &stored)
{
    static const QRegularExpression wholeNumber(QStringLiteral("\\A[+-]?[0-9]+\\z"));
    if (!matchesWhole(rt::Trim(stored), wholeNumber))
        refuse(QStringLiteral("The formula parameter \"%1\" in the catalogue is not a whole "
                              "number.")
                   .arg(rt::Trim(stored)));
    return stored;
}

QString comparisonOperator(const QString &op)
{
    static const QStringList known = {u"="_qs, u">="_qs, u"<="_qs,  u"<>"_qs,
                                      u"<"_qs, u">"_qs,  u"LIKE"_qs};
    const QString trimmed = rt::Trim(op);
    if (!known.contains(trimmed))
        refuse(QStringLiteral("The comparison \"%1\" of a query line is not known.").arg(trimmed));
    return trimmed;
}

QString numberLiteral(const QString &value)
{
    static const QRegularExpression plainNumber(
        QStringLiteral("\\A[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?\\z"));
    const QString trimmed = rt::Trim(value);
    if (!matchesWhole(trimmed, plainNumber) || !isFiniteNumber(trimmed))
        refuse(QStringLiteral("The value \"%1\" of a query line is not a number, but its field "
                              "is numeric.")
                   .arg(trimmed));
    return trimmed;
}

QString textLiteral(const QString &value)
{
    QString doubled = value;
    doubled.replace(u'\'', u"''"_qs);
    return u'\'' + doubled + u'\'';
}

} // namespace report
