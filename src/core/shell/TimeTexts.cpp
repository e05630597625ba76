/*
 * Turns file times, given as QDateTime or as FILETIME counts, into local "yyyy/MM/dd HH:mm" texts,
 * and formats a countdown and a list of numbers.
 */
#include "shell/TimeTexts.h"

#include <QFileInfo>
#include <QTimeZone>

namespace nm {
namespace {
// 100-nanosecond steps between 1601-01-01 and 1970-01-01.
constexpr qint64 kFileTimeEpochOffset = 116444736000000000LL;
} // namespace

QDateTime UtcHourToLocal(const QDateTime &utc)
{
    return utc.toLocalTime();
}

QString FileTimeToText(const QDateTime &utc)
{
    if (!utc.isValid())
        return {};
    return UtcHourToLocal(utc).toString(QStringLiteral("yyyy/MM/dd HH:mm"));
}

QDateTime fileTimeToUtc(qint64 fileTime)
{
    if (fileTime < 0)
        return {};
    // Dividing by 10000 turns 100-nanosecond steps into milliseconds, truncating toward zero; a
    // count equal to the offset gives 1970-01-01 00:00 UTC.
    const qint64 msecs = (fileTime - kFileTimeEpochOffset) / 10000;
    return QDateTime::fromMSecsSinceEpoch(msecs, QTimeZone::utc());
}

QString FileTimeToText(qint64 fileTime)
{
    return FileTimeToText(fileTimeToUtc(fileTime));
}

QString GetFileCreationText(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    // A file system that keeps no creation time gives an invalid birthTime, and the last change is
    // shown instead.
    QDateTime t = info.birthTime();
    if (!t.isValid())
        t = info.lastModified();
    return FileTimeToText(t.toUTC());
}

QString FormatTimeRemaining(qint32 seconds)
{
    const qint64 s = seconds;
    // Minutes round toward minus infinity so that the seconds stay within 0..59: -1 gives "-1
    // minutes 59 secondes".
    const qint64 minutes = s >= 0 ? s / 60 : -((-s + 59) / 60);
    return QStringLiteral("Time remaining : %1 minutes %2 secondes").arg(minutes).arg(s - 60 * minutes);
}

QString NumbersToText(const QStringList &numbers)
{
    QString out;
    for (const QString &n : numbers)
        out += u' ' + n + u' ';
    return out;
}

} // namespace nm
