// The program as it starts (its program folder from NUMERAST_HOME), with one
// more thing done once its main window shows the draws: the draw shown is
// deleted with "Delete", which reaches the file only when the window
// closes. Then it prints "deleted" and runs on until it ends. Every message
// box the program shows is printed as "shown: <text>" (line breaks as "|")
// and answered as a user who keeps the changes would: questions No.

#include "drawdb/DrawModel.h"
#include "ui/drawdb/DrawEntryPanel.h"
#include "ui/drawdb/MainWindow.h"
#include "ui/shell/ProgramStart.h"
#include "ui/shell/frmMain.h"
#include "ui/widgets/Prompts.h"

#include <QApplication>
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

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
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
    });
    watch.start(10);
    return runProgram();
}
