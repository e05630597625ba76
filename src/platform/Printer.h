#pragma once

#include <QString>

namespace nm {

// Prints a block of text on the default printer as one job. Returns an error
// text, empty when the job was handed to the printer.
QString PrintText(const QString &text);

// Tests (and users without a printer) send the job to a PDF file instead;
// an empty path restores the printer.
void setPrintToFile(const QString &pdfPath);

} // namespace nm
