#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace nm {

// A UTC time as the local time of the same moment: date and time move together.
QDateTime UtcHourToLocal(const QDateTime &utc);
// "yyyy/mm/dd hh:nn" of the local time of a UTC moment; "" for an invalid time.
QString FileTimeToText(const QDateTime &utc);
// The same for a FILETIME: 100-nanosecond steps since 1601-01-01 UTC.
QString FileTimeToText(qint64 fileTime);
QDateTime fileTimeToUtc(qint64 fileTime);
// The creation time of the file (its last change where the file system keeps
// no creation time); "" when no file is found.
QString GetFileCreationText(const QString &path);

// "Time remaining : 2 minutes 5 secondes" for 125: whole minutes rounded down,
// the seconds left over.
QString FormatTimeRemaining(qint32 seconds);

// Each number as " " + number + " ", joined without separator.
QString NumbersToText(const QStringList &numbers);

} // namespace nm
