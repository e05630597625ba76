/*
 * Converts between QColor and packed &H00BBGGRR integers, red in the low byte, and fills a
 * widget's window background from such a value.
 */
#include "ui/widgets/Colours.h"

#include <QPalette>
#include <QWidget>

namespace nm {

QColor colourFromBgr(quint32 bgr)
{
    // For example, 0xC00000 gives red 0, green 0 and blue 0xC0. The top byte is ignored.
    return QColor(static_cast<int>(bgr & 0xff), static_cast<int>((bgr >> 8) & 0xff), static_cast<int>((bgr >> 16) & 0xff));
}

quint32 bgrFromColour(const QColor &colour)
{
    return static_cast<quint32>(colour.red()) | (static_cast<quint32>(colour.green()) << 8)
           | (static_cast<quint32>(colour.blue()) << 16);
}

void setBack(QWidget *widget, quint32 bgr)
{
    widget->setAutoFillBackground(true);
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colourFromBgr(bgr));
    widget->setPalette(p);
}

} // namespace nm
