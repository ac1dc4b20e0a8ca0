#pragma once
// The query lines of a layout, in evaluation order, by 1-based position.
#include "model/clssquery.h"
#include "model/recordlist.h"

namespace model {

class collQuery : public RecordList<clssQuery> {
public:
    clssQuery &Add(const QString &Key, std::int16_t Code, const QString &Operator,
                   const QString &Value, const QString &Join, const QString &Text);
    clssQuery &Add(const clssQuery &values);
};

} // namespace model
