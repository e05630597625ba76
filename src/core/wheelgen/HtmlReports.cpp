/*
 * Builds the wheel report as HTML lines and turns it into Windows-1252 bytes with lines joined by
 * CR LF. wheelReportLines assembles the header, an information table, one line per wheel line and
 * the footer from reportFootLines. reportBytes encodes the list; writeReportBytes then sends it to
 * a device, or saveReport writes it under a dated name in the reports folder. Text taken from the
 * wheel or the settings passes through htmlEscape before entering the markup, and footer addresses
 * are first tested with isFooterLinkAddress.
 */
#include "wheelgen/HtmlReports.h"

#include "drawdb/WebLinks.h"
#include "shell/ProgramFolder.h"
#include "shell/Settings.h"
#include "shell/TextFiles.h"
#include "shell/TimeTexts.h"
#include "shell/Win1252.h"

#include <QDir>
#include <QIODevice>

namespace nm {
namespace {

// Every pair of blanks as one blank, at most 30 times, from the left.
QString singleBlanks(QString text)
{
    // Each pass merges one pair and searches again from the start, so a run of four blanks takes
    // three passes; runs needing more than 30 passes in total stay partly doubled.
    for (int n = 0; n < 30; ++n) {
        const qsizetype at = text.indexOf(QLatin1String("  "));
        if (at < 0)
            break;
        text.replace(at, 2, QStringLiteral(" "));
    }
    return text;
}

} // namespace

QString htmlEscape(const QString &text)
{
    QString out;
    // Reserving the input length covers text with nothing to expand.
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        // Each input character is mapped once, so an existing reference such as "&amp;" becomes
        // "&amp;amp;" rather than passing through.
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'"': out += QLatin1String("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

ReportLinks ReportLinks::fromSettings(const Settings &settings)
{
    // Both addresses are trimmed of surrounding blanks before use.
    return {settings.read(keys::HomePageAddress).trimmed(), settings.read(keys::ForumAddress).trimmed()};
}

QString reportFileName(const QString &prefix, const QDateTime &when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    // The values are not padded, so 7 March 2005 at 14:05:09 gives "7-3-2005-14-5-9".
    return prefix
           + QStringLiteral("%1-%2-%3-%4-%5-%6.html")
                 .arg(d.day())
                 .arg(d.month())
                 .arg(d.year())
                 .arg(t.hour())
                 .arg(t.minute())
                 .arg(t.second());
}

QByteArray reportBytes(const QStringList &lines)
{
    return toWin1252(joinLinesCrLf(lines));
}

bool isFooterLinkAddress(const QString &address)
{
    // The settings file is plain text anyone can edit: a "javascript:" or
    // "file:" address in a report the user opens in a browser would run or
    // open whatever it names.
    return !WebLinks::openableWebAddress(address).isEmpty();
}

QStringList reportFootLines(const ReportLinks &links)
{
    QString home = QStringLiteral("<font size=\"1\"><p align=\"center\">");
    // The home link and its trailing non-breaking space appear only for an accepted address; the
    // paragraph opens either way.
    if (isFooterLinkAddress(links.homePage))
        home += QStringLiteral("<a href=\"") + htmlEscape(links.homePage) + QStringLiteral("\">Numerast Home Page</a>&nbsp;");
    QString forum;
    if (isFooterLinkAddress(links.forum))
        forum = QStringLiteral("<a href=\"") + htmlEscape(links.forum) + QStringLiteral("\">Numerast Forums</a>");
    // The forum line always closes the paragraph and font opened on the home line, even when both
    // links are left out.
    forum += QStringLiteral("</p></font>");
    return {home,
            forum,
            QStringLiteral("<p align=\"center\"><font size=\"1\">Created by Numerast</font></p>"),
            QStringLiteral("</body>"),
            QStringLiteral("</html>"),
            QStringLiteral("</html>")};
}

QStringList wheelReportLines(const GeneratedWheel &wheel, const ReportLinks &links)
{
    const QString table500 =
        QStringLiteral("<table border=\"1\" cellspacing=\"1\" style=\"border-collapse: collapse\" width=\"500\">");
    // Each row is four lines: the row start, a 110-wide label cell, a 380-wide text cell and the
    // row end.
    auto row = [](const QString &first, const QString &second) {
        return QStringList{QStringLiteral("<tr>"), QStringLiteral("<td width=\"110\">") + first + QStringLiteral("</td>"),
                           QStringLiteral("<td width=\"380\">") + second + QStringLiteral("</td>"),
                           QStringLiteral("</tr>")};
    };
    QStringList l{
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<title>Numerast Wheel</title>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body style=\"font-family: Verdana; font-size: 8px\">"),
        QStringLiteral("<br>"),
        QStringLiteral("<div align=\"center\">"),
        table500,
        QStringLiteral("<tr>"),
        QStringLiteral("<td bgcolor=\"#00FFFF\"><b>Numerast 2005</b></td>"),
        QStringLiteral("</tr>"),
        QStringLiteral("<tr>"),
        QStringLiteral("<td bgcolor=\"#FFFFFF\">") + htmlEscape(wheel.name) + QStringLiteral("</td>"),
        QStringLiteral("</tr>"),
        QStringLiteral("</table>"),
        QStringLiteral("<table border=\"1\" cellspacing=\"1\" style=\"border-collapse: collapse\" width=\"500\" id=\"table4\">"),
        QStringLiteral("<tr>"),
        QStringLiteral("<td bgcolor=\"#00FFFF\">"),
        QStringLiteral("<p>Wheel Information</td>"),
        QStringLiteral("</tr>"),
        QStringLiteral("</table>"),
        QStringLiteral("<table border=\"1\" cellspacing=\"1\" bgcolor=\"#F5F5F5\" style=\"border-collapse: collapse\" width=\"500\">"),
    };
    l << row(QStringLiteral("Pick: ") + QString::number(wheel.pick), QStringLiteral("Numbers drawn in lottery"));
    l << row(QStringLiteral("Pool: ") + QString::number(wheel.pool), QStringLiteral("Range covered in wheel"));
    l << row(QStringLiteral("Match: ") + QString::number(wheel.match), QStringLiteral("Matches needed for a win"));
    l << row(QStringLiteral("Combos: ") + QString::number(wheel.combos),
             QStringLiteral("Number of combinations this wheel covers"));
    l << row(QStringLiteral("Tickets: ") + QString::number(wheel.tickets),
             QStringLiteral("Amount of lines, equals the cost of this wheel"));
    // The user's numbers appear as NumbersToText formats them, escaped like the name.
    l << row(QStringLiteral("Wheeled:"), htmlEscape(NumbersToText(wheel.userNumbers)));
    l << QStringLiteral("</table>") << QStringLiteral("<br>") << table500
      << QStringLiteral("<tr align=\"center\">") << QStringLiteral("<td bgcolor=\"#00FFFF\">")
      << QStringLiteral("<p >Wheel Start</td>") << QStringLiteral("</tr>") << QStringLiteral("<tr align=\"center\">")
      << QStringLiteral("<td bgcolor=\"#F5F5F5\">");
    // Lines keep the wheel's stored order; doubled blanks are collapsed, then the text is escaped,
    // and each line ends with a break inside a single cell.
    for (const QString &line : wheel.sortedLines)
        l << htmlEscape(singleBlanks(line)) + QStringLiteral(" <br>");
    l << QStringLiteral("</td>") << QStringLiteral("</tr>") << QStringLiteral("<tr>")
      << QStringLiteral("<td bgcolor=\"#00FFFF\">") << QStringLiteral("<p align=\"center\">Wheel End</td>")
      << QStringLiteral("</tr>") << QStringLiteral("</table>") << QStringLiteral("</div>");
    l << reportFootLines(links);
    return l;
}

QString writeReportBytes(QIODevice &device, const QByteArray &bytes)
{
    // A partial write counts as failure, as does -1 from an error.
    if (device.write(bytes) != bytes.size())
        return QStringLiteral("The report could not be written: %1").arg(device.errorString());
    return {};
}

QString writeWheelReport(QIODevice &device, const GeneratedWheel &wheel, const ReportLinks &links)
{
    return writeReportBytes(device, reportBytes(wheelReportLines(wheel, links)));
}

SavedReport saveReport(const QString &fileName, const QByteArray &bytes)
{
    const QString dir = ProgramFolder::reportsDir();
    // mkpath also succeeds when the folder already exists, so only a real failure stops here.
    if (!QDir().mkpath(dir))
        return {{}, QStringLiteral("The folder %1 could not be created.").arg(QDir::toNativeSeparators(dir))};
    const QString path = QDir(dir).filePath(fileName);
    // An error from WriteFileBytes is returned as is, with an empty path.
    if (QString error = WriteFileBytes(path, bytes); !error.isEmpty())
        return {{}, error};
    return {path, {}};
}

SavedReport MakeWheel(const GeneratedWheel &wheel, const ReportLinks &links, const QDateTime &now)
{
    // A wheel without lines returns empty path and error, which ok() reads as success.
    if (wheel.sortedLines.isEmpty())
        return {};
    // The bytes are built once and saved under the wheel prefix with the date and time of now.
    return saveReport(reportFileName(kWheelReportPrefix, now), reportBytes(wheelReportLines(wheel, links)));
}

} // namespace nm
