#pragma once

#include <QString>
#include <QStringList>

namespace nm {

// Report files: "<name>.rpt" in the program folder's database folder, the
// report text followed by CR LF (Windows-1252). Operations return an error
// text, empty on success.

// A name the user may give a report: at least one visible character, not
// beginning with "." (a hidden file), without "/", "\", ".." or control
// characters.
bool isSafeReportName(const QString &name);
// The folder of the report files.
QString reportFilesDir();
// The report files of the folder, "*.rpt" (any case), sorted by name.
QStringList listReportFiles();
// Saves the text as "<name>.rpt", replacing a file of that name; creates the
// folder when it is missing. A name that is not safe writes nothing.
QString saveReportFile(const QString &name, const QString &text);
// Reads a listed report file ("<name>.rpt") into text. A file longer than
// kMaxReportFileBytes, or with a line longer than kMaxReportLineLength, is
// refused before it is read whole: the report window could not show it.
QString openReportFile(const QString &fileName, QString *text);
inline constexpr qint64 kMaxReportFileBytes = 16 * 1024 * 1024;
inline constexpr qsizetype kMaxReportLineLength = 32768;
QString deleteReportFile(const QString &fileName);

inline const QString kBadReportNameMessage = QStringLiteral(
    "Please type a name for the report: a plain name that does not begin with \".\", without \"/\", \"\\\" "
    "or \"..\".");

} // namespace nm
