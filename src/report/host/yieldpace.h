#pragma once
// How often a long run lets the window's events through and moves its
// progress bar: after every so many records or so much time, whichever
// comes first. Each yield costs far more than a record does, and a bar
// moved for every record would cost more than the report; yet Cancel must
// still answer at once to the eye.
#include <QElapsedTimer>

namespace report {

class YieldPace {
public:
    static constexpr int Records = 1000;
    static constexpr int Milliseconds = 50;
    static constexpr int RecordsPerLook = 16;
    // Within one record the run yields after this many lines: a field far
    // down its page or the blank lines after a group can make one record
    // write a great many.
    static constexpr int Lines = 1000;

    explicit YieldPace(int records = Records) : m_every(records) { m_clock.start(); }

    // Whether the record just written is one to yield after. The clock is
    // read every few records only: reading it costs more than a short record.
    bool due()
    {
        ++m_records;
        if (m_records < m_every &&
            (m_records % RecordsPerLook != 0 || m_clock.elapsed() < Milliseconds))
            return false;
        m_records = 0;
        m_clock.restart();
        return true;
    }

private:
    int m_every;
    int m_records = 0;
    QElapsedTimer m_clock;
};

} // namespace report
