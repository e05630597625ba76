#include "reporting/ReportFiles.h"

#include "shell/ProgramFolder.h"
#include "shell/TextFiles.h"

#include <QDir>
#include <QFile>

namespace nm {

bool isSafeReportName(const QString &name)
{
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
    dir.setFilter(QDir::Files | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList();
}

QString saveReportFile(const QString &name, const QString &text)
{
    if (!isSafeReportName(name))
        return kBadReportNameMessage;
    const QString dir = reportFilesDir();
    if (!QDir().mkpath(dir))
        return QStringLiteral("The folder %1 could not be created.").arg(QDir::toNativeSeparators(dir));
    return SaveTextToFile(dir + u'/' + name + QStringLiteral(".rpt"), text);
}

QString openReportFile(const QString &fileName, QString *text)
{
    if (!isSafeReportName(fileName))
        return kBadReportNameMessage;
    return LoadTextFromFile(reportFilesDir() + u'/' + fileName, text);
}

QString deleteReportFile(const QString &fileName)
{
    if (!isSafeReportName(fileName))
        return kBadReportNameMessage;
    QFile file(reportFilesDir() + u'/' + fileName);
    if (!file.remove())
        return QStringLiteral("The report %1 could not be deleted: %2").arg(fileName, file.errorString());
    return {};
}

} // namespace nm
