#pragma once
// One record-selection line of a report's query: a catalogue field compared
// with a value, joined to the lines before it by "AND" or "OR".
#include <QString>
#include <cstdint>

namespace model {

struct clssQuery {
    QString Key;
    std::int16_t Code = 0; // catalogue ID of the tested field
    QString Operator;      // "=", ">=", "<=", "<>", "<", ">" or "LIKE"
    QString Value;         // as typed, without quotes
    QString Join;          // "AND" or "OR"
    QString Text;          // the field's description, for display

    friend bool operator==(const clssQuery &, const clssQuery &) = default;
};

} // namespace model
