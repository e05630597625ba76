#pragma once

#include <QString>
#include <QtGlobal>

namespace nm {

// The texts of the transfer panel.

// The part received, in percent, rounded with halves to even (100 when the
// total is 0).
int TransferPercent(qint64 total, qint64 done);
// "45 %".
QString PercentCaption(int percent);
// "Transfert " + the remote name trimmed of blanks.
QString TransferCaption(const QString &remoteName);
// "12.3Kb / 300.0 Kb": received and total bytes in thousands, one decimal.
QString TransferSizeText(qint64 done, qint64 total);
// "Average : 12.5 / Kbps" for 12,800 bytes in one second.
QString AverageText(qint64 bytesPerSecond);
// "Time remaining : 1 minutes 5 secondes": the bytes still to come at the
// last second's rate, in whole seconds (halves to even).
QString TimeLeftText(qint64 total, qint64 done, qint64 bytesPerSecond);
// A number as "###0.0": at least one digit before the point, one after,
// rounded half away from zero.
QString OneDecimal(double value);

// The rate of a running transfer, measured once a second.
class TransferMeter {
public:
    // total: the bytes the transfer brings; startMs: the clock at its start.
    TransferMeter(qint64 total, qint64 startMs) : m_total(total), m_lastMs(startMs) {}
    struct Texts {
        QString average;
        QString timeLeft;
    };
    // Called as bytes arrive with the running total and a clock in
    // milliseconds. Once at least a second has passed since the last
    // measure, and bytes came in meanwhile, gives the rate and time-left
    // texts of the bytes per second since then; otherwise false.
    bool tick(qint64 done, qint64 nowMs, Texts *texts);

private:
    qint64 m_total;
    qint64 m_lastDone = 0;
    qint64 m_lastMs;
};

} // namespace nm
