#pragma once
// The editing rules of the record query builder, apart from its widgets:
// the list's display lines, the checks before a line is stored, adding,
// replacing and moving lines, and how a stored line fills the entry boxes.
#include "model/collquery.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

namespace settings {

inline constexpr char QueryNoFieldMessage[] =
    "You cannot save a query line without selecting the 'Field' for the Query.";
inline constexpr char QueryFieldNotPickedMessage[] =
    "You cannot save a query line for a field that was not picked from the list.  Pick the "
    "'Field' for the Query from the list of fields.";
inline constexpr char QueryNoOperationMessage[] =
    "You cannot save a query line without an operation";
inline constexpr char QueryNoJoinMessage[] =
    "You cannot save a query line without entering a 'Join'.";
inline constexpr char QueryEditNothingMessage[] =
    "You Must Select the Query From the list that you want to edit.";
inline constexpr char QueryDeleteNothingMessage[] =
    "You Must Select the Query from the List that you want to delete.";

// The operators and joiners in the order their lists show them.
const QStringList &queryOperators();
const QStringList &queryJoins();

// The width the value box starts with and returns to on "<<Edit".
inline constexpr int QueryValueLength = 35;

// First line: Text Operator 'Value'; later lines start with the joiner.
// The quotes are for the eye only: nothing in the value is escaped.
QString queryDisplayLine(const model::clssQuery &line, bool first, bool trimmed = false);
QStringList queryDisplayLines(const model::collQuery &query, bool trimmed = false);

// What the entry controls hold when "Add>>" is pressed.
struct QueryEntry {
    std::int16_t code = 0; // the field picked or edited last
    QString field;
    QString operation; // empty while no operator is chosen
    QString value;
    QString join; // empty while no joiner is chosen
};

// The first missing part's message, a field never picked from the tree
// among them; none when the line may be stored. The value is never required.
std::optional<QString> queryEntryRefusal(const QueryEntry &entry);

// The display line "Add>>" shows: only the operator is trimmed.
QString entryDisplayLine(const QueryEntry &entry, bool first);

// Appends a line keyed by its new position (" 1", " 2", ...).
model::clssQuery &appendQueryLine(model::collQuery &query, const QueryEntry &entry);
// Replaces every member but the Key of the line at a 1-based position.
void replaceQueryLine(model::collQuery &query, std::int32_t position, const QueryEntry &entry);

enum class QueryMove { Up, Down };
// A new collection holding copies of every line with the one at position
// moved one place; none when it cannot move (first up, last down, no line).
std::shared_ptr<model::collQuery> movedQuery(const model::collQuery &query, std::int32_t position,
                                             QueryMove move);

// How "<<Edit" shows a stored line: list indexes of the operator ("LIKE"
// for any text it does not know) and of the joiner ("OR" unless exactly
// "AND"), and the whole value, however long.
struct QueryEntryView {
    int operationIndex = 0;
    int joinIndex = 0;
    QString field;
    QString value;
};
QueryEntryView entryViewOf(const model::clssQuery &line);

// Whether a value can stand unquoted in a numeric condition: an optional
// sign, digits with at most one decimal point, an optional exponent.
bool isPlainNumber(const QString &value);

inline constexpr char QueryNumberMessage[] =
    "This field holds numbers: the value must be a number, such as 12 or -3.5.";

} // namespace settings
