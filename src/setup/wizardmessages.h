#pragma once
// What the set-up tells the user when something goes wrong, so that no answer
// is lost without a word.
#include <QString>

namespace rt {
class RuntimeError;
}

namespace setup {

// Where the trouble lies: "the field 'F' of the table 'T'", or the table alone.
QString fieldPlace(const QString &table, const QString &field);

// An answer that could not be stored as given; the question is asked again.
void showAnswerRejected(const QString &place, const QString &column, const rt::RuntimeError &error);
// An error that ends the questions of one table or one pair of tables.
void showStepEnded(const QString &place, const QString &error);
// A row that would have got a number the reports do not take for a data field.
void showReservedId(const QString &place, int id);

void showDatabaseMissing();
void showDatabaseNotOpened(const QString &path, const rt::RuntimeError &error);
void showTableNotCreated(const QString &table, const QString &path, const rt::RuntimeError &error);
void showCatalogueNotOpened(const QString &table, const rt::RuntimeError &error);

// The error as "number: text".
QString errorDescription(const rt::RuntimeError &error);

} // namespace setup
