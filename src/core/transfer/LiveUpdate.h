#pragma once

#include "transfer/DownloadChecks.h"
#include "transfer/FtpClient.h"

#include <QList>
#include <QString>

#include <optional>

namespace nm {

// What the update wizard compares and downloads, and the texts it shows.

enum class UpdateFile { Database, Wheels };

struct UpdateTarget {
    UpdateFile kind = UpdateFile::Database;
    QString remotePath; // from the login folder: "Files/" + name
    QString localPath;  // the file the download replaces
    QString localName;  // the local file's name, for messages
    DownloadCheck check;
};

// The database file first, then the wheel definitions ("Files/wheels.vkr"
// over wheels\wheels.ini). Empty when the database name cannot safely be
// joined into a path.
QList<UpdateTarget> UpdateTargets(const QString &databaseName);

// A larger server copy is downloaded; a database copy that is not larger is
// downloaded only when the user asks for it; a wheel file that is not larger
// is left alone.
enum class UpdateDecision { Download, Ask, Skip };
UpdateDecision DecideUpdate(UpdateFile kind, qint64 localSize, qint64 remoteSize);

// The size of a local file, 0 when there is none.
qint64 LocalFileSize(const QString &path);

// "Local database file: 45Kb : 2024/01/02 10:00" and the like: the byte
// count (not kilobytes), "Kb : ", the date text.
QString LocalFileLine(UpdateFile kind, qint64 size, const QString &dateText);
QString RemoteFileLine(UpdateFile kind, qint64 size, const QString &dateText);

// The wizard's pages: the five label texts of each; a missing text leaves the
// label as it was.
enum class WizardPage { Welcome, Connection, Connected, NotConnected, NoUpdate, Updated, Failed };
struct WizardTexts {
    std::optional<QString> caption;  // lblCaption
    std::optional<QString> info;     // lblInfo
    std::optional<QString> end;      // lblEnd
    std::optional<QString> yourFile; // Lblyourfile
    std::optional<QString> therFile; // lbltherfile
};
WizardTexts WizardPageTexts(WizardPage page);

// The status line and question texts.
QString NoUpdateForFileText(const QString &remoteName);
QString ForcedDownloadQuestion();
QString UpdateFinishedText(int files);
QString NoMoreUpdatesText();
QString CancelUpdateQuestion();
// The open database holds changes not yet written when its copy on the
// server is about to come down, or to be put in place: the question whether
// to save them, and what is said when they are kept unsaved.
QString SaveBeforeDownloadQuestion(const QString &databaseName);
QString KeptUnsavedNotDownloadedText(const QString &databaseName);
QString SaveBeforeInstallQuestion(const QString &databaseName);
QString KeptUnsavedNotInstalledText(const QString &databaseName);
// The line that names why a connection failed: a login the server refused
// (a 530 reply) says so; any other failure gives the client's message.
QString ConnectFailureCause(const FtpResult &result);

inline const QString kDefaultDatabaseName = QStringLiteral("UK-National-Lottery.dat");

} // namespace nm
