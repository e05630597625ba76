/*
 * Gathers facts about the system, Qt and the main screen into "Label: value" lines joined by
 * newlines. Any fact whose value is blank is dropped.
 */
#include "platform/SystemInfo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QSysInfo>
#include <QThread>

namespace nm {

QString systemInfoText()
{
    QStringList lines;
    auto add = [&lines](const QString &label, const QString &value) {
        // Blank-only values are skipped too: the kernel line gives " " when both its parts are
        // empty.
        if (!value.trimmed().isEmpty())
            lines << label + QStringLiteral(": ") + value;
    };
    add(QStringLiteral("Operating system"), QSysInfo::prettyProductName());
    add(QStringLiteral("Kernel"), QSysInfo::kernelType() + u' ' + QSysInfo::kernelVersion());
    add(QStringLiteral("Processor"), QSysInfo::currentCpuArchitecture());
    const int cores = QThread::idealThreadCount();
    if (cores > 0)
        add(QStringLiteral("Processor threads"), QString::number(cores));
    add(QStringLiteral("Computer name"), QSysInfo::machineHostName());
    // With no screen, primaryScreen() gives null and the screen line is left out.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->size();
        add(QStringLiteral("Screen"), QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()));
    }
    add(QStringLiteral("Qt version"), QString::fromLatin1(qVersion()));
    return lines.join(u'\n');
}

} // namespace nm
