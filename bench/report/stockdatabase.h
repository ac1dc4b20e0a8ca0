#pragma once
// A report database of any size in the shape of the sample: its stock table
// and its report catalogue, so that a run over it builds the same statement a
// run over the sample does.
#include <QString>

namespace bench {

// Accounts of the primary sort and, within each, stock code families (the
// first characters of the code) of the secondary one.
constexpr int AccountCount = 50;
constexpr int FamilyCount = 20;
constexpr int FamilyPrefixLength = 3; // "F07" of "F07-0001234"

// Creates the file at `path` (it must not exist) with `records` rows of
// "Stock Code Table" and the sample's "Report - Index" and "Report - Relation"
// rows, read from the sample's own script so that the two never part ways.
// Raises rt::RuntimeError on a database failure, std::runtime_error when the
// script lacks a statement it should hold.
void makeStockDatabase(const QString &path, long records, const QString &sampleScript);

} // namespace bench
