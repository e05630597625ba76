/*
 * Runs a pyftpdlib server script as a child process over a temporary folder and hands its address
 * and login to tests. start() launches the script and reads the port from the first line it prints
 * on stdout, while stderr goes to server.log in the same folder. stop() kills the process, and the
 * destructor calls it. Files are written straight into the served Files folder. server() and
 * configure() pass the fixed account name, the random password and the port onward, so they give a
 * usable port only after start() has succeeded.
 */
#include "FtpTestServer.h"

#include "TestPaths.h"
#include "shell/SettingsKeys.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace nm::test {
namespace {

// The first interpreter that can run the server.
QString pythonWithServer()
{
    // The probe runs once per process, and its result is cached for every later call, even when it
    // is empty.
    static const QString found = [] {
        for (const QString &candidate : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
            QProcess probe;
            probe.start(candidate, {QStringLiteral("-c"), QStringLiteral("import pyftpdlib")});
            // A candidate counts only if importing pyftpdlib exits normally with code 0 within 15
            // seconds.
            if (probe.waitForFinished(15000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
                return candidate;
        }
        return QString();
    }();
    return found;
}

QString randomLetters(int n)
{
    QString out;
    for (int i = 0; i < n; ++i)
        out += QChar(u'a' + static_cast<char16_t>(QRandomGenerator::global()->bounded(26)));
    return out;
}

} // namespace

QByteArray patternBytes(const QString &seed, qint64 size)
{
    // The 32-byte SHA-256 digest of the seed is repeated, so the same name and size always give
    // the same bytes; size 70, for example, gives two whole blocks plus the first 6 bytes of a
    // third.
    const QByteArray block = QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Sha256);
    QByteArray out;
    out.reserve(static_cast<qsizetype>(size));
    while (out.size() < size)
        out += block;
    out.truncate(static_cast<qsizetype>(size));
    return out;
}

// Each server gets its own fresh 12-letter password.
FtpTestServer::FtpTestServer() : m_password(randomLetters(12))
{
    QDir(m_root.path()).mkpath(QStringLiteral("Files"));
}

FtpTestServer::~FtpTestServer()
{
    stop();
}

QString FtpTestServer::unavailableReason()
{
    return pythonWithServer().isEmpty()
               ? QStringLiteral("no Python 3 with pyftpdlib here (Debian package python3-pyftpdlib)")
               : QString();
}

QString FtpTestServer::start(int bytesPerSecond)
{
    const QString python = pythonWithServer();
    if (python.isEmpty())
        return unavailableReason();
    QStringList args{QStringLiteral(NM_TEST_SUPPORT_DIR "/ftp_server.py"), QStringLiteral("--root"), m_root.path(),
                     QStringLiteral("--user"), QStringLiteral("numerast"), QStringLiteral("--password"), m_password};
    if (bytesPerSecond > 0)
        args << QStringLiteral("--rate") << QString::number(bytesPerSecond);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // Stderr goes to a file so serverLog() can show it after a failure, while stdout stays a pipe
    // for the port line.
    m_process.setStandardErrorFile(m_root.filePath(QStringLiteral("server.log")));
    m_process.start(python, args);
    if (!m_process.waitForStarted(10000))
        return QStringLiteral("the FTP server did not start: ") + m_process.errorString();
    // Waits up to 15 seconds per read for a complete line; partial output just keeps the loop
    // going.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(15000))
            return QStringLiteral("the FTP server gave no port: ") + serverLog();
    }
    bool ok = false;
    m_port = m_process.readLine().trimmed().toInt(&ok);
    // A port that is not a number, or is zero, is reported as an error.
    return ok && m_port > 0 ? QString() : QStringLiteral("the FTP server gave no port");
}

QString FtpTestServer::serverLog() const
{
    QFile f(m_root.filePath(QStringLiteral("server.log")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void FtpTestServer::stop()
{
    // The process is killed rather than stopped gently, and the wait lets it be reaped before the
    // QProcess member is destroyed.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString FtpTestServer::filesDir() const
{
    return m_root.filePath(QStringLiteral("Files"));
}

bool FtpTestServer::putFile(const QString &name, const QByteArray &bytes)
{
    QFile f(QDir(filesDir()).filePath(name));
    // Writes into the served folder directly, without going through FTP; WriteOnly truncates any
    // existing file of that name.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

bool FtpTestServer::putFileOfSize(const QString &name, qint64 size)
{
    return putFile(name, patternBytes(name, size));
}

FtpServer FtpTestServer::server() const
{
    return FtpServer{QStringLiteral("127.0.0.1"), m_port, QStringLiteral("numerast"), m_password};
}

void FtpTestServer::configure(FtpServerChoice choice) const
{
    const bool live = choice == FtpServerChoice::LiveUpdateServer;
    // Each choice writes its own set of four keys, with the port stored as decimal text.
    writeSetting(live ? keys::LiveUpdateServerHost : keys::DatabaseListServerHost, QStringLiteral("127.0.0.1"));
    writeSetting(live ? keys::LiveUpdateServerPort : keys::DatabaseListServerPort, QString::number(m_port));
    writeSetting(live ? keys::LiveUpdateServerAccount : keys::DatabaseListServerAccount, QStringLiteral("numerast"));
    writeSetting(live ? keys::LiveUpdateServerPassword : keys::DatabaseListServerPassword, m_password);
}

} // namespace nm::test
