#include "ui/widgets/BarCell.h"

#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/Named.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace nm {

BarCell::BarCell(const QString &arrayName, int number, QWidget *parent)
    : QWidget(parent), m_number(number), m_bar(colourFromBgr(kBgrBlue)), m_back(colourFromBgr(kBgrWhite))
{
    setObjectName(elementName(arrayName, number));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    describe();
}

void BarCell::setValue(float value)
{
    if (value == m_value)
        return;
    m_value = value;
    update();
    Q_EMIT valueChanged(value);
}

void BarCell::setMaximum(float maximum)
{
    if (maximum == m_max)
        return;
    m_max = maximum;
    update();
    Q_EMIT maximumChanged(maximum);
}

void BarCell::setBarColour(const QColor &colour)
{
    if (colour == m_bar)
        return;
    m_bar = colour;
    update();
    Q_EMIT barColourChanged(colour);
}

void BarCell::setBackColour(const QColor &colour)
{
    if (colour == m_back)
        return;
    m_back = colour;
    update();
    Q_EMIT backColourChanged(colour);
}

void BarCell::setBorder(int style)
{
    const int s = style == 1 ? 1 : 0;
    if (s == m_border)
        return;
    m_border = s;
    update();
    Q_EMIT borderChanged(s);
}

void BarCell::describe()
{
    const QString tip = toolTip();
    setAccessibleName(tip.isEmpty() ? QString::number(m_number) : QStringLiteral("%1: %2").arg(m_number).arg(tip));
    setAccessibleDescription(tip);
}

bool BarCell::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTipChange)
        describe();
    return QWidget::event(event);
}

QSize BarCell::sizeHint() const
{
    return {15, 120};
}

void BarCell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, m_back);
    // A thin sunken edge, as a progress bar has; the marker border is drawn over it.
    p.setPen(QColor(160, 160, 160));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const QRect inner = r.adjusted(1, 1, -1, -1);
    if (m_max > 0.0f && m_value > 0.0f && inner.height() > 0) {
        const double share = std::clamp(static_cast<double>(m_value) / static_cast<double>(m_max), 0.0, 1.0);
        const int h = static_cast<int>(inner.height() * share + 0.5);
        QColor fill = m_bar;
        if (!isEnabled())
            fill = fill.lighter(150);
        p.fillRect(QRect(inner.left(), inner.bottom() - h + 1, inner.width(), h), fill);
    }
    if (m_border == 1) {
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.drawRect(r.adjusted(1, 1, -2, -2));
    }
}

void BarCell::mouseMoveEvent(QMouseEvent *event)
{
    if (isEnabled())
        Q_EMIT hovered(m_number, event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void BarCell::mousePressEvent(QMouseEvent *event)
{
    if (!isEnabled())
        return;
    Q_EMIT pressed(m_number, event->button(), event->globalPosition().toPoint());
}

void BarCell::mouseReleaseEvent(QMouseEvent *event)
{
    if (isEnabled() && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked(m_number);
}

} // namespace nm
