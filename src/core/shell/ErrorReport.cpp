/*
 * Builds the texts for reporting a failed operation. operationFailure fills an ErrorReport, which
 * then feeds the prompt shown to the user, the mail subject and the mail body. The prompt and the
 * body share the same headline and detail lines, so both quote the same fields. The mail link
 * percent-encodes the address, subject and body into one mailto URL. The tip texts for the tip box
 * live here too.
 */
#include "shell/ErrorReport.h"

#include <QLocale>
#include <QStringList>
#include <QUrl>

namespace nm {
namespace {

// Every multi-line text here is joined with CR LF.
const QString kCrLf = QStringLiteral("\r\n");

QString headline(const ErrorReport &r)
{
    return r.window + QStringLiteral(" has preformed an illigal operation at ") + r.procedure;
}

// The lines from "Error Details: " to "Error LastDllError [..] ".
QStringList details(const ErrorReport &r)
{
    // The empty QString becomes a blank line after "Error Details: " once the lines are joined.
    return {QStringLiteral("Error Details: "),
            QString(),
            QStringLiteral("Error Number [") + r.number + QStringLiteral("] "),
            QStringLiteral("Error Source [") + r.source + QStringLiteral("] "),
            QStringLiteral("Error Description [") + r.description + QStringLiteral("] "),
            QStringLiteral("Error LastDllError [") + QString::number(r.lastError) + QStringLiteral("] ")};
}

QString encode(const QString &text, const QByteArray &keep = {})
{
    // Every character except the unreserved ones and those in keep is percent-encoded, so the
    // result is ASCII and fromLatin1 reads it unchanged; CR LF becomes "%0D%0A".
    return QString::fromLatin1(QUrl::toPercentEncoding(text, keep));
}

} // namespace

ErrorReport operationFailure(const QString &window, const QString &procedure, const QString &description)
{
    ErrorReport r;
    r.window = window;
    r.procedure = procedure;
    r.description = description;
    r.source = QStringLiteral("Numerast");
    // lastError keeps the struct's default of 0.
    r.number = QStringLiteral("0");
    return r;
}

QString errorReportPrompt(const ErrorReport &report)
{
    // Ten lines in all: headline, blank, six detail lines, blank, then the question.
    QStringList lines{headline(report), QString()};
    lines += details(report);
    lines += {QString(), QStringLiteral("Do you wish to report the error to us")};
    return lines.join(kCrLf);
}

QString errorReportSubject(const ErrorReport &report, const QDate &today)
{
    // The date follows the system locale, so the same day reads differently on different machines.
    return QStringLiteral("Numerast ERROR - ") + report.description + QStringLiteral(" - Date ")
           + QLocale::system().toString(today, QLocale::ShortFormat);
}

QString errorReportBody(const ErrorReport &report, const QString &version, const QString &databaseName)
{
    QStringList lines{QStringLiteral("Numerast Error report "), headline(report), QString()};
    lines += details(report);
    lines += QStringLiteral("Version [") + version + QStringLiteral("] ");
    lines += QStringLiteral("Current Database [")
             + (databaseName.isEmpty() ? QStringLiteral("Not Found!") : databaseName) + QStringLiteral("] ");
    return lines.join(kCrLf);
}

QString mailToLink(const QString &address)
{
    // The text is trimmed first, so blanks around the address don't turn into %20, and "@" is kept
    // readable.
    return QStringLiteral("mailto:") + encode(address.trimmed(), "@");
}

QString errorReportMailLink(const QString &address, const QString &subject, const QString &body)
{
    // Subject and body keep no characters unencoded, so "&", "=" and "?" in them become %26, %3D
    // and %3F and cannot start another field.
    return mailToLink(address) + QStringLiteral("?subject=") + encode(subject) + QStringLiteral("&body=")
           + encode(body);
}

QString TipText(int tip)
{
    switch (tip) {
    case 5:
        return QStringLiteral("Tip: You may paste one line of numbers including the date into field B1") + kCrLf
               + QStringLiteral("You may use the reset button to cancel the Add action at any time");
    case 6:
        // Tip 6 has one line of text followed by CR LF, so its second line is empty.
        return QStringLiteral("Tip: You can right click the graph for additional options") + kCrLf;
    case 7:
        return QStringLiteral("Tip: Click scan to begin analysing the lottery results") + kCrLf
               + QStringLiteral("When the scan completes click the Make Wheel button to use the results in a wheel");
    default:
        return {};
    }
}

} // namespace nm
