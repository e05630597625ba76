#include "ui/widgets/ClickLabel.h"

#include <QMouseEvent>

namespace nm {

ClickLabel::ClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::setBackColour(const QColor &colour)
{
    m_back = colour;
    setAutoFillBackground(colour.isValid());
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

void ClickLabel::setPressColours(const QColor &down, const QColor &up)
{
    m_down = down;
    m_up = up;
}

void ClickLabel::click()
{
    if (isEnabled())
        Q_EMIT clicked();
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    if (!isEnabled())
        return;
    if (m_down.isValid())
        setBackColour(m_down);
    Q_EMIT mouseDown(event->button());
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!isEnabled())
        return;
    if (m_up.isValid())
        setBackColour(m_up);
    Q_EMIT mouseUp(event->button());
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void ClickLabel::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    Q_EMIT hovered();
}

} // namespace nm
