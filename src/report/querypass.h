#pragma once
// The choices of the query passes that need no database: the condition that
// selects one group of the primary sort column, and which pass reads the
// records.
#include "report/catalogueitem.h"

#include <QString>
#include <optional>

namespace report {

// The base condition joined to "[Table].[Field] = value" for one group's
// value (trimmed; quoted with its quotes doubled unless the item is
// numeric; an empty numeric value matches Null). Nothing for a formula item,
// whose groups a comparison of the raw column cannot select, and for a
// numeric item whose value is no number.
std::optional<QString> groupCondition(const QString &base, const CatalogueItem &item,
                                      const QString &groupValue);

// The clock readings of the trial, in seconds.
struct TrialTimes {
    long groups = 0;       // number of groups of the primary sort column
    double open = 0;       // opening the first group's query
    double firstGroup = 0; // walking the first group
    double groupList = 0;  // walking the list of groups
    double whole = 0;      // walking the whole report query
};

// Whether one query per group is estimated strictly cheaper than one walk
// of the whole query; equal costs (a clock that did not move) keep one pass.
bool perGroupIsCheaper(const TrialTimes &t);

} // namespace report
