/*
 * Builds an FtpServer from the settings, taking the host, port, account and password keys of the
 * live update server or of the database list server, depending on choice. The server is always
 * returned, even when it cannot be used; error then tells why. An empty port means 21. A port that
 * is not a whole number from 1 to 65535 keeps the struct's default port and sets the error. A
 * missing host overwrites a port error.
 */
#include "transfer/FtpServers.h"

#include "shell/Settings.h"

namespace nm {

FtpServer readFtpServer(FtpServerChoice choice, const Settings &settings, QString *error)
{
    const bool live = choice == FtpServerChoice::LiveUpdateServer;
    const SettingKey &host = live ? keys::LiveUpdateServerHost : keys::DatabaseListServerHost;
    const SettingKey &port = live ? keys::LiveUpdateServerPort : keys::DatabaseListServerPort;
    const SettingKey &account = live ? keys::LiveUpdateServerAccount : keys::DatabaseListServerAccount;
    const SettingKey &password = live ? keys::LiveUpdateServerPassword : keys::DatabaseListServerPassword;

    FtpServer server;
    server.host = settings.read(host).trimmed();
    server.account = settings.read(account);
    server.password = settings.read(password);
    QString why;
    const QString portText = settings.read(port).trimmed();
    bool ok = false;
    const int portNumber = portText.isEmpty() ? 21 : portText.toInt(&ok);
    if (portText.isEmpty() || (ok && portNumber >= 1 && portNumber <= 65535))
        server.port = portNumber;
    else
        why = QStringLiteral("The port \"%1\" of the setting %2 is not a port number (1 to 65535).")
                  .arg(portText, port.key);
    if (server.host.isEmpty())
        why = live ? QStringLiteral("No live update server is configured (the setting %1 is empty).").arg(host.key)
                   : QStringLiteral("No server is configured for the list of database files (the setting %1 is "
                                    "empty).").arg(host.key);
    if (error)
        *error = why;
    return server;
}

} // namespace nm
