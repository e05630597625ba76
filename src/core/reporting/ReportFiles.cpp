/*
 * Keeps the .rpt report files in the databases folder. Save, open and delete each check the name
 * with isSafeReportName() first, so the name stays a single entry of that folder, and then work on
 * folder + "/" + name. Opening reads at most one byte past the size limit, rejects files that are
 * too long or have overlong lines, and decodes Windows-1252 bytes with CR LF line ends. Every
 * function returns an error message, where empty text means success.
 */
#include "reporting/ReportFiles.h"

#include "shell/LineBreaks.h"
#include "shell/ProgramFolder.h"
#include "shell/RegularFile.h"
#include "shell/TextFiles.h"
#include "shell/Win1252.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace nm {

bool isSafeReportName(const QString &name)
{
    // trimmed() turns an all-blank name into an empty one, so blanks alone are rejected.
    if (name.trimmed().isEmpty() || name.startsWith(u'.') || name.contains(u'/') || name.contains(u'\\')
        || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return true;
}

QString reportFilesDir()
{
    return ProgramFolder::databasesDir();
}

QStringList listReportFiles()
{
    QDir dir(reportFilesDir());
    dir.setNameFilters({QStringLiteral("*.rpt")});
    // Only files are listed, sorted by name without regard to case.
    dir.setFilter(QDir::Files | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList();
}

QString saveReportFile(const QString &name, const QString &text)
{
    if (!isSafeReportName(name))
        return kBadReportNameMessage;
    const QString dir = reportFilesDir();
    // mkpath() also succeeds when the folder already exists.
    if (!QDir().mkpath(dir))
        return QStringLiteral("The folder %1 could not be created.").arg(QDir::toNativeSeparators(dir));
    // Saving adds ".rpt" itself, while open and delete take the full file name as
    // listReportFiles() gives it.
    return SaveTextToFile(dir + u'/' + name + QStringLiteral(".rpt"), text);
}

QString openReportFile(const QString &fileName, QString *text)
{
    if (!isSafeReportName(fileName))
        return kBadReportNameMessage;
    const QString path = reportFilesDir() + u'/' + fileName;
    QFile file;
    if (const QString why = openRegularFile(path, file); !why.isEmpty())
        return QStringLiteral("The file %1 could not be read: %2").arg(QDir::toNativeSeparators(path), why);
    // The size is checked before reading, so an oversized report is refused without being loaded.
    if (file.size() > kMaxReportFileBytes)
        return QStringLiteral("The report %1 is %2 bytes long; the report window shows reports of at most %3 bytes, "
                              "so it was not opened.")
            .arg(fileName)
            .arg(file.size())
            .arg(kMaxReportFileBytes);
    // Read no more than the largest report, whatever the file grew to meanwhile.
    const QByteArray bytes = file.read(kMaxReportFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("The file %1 could not be read: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    if (bytes.size() > kMaxReportFileBytes)
        return QStringLiteral("The report %1 is more than %2 bytes long; the report window shows reports of at most "
                              "%2 bytes, so it was not opened.")
            .arg(fileName)
            .arg(kMaxReportFileBytes);
    qsizetype longest = 0, run = 0;
    for (const char c : bytes) {
        // A CR or LF restarts the count, so "ab\r\ncd" has a longest line of 2. Windows-1252 uses
        // one byte per character, so bytes equal characters.
        run = c == '\r' || c == '\n' ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    if (longest > kMaxReportLineLength)
        return QStringLiteral("The report %1 has a line of %2 characters; the report window shows lines of at most %3 "
                              "characters, so it was not opened.")
            .arg(fileName)
            .arg(longest)
            .arg(kMaxReportLineLength);
    *text = eachLineCrLf(fromWin1252(bytes));
    return {};
}

QString deleteReportFile(const QString &fileName)
{
    if (!isSafeReportName(fileName))
        return kBadReportNameMessage;
    QFile file(reportFilesDir() + u'/' + fileName);
    // On failure, QFile's error text explains why the file was not removed.
    if (!file.remove())
        return QStringLiteral("The report %1 could not be deleted: %2").arg(fileName, file.errorString());
    return {};
}

} // namespace nm
