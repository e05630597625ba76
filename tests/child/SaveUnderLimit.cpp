// Starts as the program does, then adds a draw to a database and saves an
// edit of it, printing what each write said. The core tests run it under a
// real file-size limit ("ulimit -f"). With --without-start it skips the
// program's start, to show what that start is for.

#include "drawdb/DrawModel.h"
#include "shell/FileSizeSignal.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2)
        return 64;
    if (!args.contains(QStringLiteral("--without-start")))
        nm::ignoreFileSizeSignal();

    nm::DrawModel model;
    if (const QString error = model.open(args.at(1)); !error.isEmpty()) {
        std::printf("open: %s\n", qPrintable(error));
        return 65;
    }
    nm::DrawRecord draw;
    for (int i = 0; i < 6; ++i)
        draw.ball(i) = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    draw.BB = QStringLiteral("07");
    draw.DrawDay = QStringLiteral("Saturday");
    draw.DrawDate = QStringLiteral("01/01/05");
    std::printf("append: %s\n", qPrintable(model.append(draw)));
    std::fflush(stdout);
    model.replace(1, draw);
    std::printf("save: %s\n", qPrintable(model.save()));
    std::printf("still running\n");
    return 0;
}
