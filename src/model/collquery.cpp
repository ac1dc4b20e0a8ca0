/*
 * Appends query lines, given as separate values or as a whole record.
 */
#include "model/collquery.h"

namespace model {

clssQuery &collQuery::Add(const QString &Key, std::int16_t Code, const QString &Operator,
                          const QString &Value, const QString &Join, const QString &Text)
{
    // The braces fill clssQuery in member order; two exchanged strings would still compile.
    return append(clssQuery{Key, Code, Operator, Value, Join, Text});
}

clssQuery &collQuery::Add(const clssQuery &values)
{
    return append(values);
}

} // namespace model
