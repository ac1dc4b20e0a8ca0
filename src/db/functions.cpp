#include "db/functions.h"

namespace db {

void registerFunctions(sqlite3 *) {}

} // namespace db
