/*
 * Opens a target on the desktop, or through a handler tests install in its place. An existing path
 * becomes a file URL; anything else is parsed as an address.
 */
#include "platform/ShellOpen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace nm {
namespace {
ShellOpenHandler &handler()
{
    static ShellOpenHandler h;
    return h;
}
} // namespace

void setShellOpenHandler(ShellOpenHandler h)
{
    handler() = std::move(h);
}

QString ShellOpen(const QString &target)
{
    if (handler())
        return handler()(target);
    QUrl url;
    if (QFileInfo::exists(target))
        url = QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
    else
        url = QUrl(target, QUrl::TolerantMode);
    // A text with no scheme that is also no existing file is refused before the desktop sees it.
    if (!url.isValid() || url.scheme().isEmpty())
        return QStringLiteral("\"%1\" is not a file or an address that can be opened.").arg(target);
    if (!QDesktopServices::openUrl(url))
        return QStringLiteral("No program could be found to open \"%1\".").arg(target);
    return {};
}

} // namespace nm
