#include "platform/Launcher.h"

#include "platform/ShellOpen.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace nm {

QString StartProgramOrDocument(const QString &location)
{
    QString path = location.trimmed();
    const QUrl url(path, QUrl::StrictMode);
    const bool isAddress = url.isValid() && url.scheme().size() > 1
                           && !QFileInfo::exists(path);
    if (isAddress)
        return ShellOpen(path);
    // Lists written on Windows separate folders with "\".
    path.replace(u'\\', u'/');
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return QStringLiteral("The program or document \"%1\" could not be found.").arg(location);
    if (info.isFile() && info.isExecutable()) {
        if (!QProcess::startDetached(info.absoluteFilePath(), {}, info.absolutePath()))
            return QStringLiteral("The program \"%1\" could not be started.").arg(location);
        return {};
    }
    return ShellOpen(info.absoluteFilePath());
}

} // namespace nm
