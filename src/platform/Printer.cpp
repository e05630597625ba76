#include "platform/Printer.h"

#include "shell/LineBreaks.h"

#include <QFile>
#include <QFileInfo>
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
    // The pages are checked on disk before the file takes its name.
    QFile written(part);
    if (error.isEmpty() && (!written.open(QIODevice::ReadOnly) || !written.read(5).startsWith("%PDF-")
                            || !written.readAll().contains("%%EOF")))
        error = QStringLiteral("The PDF file %1 was not written whole.").arg(pdfPath);
    written.close();
    if (error.isEmpty() && QFileInfo::exists(pdfPath) && !QFile::remove(pdfPath))
        error = QStringLiteral("The file %1 could not be replaced.").arg(pdfPath);
    if (error.isEmpty() && !QFile::rename(part, pdfPath))
        error = QStringLiteral("The PDF file could not be saved as %1.").arg(pdfPath);
    if (!error.isEmpty())
        QFile::remove(part);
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
