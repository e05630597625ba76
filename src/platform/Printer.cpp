#include "platform/Printer.h"

#include "shell/LineBreaks.h"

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
} // namespace

void setPrintToFile(const QString &pdfPath)
{
    fileTarget() = pdfPath;
}

QString PrintText(const QString &text, const QString &jobName)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!fileTarget().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fileTarget());
    } else {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return QStringLiteral("No printer is installed, so the report could not be printed.");
        printer.setPrinterName(info.printerName());
    }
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

} // namespace nm
