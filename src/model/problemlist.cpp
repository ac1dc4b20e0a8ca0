#include "model/problemlist.h"

namespace model {

QString listedProblems(const QStringList &problems)
{
    QString listed = problems.mid(0, ListedProblems).join(u'\n');
    const qsizetype more = problems.size() - ListedProblems;
    if (more == 1)
        listed += QStringLiteral("\n(and 1 more damaged line)");
    else if (more > 1)
        listed += QStringLiteral("\n(and %1 more damaged lines)").arg(more);
    return listed;
}

} // namespace model
