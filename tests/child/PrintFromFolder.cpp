// A program that prints a short report into a PDF file as Numerast does, for
// the platform tests, which run it from folders with and without the print
// module beside it:
//   print_from_folder <pdf file>
// writes what printing answered on standard output: "printed", or its error.

#include "platform/Printer.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QString error = nm::PrintTextToPdf(QStringLiteral("First line\nSecond line"), QString::fromLocal8Bit(argv[1]));
    QTextStream(stdout) << (error.isEmpty() ? QStringLiteral("printed") : error) << Qt::endl;
    return 0;
}
