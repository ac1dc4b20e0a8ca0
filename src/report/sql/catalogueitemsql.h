#pragma once
// The text one catalogue item contributes to each clause of a report statement.
#include "report/sql/catalogueitem.h"

#include <QString>
#include <optional>

namespace report {

// The select-list item of a field; nothing for a formula of an unknown code.
std::optional<QString> selectItem(const CatalogueItem &item);
// Whether the item is an aggregate (Sum, Count, Avg, StdDev, StdDevP).
bool isAggregate(const CatalogueItem &item);
// What a grouped statement groups by for a non-aggregate item: its select
// item without the alias.
std::optional<QString> groupItem(const CatalogueItem &item);
// The condition of a query line over the item; nothing when the item's kind
// takes no condition. Refuses an unknown operator or a numeric value that is
// not a number.
std::optional<QString> queryCondition(const CatalogueItem &item, const QString &op,
                                      const QString &value);

} // namespace report
