#include "ui/widgets/Twips.h"

#include "shell/TextValue.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace nm {
namespace {

double logicalDpi(const QWidget *widget)
{
    // With one screen every widget is on it: asking the widget which screen
    // it is on walks up to its window and searches the screens each time.
    const QList<QScreen *> screens = QGuiApplication::screens();
    const QScreen *s = screens.size() == 1 ? screens.front()
                       : widget && widget->screen() ? widget->screen()
                                                    : QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchX() : 96.0;
}

} // namespace

int twipsToPixels(const QWidget *widget, double twips)
{
    return static_cast<int>(roundHalfEven(twips * logicalDpi(widget) / 1440.0));
}

int pixelsToTwips(const QWidget *widget, int pixels)
{
    return static_cast<int>(roundHalfEven(pixels * 1440.0 / logicalDpi(widget)));
}

QRect twipsRect(const QWidget *widget, double left, double top, double width, double height)
{
    return {twipsToPixels(widget, left), twipsToPixels(widget, top), twipsToPixels(widget, width),
            twipsToPixels(widget, height)};
}

void placeTwips(QWidget *widget, double left, double top, double width, double height)
{
    widget->setGeometry(twipsRect(widget, left, top, width, height));
}

} // namespace nm
