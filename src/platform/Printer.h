#pragma once

#include "printing/PrintModule.h"

#include <QString>

namespace nm {

// True when the system has a default printer (or a test's PDF file stands
// in for one, below).
bool PrinterInstalled();

// Prints a block of text on the default printer as one job, named after the
// report ("Numerast report" when no name is given), each line of it one line
// on the page in the look given (PrintLook says how a line too wide for the
// page is fitted). Returns an error text, empty when the job was handed to
// the printer.
QString PrintText(const QString &text, const QString &jobName = {}, const PrintLook &look = {});

// Prints the same pages into a PDF file instead. The file is written beside
// its place and put there only when whole, so a failure leaves any earlier
// file of that name as it was. Returns an error text, empty on success.
QString PrintTextToPdf(const QString &text, const QString &pdfPath, const QString &jobName = {},
                       const PrintLook &look = {});

// Tests send the printer's job to a PDF file instead; an empty path restores
// the printer.
void setPrintToFile(const QString &pdfPath);
// Tests: the system has no printer, whatever is installed.
void setNoPrinterForTests(bool none);

} // namespace nm
