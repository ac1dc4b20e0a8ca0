#pragma once
// What each output of the stock report adds up to, against the sums SQLite
// itself makes of the stock table: a run that loses, cuts or repeats a value
// shows here even when its record count is right.
#include <QString>
#include <optional>

namespace bench {

struct StockTotals {
    long records = 0;
    long long quantity = 0;  // Quantity On Hand
    long long costCents = 0; // Total Cost
    // The last total an output prints, the report's grand total of Total
    // Cost, when it prints one.
    std::optional<long long> grandTotalCents;
};

// The stock table's count and sums, by SQLite; its grand total is the sum a
// report makes, of the costs as doubles in the order `statement` reads them,
// which may stray from the exact sum by a few cents over a million records.
StockTotals stockTableTotals(const QString &database, const QString &statement);

// The detail lines of an output, each holding a stock code and ending in its
// quantity and total cost as the report shows them, and its grand total.
StockTotals textOutputTotals(const QString &path);
StockTotals richTextOutputTotals(const QString &path);
// A comma-separated file, quantity and cost in its fourth and fifth fields:
// the merge file or sqlite3's own export. No grand total.
StockTotals commaSeparatedTotals(const QString &path);
// The one table of a database output.
StockTotals databaseOutputTotals(const QString &path);

// Empty when `got` agrees with `expected`, else what differs; an output
// that `printsGrandTotal` must print the right one.
QString totalsMismatch(const StockTotals &expected, const StockTotals &got, bool printsGrandTotal);

} // namespace bench
