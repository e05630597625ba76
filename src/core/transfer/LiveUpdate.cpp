/*
 * Builds the data and texts of the update wizard: the two files it compares with the server, the
 * rule that decides whether each is downloaded, and every caption, status line and question it
 * shows. UpdateTargets gives the list in order. Each entry pairs a server path with the local file
 * it replaces and the content check its download must pass. DecideUpdate compares the local size,
 * as LocalFileSize reports it, with the server's size, and LocalFileLine and RemoteFileLine show
 * both sizes side by side. None of the functions keep state, so they can be called in any order.
 */
#include "transfer/LiveUpdate.h"

#include "shell/ProgramFolder.h"

#include <QFileInfo>

namespace nm {

QList<UpdateTarget> UpdateTargets(const QString &databaseName)
{
    // A name that fails isSafeDatabaseName yields an empty list, so no target, and no path joined
    // from that name, is returned.
    if (!isSafeDatabaseName(databaseName))
        return {};
    // The database target comes first; its server path is the bare name under "Files/", and the
    // downloaded bytes must pass CheckDrawFile.
    UpdateTarget database{UpdateFile::Database, QStringLiteral("Files/") + databaseName,
                          ProgramFolder::databasePath(databaseName), databaseName, CheckDrawFile};
    // The wheel definitions are stored under a different name than the server uses: the server's
    // wheels.vkr replaces wheels.ini in the program's wheels folder, and messages name the local
    // wheels.ini.
    UpdateTarget wheels{UpdateFile::Wheels, QStringLiteral("Files/wheels.vkr"),
                        ProgramFolder::fileIn(ProgramFolder::wheelsDir(), QStringLiteral("wheels.ini")),
                        QStringLiteral("wheels.ini"), CheckWheelDefinitions};
    return {database, wheels};
}

UpdateDecision DecideUpdate(UpdateFile kind, qint64 localSize, qint64 remoteSize)
{
    // Only a strictly larger server copy counts as newer; for example, local 45000 bytes against
    // remote 46000 gives Download, while equal sizes fall through.
    if (localSize < remoteSize)
        return UpdateDecision::Download;
    // When sizes are equal or the server copy is smaller, a database is left to the user (Ask) and
    // a wheel file is skipped.
    return kind == UpdateFile::Database ? UpdateDecision::Ask : UpdateDecision::Skip;
}

qint64 LocalFileSize(const QString &path)
{
    const QFileInfo info(path);
    // A missing path or a directory counts as size 0, so any non-empty server copy is larger and
    // DecideUpdate picks Download.
    return info.isFile() ? info.size() : 0;
}

static QString fileLine(const QString &lead, qint64 size, const QString &dateText)
{
    // The size is printed as the raw number given, with "Kb" joined directly to it: 45000 gives
    // "45000Kb : " followed by the date text.
    return lead + QString::number(size) + QStringLiteral("Kb : ") + dateText;
}

QString LocalFileLine(UpdateFile kind, qint64 size, const QString &dateText)
{
    // Any kind other than Database takes the wheel wording; the remote line below follows the same
    // rule.
    return fileLine(kind == UpdateFile::Database ? QStringLiteral("Local database file: ")
                                                 : QStringLiteral("Local wheel file: "),
                    size, dateText);
}

QString RemoteFileLine(UpdateFile kind, qint64 size, const QString &dateText)
{
    return fileLine(kind == UpdateFile::Database ? QStringLiteral("Remote database file: ")
                                                 : QStringLiteral("Remote wheel file: "),
                    size, dateText);
}

WizardTexts WizardPageTexts(WizardPage page)
{
    // Each page sets up to five labels, and a std::nullopt field leaves its label's text as it
    // was, so Updated changes only the caption.
    switch (page) {
    case WizardPage::Welcome:
        return {QStringLiteral("Welcome to the LiveUpdate of DERe3"),
                QStringLiteral("Live Update will check for the following updates\n\t1: Current database\n\t2: New wheels"),
                QStringLiteral("Click Next to continue LiveUpdate"), QStringLiteral("Step: 1"),
                QStringLiteral("LiveUpdate Initialization")};
    case WizardPage::Connection:
        return {QStringLiteral("Internet Connection"),
                QStringLiteral("LiveUpdate will now connect to the DERe3 Internet server.\n\nIf you are not connected, "
                               "LiveUpdate will automatically open your Internet connection.\n"),
                QStringLiteral("Click Next to connect."), QStringLiteral("Step: 2"),
                QStringLiteral("Varify Internet Connection")};
    case WizardPage::Connected:
        return {QStringLiteral("You are conected to the DERe3 Server"),
                QStringLiteral("LiveUpdate will now verify weather your database file is the most recent available."),
                QStringLiteral("Click Next to verify update"), QStringLiteral("Step: 3"),
                QStringLiteral("Check for database updates")};
    case WizardPage::NotConnected:
        return {QStringLiteral("Connection error!"), QStringLiteral("Server not responding, please try again later"),
                QStringLiteral("Error while connecting, update aborted!"), QStringLiteral("Step: 3"),
                QStringLiteral("Connection Failed please try other server")};
    case WizardPage::NoUpdate:
        return {QStringLiteral("Sorry there are no updates available"),
                QStringLiteral("Please check again in a few days or alternativly email us and request an update."),
                QStringLiteral("Press Finish to quit or try the other server"), std::nullopt, std::nullopt};
    case WizardPage::Updated:
        return {QStringLiteral("LiveUpdate successfully !"), std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    case WizardPage::Failed:
        return {QStringLiteral("LiveUpdate failed !"), std::nullopt,
                QStringLiteral("Press Finish to quit or try the other server"), std::nullopt, std::nullopt};
    }
    // Reached only for a value outside the enum; every field is empty, so no label changes.
    return {};
}

QString NoUpdateForFileText(const QString &remoteName)
{
    return QStringLiteral("No update available for the files ") + remoteName;
}

QString ForcedDownloadQuestion()
{
    return QStringLiteral("There are no updates availible!\n\nYou can still download the file if your database is "
                          "currupt\nSometimes the server may not respond correctly, reporting there are no update's "
                          "availible when in fact there is.\n\nCaution if the file is in fact out of date you could "
                          "lose some draw information!\n\nDo you wish to continue and update to the servers database "
                          "file?");
}

QString UpdateFinishedText(int files)
{
    return QStringLiteral("Update finish ") + QString::number(files) + QStringLiteral(" file(s) updated !");
}

QString NoMoreUpdatesText()
{
    return QStringLiteral("No more recent updates are available at this moment !");
}

QString CancelUpdateQuestion()
{
    return QStringLiteral("Do you really want cancel the update ?");
}

QString SaveBeforeDownloadQuestion(const QString &databaseName)
{
    return QStringLiteral("The database %1 holds changes that are not saved yet.\n\nSave them before its copy on the "
                          "server is downloaded? No keeps them as they are, unsaved, and the database is not "
                          "downloaded.")
        .arg(databaseName);
}

QString KeptUnsavedNotDownloadedText(const QString &databaseName)
{
    return QStringLiteral("The database %1 holds changes that are not saved yet; they were kept, and the database was "
                          "not downloaded.")
        .arg(databaseName);
}

QString SaveBeforeInstallQuestion(const QString &databaseName)
{
    return QStringLiteral("The database %1 was changed while its copy on the server was downloading, and holds "
                          "changes that are not saved yet.\n\nSave them now? Either way the downloaded copy is not "
                          "installed over them.")
        .arg(databaseName);
}

QString KeptUnsavedNotInstalledText(const QString &databaseName)
{
    return QStringLiteral("The database %1 holds changes that are not saved yet; they were kept, and the downloaded "
                          "copy was not installed.")
        .arg(databaseName);
}

QString ConnectFailureCause(const FtpResult &result)
{
    // A successful result has no cause, so the line is empty.
    if (result.ok())
        return {};
    // Reply 530 is the FTP server's refusal of the login; the client's own message is quoted when
    // present, otherwise the bare code.
    if (result.serverCode == 530)
        return QStringLiteral("The server refused the login (%1): check the account and the password of the server "
                              "in the settings.")
            .arg(result.message.isEmpty() ? QStringLiteral("530") : result.message);
    // Any other failure without a message gives no line at all rather than a bare "Cause: ".
    if (result.message.isEmpty())
        return {};
    return QStringLiteral("Cause: %1").arg(result.message);
}

} // namespace nm
