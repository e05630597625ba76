#include "platform/Printer.h"

#include "shell/LineBreaks.h"
#include "shell/TextFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryFile>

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

// The printing module (src/printing), loaded the first time it is needed.
struct PrintModule {
    const PrintModuleEntries *entries = nullptr;
    QString error; // why it is not there
};

const PrintModule &printModule()
{
    static const PrintModule module = [] {
        PrintModule m;
        // Beside the program only: no folder from the environment, the
        // working folder or the build picks the code that is loaded.
        QLibrary file(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(NM_PRINT_MODULE_NAME)));
        if (!file.load()) {
            m.error = file.errorString();
            return m;
        }
        // The one cast: the symbol's type is the declaration both sides include.
        const auto entriesOf = reinterpret_cast<decltype(&nmPrintModuleEntries)>(file.resolve(kPrintModuleEntriesSymbol));
        m.entries = entriesOf ? entriesOf() : nullptr;
        if (!m.entries || !m.entries->defaultPrinterName || !m.entries->printPages)
            m.error = QStringLiteral("%1 lacks functions the program needs").arg(file.fileName());
        return m;
    }();
    return module;
}

QString printPages(const QString &text, const QString &jobName, const PrintLook &look, const QString &printerName,
                   const QString &pdfPath, QIODevice *pdfDevice = nullptr)
{
    const PrintModule &module = printModule();
    if (!module.error.isEmpty())
        return QStringLiteral("Printing is not available (%1), so the report was not printed.").arg(module.error);
    QString error;
    module.entries->printPages({toDisplayLines(text), jobName.isEmpty() ? QStringLiteral("Numerast report") : jobName,
                                printerName, pdfPath, look, pdfDevice},
                               &error);
    return error;
}

QString defaultPrinterName()
{
    const PrintModule &module = printModule();
    QString name;
    if (module.error.isEmpty())
        module.entries->defaultPrinterName(&name);
    return name;
}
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
    return !fileTarget().isEmpty() || !defaultPrinterName().isEmpty();
}

QString PrintText(const QString &text, const QString &jobName, const PrintLook &look)
{
    if (!fileTarget().isEmpty() && !noPrinter())
        return printPages(text, jobName, look, {}, fileTarget());
    const QString printer = noPrinter() ? QString() : defaultPrinterName();
    if (printer.isEmpty())
        return QStringLiteral("No printer is installed, so the report could not be printed.");
    return printPages(text, jobName, look, printer, {});
}

QString PrintTextToPdf(const QString &text, const QString &pdfPath, const QString &jobName, const PrintLook &look)
{
    // The pages go first into a file of the program's own in the system's
    // temporary folder, never beside the PDF: that folder is the user's, and
    // nothing in it but the PDF itself is written or removed.
    const QString shownPdf = QDir::toNativeSeparators(pdfPath);
    // Qt gives no temporary folder when the one named (TMPDIR) does not
    // exist: a file made in "" would land in the working folder.
    QString temporaryFolder = QDir::tempPath();
    const bool folderMissing = temporaryFolder.isEmpty();
    if (folderMissing)
        temporaryFolder = qEnvironmentVariable("TMPDIR", QStringLiteral("/tmp"));
    QTemporaryFile part(QDir(temporaryFolder).filePath(QStringLiteral("numerast-print-XXXXXX.pdf")));
    if (folderMissing || !part.open())
        return QStringLiteral("The PDF file %1 was not written: no temporary file could be made in the system's "
                              "temporary folder %2 (%3).")
            .arg(shownPdf, QDir::toNativeSeparators(temporaryFolder),
                 folderMissing ? QStringLiteral("it does not exist") : part.errorString());
    QString error = printPages(text, jobName, look, {}, {}, &part);
    // A write that failed (a full disk, a file-size limit) is named with the
    // system's reason and the folder where it failed. The pages still
    // buffered go now; a write cut short there gives no reason, so the rest
    // is tried once more, and that write says why.
    if (!part.flush())
        part.flush();
    if (error.isEmpty() && part.error() != QFileDevice::NoError)
        error = QStringLiteral("The PDF file %1 was not written: its pages could not be written into the temporary "
                               "file %2 in the system's temporary folder %3 (%4).")
                    .arg(shownPdf, QDir::toNativeSeparators(part.fileName()),
                         QDir::toNativeSeparators(temporaryFolder), part.errorString());
    part.close();
    // The pages are checked before they replace the file, which is then
    // written as every file of the program is: whole, or not at all.
    QByteArray pages;
    if (error.isEmpty()) {
        if (const QString why = ReadFileBytes(part.fileName(), &pages); !why.isEmpty())
            error = QStringLiteral("The PDF file %1 was not written: %2").arg(shownPdf, why);
        else if (!pages.startsWith("%PDF-") || !pages.contains("%%EOF"))
            error = QStringLiteral("The PDF file %1 was not written whole.").arg(pdfPath);
    }
    if (error.isEmpty())
        error = WriteFileBytes(pdfPath, pages);
    return error;
}

} // namespace nm
