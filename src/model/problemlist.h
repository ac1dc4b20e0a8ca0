#pragma once
// The damaged lines a file reader names, as a message lists them.
#include <QString>
#include <QStringList>

namespace model {

// How many damaged lines a message names before it only counts the rest.
inline constexpr qsizetype ListedProblems = 10;

// The first damaged lines, one a line, then how many more there are, so that
// a message fits on the screen however many lines of a file are damaged.
QString listedProblems(const QStringList &problems);

} // namespace model
