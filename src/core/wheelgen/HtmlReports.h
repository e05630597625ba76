#pragma once

#include "wheelgen/WheelGeneration.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

class QIODevice;

namespace nm {

class Settings;

// The HTML reports of the wheel window: Windows-1252 text, one HTML line per
// text line, each ended by CR LF. Every value put into the HTML passes
// through htmlEscape, since wheel titles come from a downloadable file.

// "&", "<", ">" and '"' as character references.
QString htmlEscape(const QString &text);

// The product's web addresses shown at the foot of a report. An address that
// is not an http or https address with a host (an empty one included) leaves
// its link out.
struct ReportLinks {
    QString homePage;
    QString forum;
    // "HomePageAddress" and "ForumAddress" of the settings.
    static ReportLinks fromSettings(const Settings &settings);
};

// A report file name: the prefix, then day, month, four-digit year, hour,
// minute and second joined by "-" without leading zeros, then ".html"
// ("Numerast-Wheel-" at 7 March 2005 14:05:09 gives
// "Numerast-Wheel-7-3-2005-14-5-9.html").
QString reportFileName(const QString &prefix, const QDateTime &when);
inline const QString kWheelReportPrefix = QStringLiteral("Numerast-Wheel-");
inline const QString kWinReportPrefix = QStringLiteral("Numerast-Win-Report-");

// The lines of a report joined as its bytes.
QByteArray reportBytes(const QStringList &lines);
// Writes the bytes to the device; an error text, empty when all were written.
QString writeReportBytes(QIODevice &device, const QByteArray &bytes);
// True when a footer may link to the address: http or https with a host.
bool isFooterLinkAddress(const QString &address);
// The last six lines of both reports: the two links (each left out when its
// address may not be linked, see isFooterLinkAddress), "Created by Numerast", the end of the body and two
// "</html>".
QStringList reportFootLines(const ReportLinks &links);

// The lines of the wheel report of a generated wheel (its lines in
// ascending order).
QStringList wheelReportLines(const GeneratedWheel &wheel, const ReportLinks &links);
// Writes the wheel report to a device; an error text, empty on success.
QString writeWheelReport(QIODevice &device, const GeneratedWheel &wheel, const ReportLinks &links);

// Where a report was saved, or why not.
struct SavedReport {
    QString path;  // the file written
    QString error; // empty on success
    bool ok() const { return error.isEmpty(); }
};

// Writes bytes as a file of the "Reports" folder of the program folder
// (found without regard to case, created when missing), replacing a file of
// the same name through a temporary file.
SavedReport saveReport(const QString &fileName, const QByteArray &bytes);

// "Print": the wheel report of the generated wheel as a new dated file of
// the "Reports" folder. A wheel without lines writes nothing (an empty path
// and no error).
SavedReport MakeWheel(const GeneratedWheel &wheel, const ReportLinks &links, const QDateTime &now);

} // namespace nm
