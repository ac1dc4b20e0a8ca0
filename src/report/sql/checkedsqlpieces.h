#pragma once
// The pieces of a report statement that come from outside the program: names
// and parameters from the catalogue, operators and values typed into query
// lines. Each is checked before it is spliced, so that nothing it holds can
// change what the statement does; a piece that cannot be written safely
// raises error 3075 with a text naming it.
#include <QString>

namespace report {

// "[" name "]": a name holding "]" would end the bracket early and is refused,
// since the dialect has no escape for it.
QString bracketName(const QString &name);
// "[" table "].[" field "]".
QString columnName(const QString &table, const QString &field);
// A formula parameter as stored (with its leading blank): it must be a whole
// number once trimmed.
QString formulaParameter(const QString &stored);
// One of "=", ">=", "<=", "<>", "<", ">", "LIKE" (trimmed); anything else is refused.
QString comparisonOperator(const QString &op);
// A numeric value, trimmed: only a plain decimal number (sign, digits, one
// point, exponent) is written; "1 OR 1=1" is refused, never spliced.
QString numberLiteral(const QString &value);
// Between apostrophes, each apostrophe inside doubled.
QString textLiteral(const QString &value);

} // namespace report
