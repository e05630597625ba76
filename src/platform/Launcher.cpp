#include "platform/Launcher.h"

#include "platform/ShellOpen.h"
#include "shell/PluginList.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace nm {

QString StartProgramOrDocument(const QString &location)
{
    QString path = location.trimmed();
    if (isWebAddress(path))
        return ShellOpen(path);
    // Lists written on Windows separate folders with "\".
    path.replace(u'\\', u'/');
    // A path that is not whole would be looked for in the folder the program
    // was started from: nothing there is started.
    if (!path.isEmpty() && !QDir::isAbsolutePath(path))
        return QStringLiteral("The program or document \"%1\" is not given with its whole path, so it was not "
                              "started.")
            .arg(location);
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
