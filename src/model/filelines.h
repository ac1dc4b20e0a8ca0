#pragma once
// Reading a layout or query file whole, as lines, while the window that asked
// for it goes on answering: a long file takes seconds to read.
#include <QString>
#include <QStringList>
#include <functional>

namespace model {

// Lets pending window events run; nothing for a caller without a window.
using YieldToEvents = std::function<void()>;

// Calls the yield after every so many characters a reader has gone through,
// so that a window answers at once to the eye however long its lines are.
class ReadPace {
public:
    static constexpr qsizetype Characters = 1 << 20;

    explicit ReadPace(YieldToEvents yield) : m_yield(std::move(yield)) {}

    void passed(qsizetype characters)
    {
        m_count += characters;
        if (m_count < Characters || !m_yield)
            return;
        m_count = 0;
        m_yield();
    }

private:
    YieldToEvents m_yield;
    qsizetype m_count = 0;
};

// The lines of the file at path, without their line ends (a line ends at a
// carriage return, as the runtime's text files read). Raises the runtime's
// file errors (53 file not found, ...).
QStringList readFileLines(const QString &path, ReadPace &pace);

} // namespace model
