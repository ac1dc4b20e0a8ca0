#pragma once
// Date literals of the original dialect (#12/31/1999#, #12/31/1999 1:45 PM#,
// #13:45#, #1999-12-31#), always month first whatever the locale, turned
// into the text form dates are stored in: "YYYY-MM-DD HH:MM:SS".
#include <QString>
#include <QStringView>
#include <optional>

namespace db {

// The stored form of the literal between the # signs; nothing for a text that
// is no valid date or time.
std::optional<QString> dateLiteralToStored(QStringView literal);

} // namespace db
