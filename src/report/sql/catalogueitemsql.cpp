#include "report/sql/catalogueitemsql.h"

#include "report/sql/checkedsqlpieces.h"
#include "runtime/strings.h"

namespace report {

namespace {

QString aggregateName(std::int16_t code)
{
    switch (code) {
    case SumFunction:
        return QStringLiteral("Sum");
    case CountFunction:
        return QStringLiteral("Count");
    case AvgFunction:
        return QStringLiteral("Avg");
    case StdDevFunction:
        return QStringLiteral("StdDev");
    case StdDevPFunction:
        return QStringLiteral("StdDevP");
    default:
        return {};
    }
}

// The formula applied to the column, as it stands in the select list and in
// conditions: " Mid$([T].[F], P1, P2)", " Sum([T].[F])" ...
std::optional<QString> formulaExpression(const CatalogueItem &item)
{
    const QString column = columnName(item.Table, item.Field);
    switch (item.FunctionCode) {
    case MidFunction:
        return u" Mid$("_qs + column + u", "_qs + formulaParameter(item.Parameter1) + u", "_qs +
               formulaParameter(item.Parameter2) + u')';
    case RightFunction:
        return u" Right$("_qs + column + u", "_qs + formulaParameter(item.Parameter1) + u')';
    case LeftFunction:
        return u" Left$("_qs + column + u", "_qs + formulaParameter(item.Parameter1) + u')';
    default:
        break;
    }
    const QString aggregate = aggregateName(item.FunctionCode);
    if (aggregate.isEmpty())
        return std::nullopt;
    return u' ' + aggregate + u'(' + column + u')';
}

bool isTextFormula(std::int16_t code)
{
    return code == MidFunction || code == RightFunction || code == LeftFunction;
}

} // namespace

std::optional<QString> selectItem(const CatalogueItem &item)
{
    if (!item.FormulaFlag)
        return columnName(item.Table, item.Field);
    const auto expression = formulaExpression(item);
    if (!expression)
        return std::nullopt;
    return *expression + u"  AS "_qs + bracketName(item.AliasName) + u' ';
}

bool isAggregate(const CatalogueItem &item)
{
    return item.FormulaFlag && !aggregateName(item.FunctionCode).isEmpty();
}

std::optional<QString> groupItem(const CatalogueItem &item)
{
    if (!item.FormulaFlag)
        return columnName(item.Table, item.Field);
    if (!isTextFormula(item.FunctionCode))
        return std::nullopt;
    return formulaExpression(item)->trimmed();
}

std::optional<QString> queryCondition(const CatalogueItem &item, const QString &op,
                                      const QString &value)
{
    std::optional<QString> left;
    if (!item.FormulaFlag)
        left = columnName(item.Table, item.Field);
    else if (item.Numeric ? isAggregate(item) : isTextFormula(item.FunctionCode))
        left = formulaExpression(item);
    if (!left)
        return std::nullopt;
    const QString comparison = comparisonOperator(op);
    if (item.Numeric)
        return *left + u' ' + comparison + u' ' + numberLiteral(value);
    // A plain column compares the trimmed value; a text formula the value as typed.
    const QString text = item.FormulaFlag ? value : rt::Trim(value);
    return *left + u' ' + comparison + u' ' + textLiteral(text);
}

} // namespace report
