/*
 * Formats the transfer panel's percent, caption, size, rate and time-left texts. TransferMeter
 * keeps the previous reading, so each accepted tick reports bytes per second over the interval
 * since the last one.
 */
#include "transfer/TransferTexts.h"

#include "shell/TextValue.h"
#include "shell/TimeTexts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nm {

int TransferPercent(qint64 total, qint64 done)
{
    // A zero or negative total counts as complete and avoids dividing by zero.
    if (total <= 0)
        return 100;
    return static_cast<int>(roundHalfEven(static_cast<double>(done) / static_cast<double>(total) * 100.0));
}

QString PercentCaption(int percent)
{
    return QString::number(percent) + QStringLiteral(" %");
}

QString TransferCaption(const QString &remoteName)
{
    return QStringLiteral("Transfert ") + remoteName.trimmed();
}

QString OneDecimal(double value)
{
    return QString::number(std::round(value * 10.0) / 10.0, 'f', 1);
}

QString TransferSizeText(qint64 done, qint64 total)
{
    // Thousands here: 12345 of 300000 bytes gives "12.3Kb / 300.0 Kb".
    return OneDecimal(static_cast<double>(done) / 1000.0) + QStringLiteral("Kb / ")
           + OneDecimal(static_cast<double>(total) / 1000.0) + QStringLiteral(" Kb");
}

QString AverageText(qint64 bytesPerSecond)
{
    return QStringLiteral("Average : ") + OneDecimal(static_cast<double>(bytesPerSecond) / 1024.0)
           + QStringLiteral(" / Kbps");
}

QString TimeLeftText(qint64 total, qint64 done, qint64 bytesPerSecond)
{
    if (bytesPerSecond <= 0)
        return FormatTimeRemaining(0);
    // Written as two divisions by 1024: 65536 bytes left at 1024 per second gives 64 seconds.
    const double seconds = static_cast<double>(total - done) / (static_cast<double>(bytesPerSecond) / 1024.0) / 1024.0;
    const double limit = std::numeric_limits<qint32>::max();
    // Clamped to the qint32 range so a tiny rate cannot overflow the cast.
    const double clamped = std::clamp(seconds, -limit, limit);
    return FormatTimeRemaining(static_cast<qint32>(roundHalfEven(clamped)));
}

bool TransferMeter::tick(qint64 done, qint64 nowMs, Texts *texts)
{
    const qint64 elapsed = nowMs - m_lastMs;
    if (elapsed < 1000)
        return false;
    const qint64 bytes = done - m_lastDone;
    m_lastMs = nowMs;
    m_lastDone = done;
    // The baseline has already moved, so a second with no bytes is not folded into the next rate.
    if (bytes <= 0)
        return false;
    const qint64 perSecond = bytes * 1000 / elapsed;
    texts->average = AverageText(perSecond);
    texts->timeLeft = TimeLeftText(m_total, done, perSecond);
    return true;
}

} // namespace nm
