#pragma once

#include <QDate>
#include <QString>

namespace nm {

// What a failed operation hands to the error reporter.
struct ErrorReport {
    QString window;      // the window's name, "MainWindow"
    QString procedure;   // the operation that failed, "SaveNewRecord"
    QString description; // what went wrong
    QString source;      // where the error came from
    QString number;      // the error's number as text
    long long lastError = 0; // the last system error number
};

// A failed operation of one of the program's windows: source "Numerast",
// number "0", no system error.
ErrorReport operationFailure(const QString &window, const QString &procedure, const QString &description);

// The question shown to the user; lines joined by CR LF, the first
// "[window] has preformed an illigal operation at [procedure]".
QString errorReportPrompt(const ErrorReport &report);
// The mail's subject: "Numerast ERROR - [description] - Date [date]", the
// date in the locale's short format.
QString errorReportSubject(const ErrorReport &report, const QDate &today);
// The mail's body; its last line names the database, "Not Found!" when
// databaseName is empty.
QString errorReportBody(const ErrorReport &report, const QString &version, const QString &databaseName);
// A mailto: link to the address alone, percent-encoded.
QString mailToLink(const QString &address);
// A mailto: link with the recipient, subject and body percent-encoded (CR LF
// as %0D%0A), so no text of the report or the setting can add a header or a
// recipient.
QString errorReportMailLink(const QString &address, const QString &subject, const QString &body);

// What the splash's mail link and the error reporter say when no support
// address is set up (no mail is opened then).
inline const QString kNoSupportAddress = QStringLiteral("No support address has been set up.");

// The usage tips 5, 6 and 7 as the tip box shows them (two lines joined by
// CR LF); empty for any other number.
QString TipText(int tip);
inline const QString kTipTitle =
    QStringLiteral("Numerast Tips are on, use the menu Settings/options to turn these Tips off");

} // namespace nm
