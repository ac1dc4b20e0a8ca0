#include "report/querypass.h"

#include "runtime/numbers.h"
#include "runtime/strings.h"

namespace report {

namespace {

QString join(const QString &base, const QString &comparison)
{
    return base.isEmpty() ? comparison : base + u" AND "_qs + comparison;
}

} // namespace

std::optional<QString> groupCondition(const QString &base, const CatalogueItem &item,
                                      const QString &groupValue)
{
    if (item.FormulaFlag)
        return std::nullopt;
    const QString column = u'[' + item.Table + u"].["_qs + item.Field + u']';
    QString value = rt::Trim(groupValue);
    if (item.Numeric) {
        // A numeric group value goes into the statement unquoted, so only a
        // number written in its plain form may stand there.
        if (value.isEmpty())
            return join(base, column + u" IS NULL"_qs);
        const auto number = rt::numberFromText(value);
        if (!number)
            return std::nullopt;
        value = rt::numberText(*number);
    } else {
        value.replace(u'\'', QStringLiteral("''"));
        value = u'\'' + value + u'\'';
    }
    return join(base, column + u" = "_qs + value);
}

bool perGroupIsCheaper(const TrialTimes &t)
{
    const double estimate = t.groups * t.open + t.groups * t.firstGroup + t.groupList;
    return estimate < t.whole;
}

} // namespace report
