#pragma once

#include <QByteArray>
#include <QString>

namespace nm {

// Every file the program reads or writes (draw file, reports, lists) holds
// Windows-1252 bytes; inside the program text is QString.
QString fromWin1252(const QByteArray &bytes);
QByteArray toWin1252(const QString &text);
// True when every character of the text has a Windows-1252 byte.
bool fitsWin1252(const QString &text);

// Text files use CR LF line ends. Splits on CR LF, lone LF or lone CR; a final
// line end does not start another line.
QStringList splitLines(const QString &text);
// Joins lines with CR LF after each one.
QString joinLinesCrLf(const QStringList &lines);

} // namespace nm
