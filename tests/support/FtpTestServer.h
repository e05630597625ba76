#pragma once

#include "transfer/FtpClient.h"
#include "transfer/FtpServers.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace nm::test {

// A real FTP server on 127.0.0.1 (Python's pyftpdlib) with one account and a
// folder "Files" below its login folder. Each server has its own folder and a
// free port chosen by the system.
class FtpTestServer {
public:
    FtpTestServer();
    ~FtpTestServer();
    FtpTestServer(const FtpTestServer &) = delete;
    FtpTestServer &operator=(const FtpTestServer &) = delete;

    // Why no server can run on this machine (no Python with pyftpdlib);
    // empty when one can.
    static QString unavailableReason();

    // Starts serving; bytesPerSecond > 0 slows every download to that rate.
    // Returns an error text, empty on success.
    QString start(int bytesPerSecond = 0);
    // Kills the server at once, as a crash or a lost line would.
    void stop();
    bool running() const { return m_process.state() == QProcess::Running; }

    QString filesDir() const;
    // What the server wrote about itself (errors only).
    QString serverLog() const;
    bool putFile(const QString &name, const QByteArray &bytes);
    // A file in "Files" of the given size, its bytes repeatable from the name.
    bool putFileOfSize(const QString &name, qint64 size);

    FtpServer server() const;
    // Writes the server into the settings as the given configured server.
    void configure(FtpServerChoice choice) const;

private:
    QTemporaryDir m_root;
    QProcess m_process;
    int m_port = 0;
    QString m_password;
};

// Bytes that differ from file to file: the name's hash repeated.
QByteArray patternBytes(const QString &seed, qint64 size);

} // namespace nm::test
