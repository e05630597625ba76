/*
 * Converts between twips and pixels at the horizontal logical DPI of the widget's screen, rounding
 * half to even; at 96 DPI, 1440 twips are 96 pixels.
 */
#include "ui/shell/Twips.h"

#include "shell/TextValue.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace nm {
namespace {

double logicalDpi(const QWidget *widget)
{
    const QScreen *s = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    // 96 when no screen exists at all.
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

} // namespace nm
