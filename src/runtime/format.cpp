#include "runtime/format.h"

#include "runtime/numbers.h"

namespace rt {

QString Format(const Value &value, const QString &mask)
{
    Q_UNUSED(mask);
    if (value.isNull())
        return QString();
    return value.isDate() ? numberText(value.rawNumber()) : value.toString();
}

} // namespace rt
