#include "BenchApp.h"
#include "TempProgramFolder.h"

#include "reporting/ReportFiles.h"
#include "shell/LineBreaks.h"
#include "ui/reporting/DirectorySort.h"
#include "ui/reporting/PrintWindow.h"
#include "ui/widgets/Prompts.h"

#include <QListWidget>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

namespace {

constexpr int kLines = 32768;

// A program folder holding a report file of 32,768 lines.
struct BigReport {
    nm::test::TempProgramFolder folder;
    QString text;
    BigReport()
    {
        for (int i = 1; i <= kLines; ++i)
            text += QStringLiteral("%1 has appeard %2 times in 3038 draws, avarage appearance = 6.5 Draws.\r\n")
                        .arg(i % 99 + 1, 2, 10, QLatin1Char('0'))
                        .arg(i % 1000, 3, 10, QLatin1Char('0'));
        text.chop(2); // the file adds the last line break
        nm::saveReportFile(QStringLiteral("Big"), text);
    }
};

BigReport &bigReport()
{
    static BigReport r;
    return r;
}

// The baseline: the text put into a plain text box as it is.
void BM_SetPlainText32768(benchmark::State &state)
{
    nm::bench::app();
    const QString shown = nm::toDisplayLines(bigReport().text + QStringLiteral("\r\n"));
    QPlainTextEdit box;
    box.setFont(QFont(QStringLiteral("Times New Roman"), 10));
    box.setLineWrapMode(QPlainTextEdit::NoWrap);
    box.show();
    for (auto _ : state) {
        box.setPlainText(shown);
        benchmark::DoNotOptimize(box.document()->blockCount());
    }
    state.counters["lines"] = box.document()->blockCount();
}
BENCHMARK(BM_SetPlainText32768)->Unit(benchmark::kMillisecond);

// Opening the report file from the report window's dialog: reading the file,
// its line breaks and the text box, to the report shown.
void BM_OpenReport32768(benchmark::State &state)
{
    nm::bench::app();
    bigReport();
    nm::Prompts::setTestMode(true);
    {
        nm::PrintWindow window;
        window.show();
        nm::DirectorySort *dialog = window.fileDialog();
        dialog->OpenWindow();
        for (auto _ : state) {
            dialog->File1->setCurrentRow(0); // opening reads the folder again
            dialog->cmdOpenSave_Click();
            benchmark::DoNotOptimize(window.findChild<QPlainTextEdit *>(QStringLiteral("Text1(1)"))->blockCount());
        }
        state.counters["lines"] = window.findChild<QPlainTextEdit *>(QStringLiteral("Text1(1)"))->blockCount();
    }
    nm::Prompts::setTestMode(false);
}
BENCHMARK(BM_OpenReport32768)->Unit(benchmark::kMillisecond);

} // namespace
