// The program's printing, built as a module of its own that the program loads
// the first time it prints (platform/Printer.cpp): the print support library
// and what it brings along are not loaded at every start.

#include "printing/PrintModule.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace nm {
namespace {

QString printerErrorMessage()
{
    return QStringLiteral("The printer reported an error, so the report may not have been printed.");
}

void defaultPrinterName(QString *name)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    *name = info.isNull() ? QString() : info.printerName();
}

// The lines of the text set in one type size on the printer: each line one
// line, never wrapped. A tab moves on to the next tab stop (the look's
// distance, scaled to this size) past where the text stands, as in the
// report window; the runs of text between tabs are placed here, since a text
// layout would measure the stops in screen pixels.
class SetLines {
public:
    SetLines(const QStringList &lines, const PrintLook &look, qreal pointSize, QPaintDevice *device)
        : m_font(sizedFont(look.fontFamily, pointSize)), m_metrics(m_font, device)
    {
        const qreal pixelsPerPoint = device->logicalDpiX() / 72.0;
        const qreal tabStop = look.tabStopPoints * pointSize / look.pointSize * pixelsPerPoint;
        m_lines.reserve(static_cast<size_t>(lines.size()));
        for (const QString &text : lines) {
            Line line;
            qreal x = 0;
            const QStringList runs = text.split(u'\t');
            for (qsizetype i = 0; i < runs.size(); ++i) {
                if (i > 0)
                    x = (std::floor(x / tabStop) + 1) * tabStop;
                line.runs.push_back({runs[i], x});
                x += m_metrics.horizontalAdvance(runs[i]);
                if (!runs[i].isEmpty())
                    line.width = x;
            }
            m_widest = std::max(m_widest, line.width);
            m_lines.push_back(std::move(line));
        }
    }

    qreal widest() const { return m_widest; }
    qreal lineSpacing() const { return m_metrics.lineSpacing(); }
    qsizetype count() const { return static_cast<qsizetype>(m_lines.size()); }

    // Cuts every line wider than width after its last character that ends
    // within it.
    void cutAt(qreal width)
    {
        for (Line &line : m_lines) {
            if (line.width <= width)
                continue;
            std::erase_if(line.runs, [width](const Run &run) { return run.x >= width; });
            Run &last = line.runs.back(); // the first run starts at 0
            qsizetype fits = 0;
            qsizetype over = last.text.size() + 1;
            while (over - fits > 1) {
                const qsizetype middle = (fits + over) / 2;
                (last.x + m_metrics.horizontalAdvance(last.text.left(middle)) <= width ? fits : over) = middle;
            }
            if (fits > 0 && last.text[fits - 1].isHighSurrogate())
                --fits;
            last.text.truncate(fits);
            line.width = last.x + m_metrics.horizontalAdvance(last.text);
        }
    }

    // Draws the line index with its top at y.
    void draw(QPainter *painter, qsizetype index, qreal y) const
    {
        painter->setFont(m_font);
        for (const Run &run : m_lines[static_cast<size_t>(index)].runs)
            if (!run.text.isEmpty())
                painter->drawText(QPointF(run.x, y + m_metrics.ascent()), run.text);
    }

private:
    static QFont sizedFont(const QString &family, qreal pointSize)
    {
        QFont font(family);
        font.setPointSizeF(pointSize);
        return font;
    }

    struct Run {
        QString text;
        qreal x = 0;
    };
    struct Line {
        std::vector<Run> runs;
        qreal width = 0; // to the end of its last text
    };

    QFont m_font;
    QFontMetricsF m_metrics;
    qreal m_widest = 0;
    std::vector<Line> m_lines;
};

// A look without a type size or tab stops (a font sized in pixels, say)
// takes the standard one's, the tab stops in proportion to the type.
PrintLook usable(PrintLook look)
{
    const PrintLook standard;
    if (!(look.pointSize > 0))
        look.pointSize = standard.pointSize;
    if (!(look.tabStopPoints > 0))
        look.tabStopPoints = standard.tabStopPoints * look.pointSize / standard.pointSize;
    return look;
}

// A page to paint on: a printer's, or a PDF writer's.
struct Pages {
    QPagedPaintDevice *device;
    int resolution;

    QRect paintRect() const { return device->pageLayout().paintRectPixels(resolution); }
};

// Turns the page and picks the type size so that the widest line fits, as
// PrintLook says; returns the lines set in that size, cut where they still do
// not fit.
std::unique_ptr<SetLines> fitLines(const QStringList &lines, const PrintLook &look, const Pages &pages)
{
    pages.device->setPageOrientation(QPageLayout::Portrait);
    auto set = std::make_unique<SetLines>(lines, look, look.pointSize, pages.device);
    if (set->widest() <= pages.paintRect().width())
        return set;
    pages.device->setPageOrientation(QPageLayout::Landscape);
    const qreal width = pages.paintRect().width();
    // Type does not shrink in exact proportion to its size: try again a
    // little smaller while a line is still too wide.
    qreal size = look.pointSize;
    for (int tries = 0; tries < 8 && set->widest() > width && size > PrintLook::kSmallestPointSize; ++tries) {
        size = std::max(PrintLook::kSmallestPointSize, size * width / set->widest() * 0.995);
        set = std::make_unique<SetLines>(lines, look, size, pages.device);
    }
    set->cutAt(width);
    return set;
}

// Sets the text on the pages and paints them; why not, empty when every
// page was painted.
QString paintPages(const PrintJob &job, const Pages &pages)
{
    QStringList lines = job.lines.split(u'\n');
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast(); // the end of the last line
    const std::unique_ptr<SetLines> set = fitLines(lines, usable(job.look), pages);

    QPainter painter;
    if (!painter.begin(pages.device))
        return QStringLiteral("The printer could not be started, so the report was not printed.");
    const qreal pageHeight = pages.paintRect().height();
    const auto perPage = std::max<qsizetype>(1, static_cast<qsizetype>(pageHeight / set->lineSpacing()));
    for (qsizetype i = 0; i < set->count(); ++i) {
        const qsizetype onPage = i % perPage;
        if (i > 0 && onPage == 0 && !pages.device->newPage()) {
            painter.end();
            return QStringLiteral("The printer could not start page %1, so the report was not printed whole.")
                .arg(i / perPage + 1);
        }
        set->draw(&painter, i, static_cast<qreal>(onPage) * set->lineSpacing());
    }
    if (!painter.end())
        return printerErrorMessage();
    return {};
}

void printPages(const PrintJob &job, QString *error)
{
    *error = QString();
    QPrinter printer(QPrinter::HighResolution);
    if (!job.pdfPath.isEmpty() || job.pdfDevice) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        // An empty name would turn the printer back to the system's.
        if (!job.pdfPath.isEmpty())
            printer.setOutputFileName(job.pdfPath);
    } else {
        printer.setPrinterName(job.printerName);
    }
    printer.setDocName(job.docName);
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    if (!job.pdfDevice) {
        *error = paintPages(job, {&printer, printer.resolution()});
        if (error->isEmpty() && printer.printerState() == QPrinter::Error)
            *error = printerErrorMessage();
        return;
    }
    // Into a device the pages go through a PDF writer, set up as the printer
    // would print them into a file; the caller sees on the device whether
    // every byte was written.
    QPdfWriter writer(job.pdfDevice);
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    writer.setTitle(job.docName);
    writer.setCreator(printer.creator());
    *error = paintPages(job, {&writer, writer.resolution()});
}

const PrintModuleEntries kEntries{&defaultPrinterName, &printPages};

} // namespace
} // namespace nm

const nm::PrintModuleEntries *nmPrintModuleEntries()
{
    return &nm::kEntries;
}
