/*
 * Turns typed answers into 16-bit numbers and supplies the default masks and wording of the mask
 * questions.
 */
#include "setup/wizardanswers.h"

#include "db/fieldtypes.h"
#include "runtime/numbers.h"
#include "runtime/value.h"

namespace setup {

std::int16_t leadingNumber(const QString &answer)
{
    // Rounding comes before the range check: "2.5" gives 2, "3.5" gives 4, and "40000" raises the
    // error.
    return rt::toInteger16(rt::roundHalfEven(rt::Val(answer)));
}

QString numberMaskDefault(int type)
{
    return type == db::dbSingle || type == db::dbDouble ? QStringLiteral("###,###,##0.00")
                                                        : QStringLiteral("###,###,##0");
}

QString maskExplanation(const QString &description)
{
    return QStringLiteral("What mask do you want to use when printing the data on the report for "
                          "the '") +
           description + QStringLiteral("'?");
}

} // namespace setup
