#pragma once
// What every fuzz target shares: a failed check stops the run with the
// input kept by libFuzzer, and inputs arrive as bytes to be split.
#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace fuzz {

inline void check(bool ok, const char *what)
{
    if (ok)
        return;
    std::fprintf(stderr, "round trip failed: %s\n", what);
    std::abort();
}

inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Two inputs in one: before and after the first line feed.
inline std::pair<QByteArray, QByteArray> splitAtLineFeed(const QByteArray &bytes)
{
    const qsizetype at = bytes.indexOf('\n');
    if (at < 0)
        return {bytes, QByteArray()};
    return {bytes.left(at), bytes.mid(at + 1)};
}

// A file of this process's own, for readers that take a path: the readers
// are fuzzed through the same file reading the program uses.
QString scratchFile(const char *name);
// The input written to that file; false when it cannot be written.
bool writeScratchFile(const QString &path, const uint8_t *data, size_t size);

} // namespace fuzz
