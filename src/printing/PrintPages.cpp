// The program's printing, built as a module of its own that the program loads
// the first time it prints (platform/Printer.cpp): the print support library
// and what it brings along are not loaded at every start.

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextOption>

// The default printer's name; empty when the system has none.
extern "C" Q_DECL_EXPORT void nmDefaultPrinterName(QString *name)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    *name = info.isNull() ? QString() : info.printerName();
}

// Prints the lines as one job named docName on the printer named, or into the
// PDF file pdfPath when one is given. *error is empty when the pages were
// handed over whole.
extern "C" Q_DECL_EXPORT void nmPrintPages(const QString &lines, const QString &docName, const QString &printerName,
                                           const QString &pdfPath, QString *error)
{
    *error = QString();
    QPrinter printer(QPrinter::HighResolution);
    if (!pdfPath.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
    } else {
        printer.setPrinterName(printerName);
    }
    printer.setDocName(docName);
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);

    QPainter painter;
    if (!painter.begin(&printer)) {
        *error = QStringLiteral("The printer could not be started, so the report was not printed.");
        return;
    }

    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&printer);
    doc.setDefaultFont(QFont(QStringLiteral("Times New Roman"), 11));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc.setDefaultTextOption(option);
    doc.setPlainText(lines);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    doc.setPageSize(page.size());

    const int pages = doc.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !printer.newPage()) {
            painter.end();
            *error = QStringLiteral("The printer could not start page %1, so the report was not printed whole.").arg(i + 1);
            return;
        }
        painter.save();
        painter.translate(0, -i * page.height());
        doc.drawContents(&painter, QRectF(0, i * page.height(), page.width(), page.height()));
        painter.restore();
    }
    const bool ended = painter.end();
    if (!ended || printer.printerState() == QPrinter::Error)
        *error = QStringLiteral("The printer reported an error, so the report may not have been printed.");
}
