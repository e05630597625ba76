// The program as it starts (its program folder from NUMERAST_HOME), with one
// more thing done once its main window shows the draws: the draw shown is
// deleted with "Delete", which reaches the file only when the window
// closes. Then it prints "deleted" and runs on until it ends. Every message
// box the program shows is printed as "shown: <text>" (line breaks as "|")
// and answered as a user who keeps the changes would: questions No.
// With the argument "scan-statistics", once the draw is deleted the
// statistics window opens and scans one draw a slice, each slice a
// millisecond longer, as on a slow machine (30,000 draws take more than
// 30 seconds): it prints "scanning" when the scan runs and "scan ended:
// stopped" (or "finished", "failed") when it ends.

#include "drawdb/DrawModel.h"
#include "ui/drawdb/DrawEntryPanel.h"
#include "ui/drawdb/MainWindow.h"
#include "ui/shell/ProgramStart.h"
#include "ui/shell/frmMain.h"
#include "ui/statistics/StatisticWindow.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/SliceDriver.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

#include <cstdio>

using namespace nm;

namespace {

frmMain *theFrame()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *frame = qobject_cast<frmMain *>(w))
            return frame;
    return nullptr;
}

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

QString endText(SliceDriver::End end)
{
    switch (end) {
    case SliceDriver::End::Finished: return QStringLiteral("finished");
    case SliceDriver::End::Stopped: return QStringLiteral("stopped");
    case SliceDriver::End::Failed: break;
    }
    return QStringLiteral("failed");
}

// Opens the statistics window and starts its scan, one draw a slice, each
// a millisecond longer.
void scanStatistics(frmMain &frame)
{
    auto *w = qobject_cast<StatisticWindow *>(frame.registry().show(QStringLiteral("StatisticWindow")));
    auto *driver = w ? w->findChild<SliceDriver *>(QStringLiteral("ScanDriver")) : nullptr;
    auto *scan = w ? w->findChild<ClickLabel *>(QStringLiteral("CmdScan")) : nullptr;
    if (!driver || !scan) {
        say(QStringLiteral("no statistics window"));
        return;
    }
    w->setDrawsPerSlice(1);
    QObject::connect(driver, &SliceDriver::progress, w, [] { QThread::msleep(1); });
    QObject::connect(driver, &SliceDriver::ended, w,
                     [](SliceDriver::End end) { say(QStringLiteral("scan ended: ") + endText(end)); });
    scan->click();
    if (w->scanning())
        say(QStringLiteral("scanning"));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool statistics = app.arguments().contains(QStringLiteral("scan-statistics"));
    Prompts::setTestMode(true);
    bool deleted = false;
    qsizetype said = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &app, [&] {
        const QList<Prompts::Shown> shown = Prompts::shown();
        for (; said < shown.size(); ++said)
            say(QStringLiteral("shown: ") + QString(shown.at(said).text).replace(u'\n', u'|'));
        if (deleted)
            return;
        frmMain *frame = theFrame();
        MainWindow *main = frame ? frame->mainWindow(false) : nullptr;
        if (!main || !main->entry() || frame->registry().model().count() == 0)
            return;
        main->entry()->Command18_Click();
        deleted = true;
        say(QStringLiteral("deleted"));
        if (statistics)
            scanStatistics(*frame);
    });
    watch.start(10);
    return runProgram();
}
