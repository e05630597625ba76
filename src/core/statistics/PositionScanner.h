#pragma once

#include "drawdb/DrawModel.h"
#include "statistics/PositionStats.h"

#include <QDeadlineTimer>
#include <QString>

namespace nm {

// The ball-position scan: walks the draws of the database that pass a day
// filter, with a cursor of its own, and counts every main number in its
// position. A window drives it from a timer, one slice at a time:
//
//     scanner.start(filterText);
//     while (scanner.step(deadline) == Status::Running) { ... }
//     if (scanner.status() == Status::Finished) show(scanner.result());
//
// Every scan starts from zero; nothing accumulates across scans.
class PositionScanner {
public:
    enum class Status {
        Idle,        // nothing started, or stopped
        Running,     // more draws to read
        Finished,    // every draw read: result() is scanned
        TooFewDraws, // fewer than two draws passed the filter: nothing to show
        Failed,      // a draw holds a number outside 0 to 99; errorText() says which
    };

    // The fewest draws worth a scan.
    static constexpr int kMinimumDraws = 2;

    explicit PositionScanner(const DrawModel &model);
    PositionScanner(const PositionScanner &) = delete;
    PositionScanner &operator=(const PositionScanner &) = delete;

    void start(const QString &filterText);
    // Reads up to maxDraws records, or until the deadline passes.
    Status step(int maxDraws);
    Status step(const QDeadlineTimer &deadline);
    // Abandons the scan (the window is closing); the result stays as it was.
    void stop();

    Status status() const { return m_status; }
    bool running() const { return m_status == Status::Running; }
    // The last finished scan; not scanned() before the first one.
    const PositionStats &result() const { return m_result; }
    QString errorText() const { return m_error; }

private:
    void finish();

    const DrawModel &m_model;
    Status m_status = Status::Idle;
    QString m_filter;
    bool m_allDays = true;
    int m_next = 1;
    PositionStats m_counting;
    PositionStats m_result;
    QString m_error;
};

} // namespace nm
