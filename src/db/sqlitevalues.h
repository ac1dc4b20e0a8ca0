#pragma once
// Reading arguments and setting results of the functions registered on a
// SQLite connection, in Qt's text type. Errors carry the runtime's texts.
#include <QString>
#include <sqlite3.h>

namespace db::sqlargs {

// The text of an argument; a number is written in the runtime's form ("1", not "1.0").
QString text(sqlite3_value *v);
void resultText(sqlite3_context *ctx, const QString &s);
void resultError(sqlite3_context *ctx, int errorNumber);

// A whole-number argument, rounded with halves to even as the runtime
// converts a number to Long. On a text that is no number or a value past the
// 32-bit range it sets the error result and returns false.
bool wholeNumber(sqlite3_context *ctx, sqlite3_value *v, int &out);

bool anyNull(int argc, sqlite3_value **argv);

} // namespace db::sqlargs
