#include "platform/Printer.h"

#include "shell/LineBreaks.h"
#include "shell/TextFiles.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextOption>

namespace nm {
namespace {
QString &fileTarget()
{
    static QString path;
    return path;
}

bool &noPrinter()
{
    static bool none = false;
    return none;
}

QString printPages(QPrinter &printer, const QString &text, const QString &jobName);
} // namespace

void setPrintToFile(const QString &pdfPath)
{
    fileTarget() = pdfPath;
}

void setNoPrinterForTests(bool none)
{
    noPrinter() = none;
}

bool PrinterInstalled()
{
    if (noPrinter())
        return false;
    return !fileTarget().isEmpty() || !QPrinterInfo::defaultPrinter().isNull();
}

QString PrintText(const QString &text, const QString &jobName)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!fileTarget().isEmpty() && !noPrinter()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fileTarget());
    } else {
        const QPrinterInfo info = noPrinter() ? QPrinterInfo() : QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return QStringLiteral("No printer is installed, so the report could not be printed.");
        printer.setPrinterName(info.printerName());
    }
    return printPages(printer, text, jobName);
}

QString PrintTextToPdf(const QString &text, const QString &pdfPath, const QString &jobName)
{
    const QString part = pdfPath + QStringLiteral(".part");
    QFile::remove(part);
    QString error;
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(part);
        error = printPages(printer, text, jobName);
    }
    // The pages are checked before they replace the file, which is then
    // written as every file of the program is: whole, or not at all.
    QByteArray pages;
    if (error.isEmpty()
        && (!ReadFileBytes(part, &pages).isEmpty() || !pages.startsWith("%PDF-") || !pages.contains("%%EOF")))
        error = QStringLiteral("The PDF file %1 was not written whole.").arg(pdfPath);
    QFile::remove(part);
    if (error.isEmpty())
        error = WriteFileBytes(pdfPath, pages);
    return error;
}

namespace {
QString printPages(QPrinter &printer, const QString &text, const QString &jobName)
{
    printer.setDocName(jobName.isEmpty() ? QStringLiteral("Numerast report") : jobName);
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);

    QPainter painter;
    if (!painter.begin(&printer))
        return QStringLiteral("The printer could not be started, so the report was not printed.");

    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&printer);
    doc.setDefaultFont(QFont(QStringLiteral("Times New Roman"), 11));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc.setDefaultTextOption(option);
    doc.setPlainText(toDisplayLines(text));
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    doc.setPageSize(page.size());

    const int pages = doc.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !printer.newPage()) {
            painter.end();
            return QStringLiteral("The printer could not start page %1, so the report was not printed whole.").arg(i + 1);
        }
        painter.save();
        painter.translate(0, -i * page.height());
        doc.drawContents(&painter, QRectF(0, i * page.height(), page.width(), page.height()));
        painter.restore();
    }
    const bool ended = painter.end();
    if (!ended || printer.printerState() == QPrinter::Error)
        return QStringLiteral("The printer reported an error, so the report may not have been printed.");
    return {};
}
} // namespace

} // namespace nm
