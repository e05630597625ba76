#pragma once

// What the print module (PrintPages.cpp, built as a library of its own) offers
// the program (platform/Printer.cpp, which loads it the first time it
// prints). Both sides include this header, so the types of the entries are
// written once: the module fills the table below with its functions, and the
// program finds the table by one symbol whose type it takes from the
// declaration at the end.

#include <QString>
#include <QtGlobal>

class QIODevice;

namespace nm {

// How the text is set on the page: the typeface and type size to start from,
// and the distance between tab stops in points at that size (the report
// window's own, so the columns line up as on the screen). A page shows each
// line of the text as one line: when the longest line is wider than the page
// at this size, the page is turned to landscape, then the type made smaller
// (the tab stops with it, down to kSmallestPointSize); what is still too wide
// is cut at the right margin.
struct PrintLook {
    QString fontFamily = QStringLiteral("Times New Roman");
    qreal pointSize = 10;
    qreal tabStopPoints = 60;

    static constexpr qreal kSmallestPointSize = 6;
};

// One print job.
struct PrintJob {
    QString lines;       // the text, lines separated by LF, tabs as they are
    QString docName;     // the job's name in the printer's queue
    QString printerName; // the printer, when pdfPath and pdfDevice are not given
    QString pdfPath;     // else the PDF file the pages are written into
    PrintLook look;
    // Else the open device the PDF is written into; the caller owns it and
    // checks it for failed writes (a full disk) afterwards.
    QIODevice *pdfDevice = nullptr;
};

struct PrintModuleEntries {
    // The default printer's name; empty when the system has none.
    void (*defaultPrinterName)(QString *name);
    // Prints the job; *error is empty when the pages were handed over whole.
    void (*printPages)(const PrintJob &job, QString *error);
};

// The symbol the program looks up in the module.
inline constexpr char kPrintModuleEntriesSymbol[] = "nmPrintModuleEntries";

} // namespace nm

// The module's one exported function: the table of its entries.
extern "C" Q_DECL_EXPORT const nm::PrintModuleEntries *nmPrintModuleEntries();
