#pragma once
// Failed comparisons of texts show the texts, not their bytes.
#include <QString>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
