#pragma once

#include <QString>

namespace nm {

// Prints a block of text on the default printer as one job, named after the
// report ("Numerast report" when no name is given). Returns an error text,
// empty when the job was handed to the printer.
QString PrintText(const QString &text, const QString &jobName = {});

// Tests (and users without a printer) send the job to a PDF file instead;
// an empty path restores the printer.
void setPrintToFile(const QString &pdfPath);

} // namespace nm
