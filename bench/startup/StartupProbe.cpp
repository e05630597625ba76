#include "PaintWatch.h"

#include "ui/shell/ProgramStart.h"

#include <QApplication>

// The program as its own main() starts it, ending when the main window's
// list of draws is first painted.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    PaintWatch watch;
    return nm::runProgram();
}
