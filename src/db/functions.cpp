/*
 * Hands one connection to three groups of registrations; SQLite keeps functions per connection, so
 * each connection needs this call.
 */
#include "db/functions.h"

#include "db/deviationfunctions.h"
#include "db/likefunction.h"
#include "db/textfunctions.h"

namespace db {

void registerFunctions(sqlite3 *connection)
{
    registerLikeFunction(connection);
    registerTextFunctions(connection);
    registerDeviationFunctions(connection);
}

} // namespace db
