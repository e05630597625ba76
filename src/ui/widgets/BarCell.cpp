/*
 * Paints one bar of a bar graph, reports the mouse over it and answers screen readers and tool
 * tips from its number and its tip. Each setter stores its value only when it differs, then
 * repaints through refresh(). Inside a BarGraph, refresh() asks the graph to repaint, and
 * paintEvent draws nothing because the graph paints the bar beneath. Outside a graph the cell
 * paints itself with the shared paintBar(). The accessibility factory is installed by the first
 * cell made, and the tip is built only when a tool tip or a reader asks for it.
 */
#include "ui/widgets/BarCell.h"

#include "ui/widgets/BarGraph.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/Named.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace nm {
namespace {

// What a screen reader hears of a cell: its number and its tip, made when
// asked, so that no text is built for a reader that is not there.
class BarCellAccessible final : public QAccessibleWidget {
public:
    // The cell is presented with the progress-bar role, so a reader treats it as a filled bar.
    explicit BarCellAccessible(BarCell *cell) : QAccessibleWidget(cell, QAccessible::ProgressBar) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *cell = static_cast<const BarCell *>(widget());
        switch (t) {
        case QAccessible::Name: {
            const QString tip = cell->tipText();
            // Cell 12 with the tip "458" is read as "12: 458"; with no tip, just "12".
            return tip.isEmpty() ? QString::number(cell->number()) : QStringLiteral("%1: %2").arg(cell->number()).arg(tip);
        }
        case QAccessible::Description:
            return cell->tipText();
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface *barCellAccessible(const QString &className, QObject *object)
{
    // Qt passes the class name from the meta-object, which for this Q_OBJECT class includes the
    // namespace. Any other object gets null, so Qt's other factories or its default interface
    // handle it.
    if (className == QLatin1String("nm::BarCell") && object && object->isWidgetType())
        return new BarCellAccessible(static_cast<BarCell *>(object));
    return nullptr;
}

} // namespace

BarCell::BarCell(const QString &arrayName, int number, QWidget *parent)
    : QWidget(parent), m_number(number), m_bar(colourFromBgr(kBgrBlue)), m_back(colourFromBgr(kBgrWhite))
{
    setObjectName(elementName(arrayName, number));
    setMouseTracking(true);
    // The static initializer runs once per process, on the first cell built, so the factory is
    // never installed twice.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(barCellAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

bool BarCell::paintedByGraph() const
{
    return qobject_cast<const BarGraph *>(parentWidget()) != nullptr;
}

void BarCell::refresh()
{
    if (auto *graph = qobject_cast<BarGraph *>(parentWidget()))
        graph->repaintCell(this);
    else
        update();
}

QString BarCell::tipText() const
{
    const QString own = toolTip();
    if (!own.isEmpty())
        return own;
    if (const auto *graph = qobject_cast<const BarGraph *>(parentWidget()))
        return graph->tipFor(m_number);
    return {};
}

void BarCell::setValue(float value)
{
    // An unchanged value returns early, so repeated setting with the same figure causes no
    // repaint.
    if (value == m_value)
        return;
    m_value = value;
    refresh();
}

void BarCell::setMaximum(float maximum)
{
    if (maximum == m_max)
        return;
    m_max = maximum;
    refresh();
}

void BarCell::setBarColour(const QColor &colour)
{
    if (colour == m_bar)
        return;
    m_bar = colour;
    refresh();
}

void BarCell::setBackColour(const QColor &colour)
{
    if (colour == m_back)
        return;
    m_back = colour;
    refresh();
}

void BarCell::setBorder(int style)
{
    // Every style other than 1 is stored as 0, so the border is either off or a single marker.
    const int s = style == 1 ? 1 : 0;
    if (s == m_border)
        return;
    m_border = s;
    refresh();
}

bool BarCell::event(QEvent *event)
{
    // Only a cell without its own tool tip is handled here; one with its own tip goes through
    // QWidget's normal tool-tip path.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        // The graph's tip, made now that it is wanted.
        const QString tip = tipText();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), tip, this);
        // The event is consumed even when the tip is empty, after hiding any tip still on screen.
        return true;
    }
    return QWidget::event(event);
}

void BarCell::changeEvent(QEvent *event)
{
    // Enabling or disabling repaints the cell; QWidget would also tell the
    // accessibility layer, building its interface, when no reader listens.
    if (event->type() == QEvent::EnabledChange && !QAccessible::isActive()) {
        // The base handler is skipped, so no accessibility interface is built just to report the
        // state change.
        refresh();
        return;
    }
    QWidget::changeEvent(event);
}

QSize BarCell::sizeHint() const
{
    // A narrow, tall bar: 15 pixels wide and 120 high.
    return {15, 120};
}

void BarCell::paintBar(QPainter &p, const QRect &r, float value, float maximum, const QColor &bar,
                       const QColor &back, int border, bool enabled)
{
    // One-pixel rings are filled rather than stroked: a hundred cells a paint.
    const auto ring = [&p](const QRect &outer, const QColor &colour) {
        p.fillRect(QRect(outer.left(), outer.top(), outer.width(), 1), colour);
        p.fillRect(QRect(outer.left(), outer.bottom(), outer.width(), 1), colour);
        p.fillRect(QRect(outer.left(), outer.top(), 1, outer.height()), colour);
        p.fillRect(QRect(outer.right(), outer.top(), 1, outer.height()), colour);
    };
    p.fillRect(r, back);
    // A thin sunken edge, as a progress bar has; the marker border is drawn over it.
    ring(r, QColor(160, 160, 160));
    const QRect inner = r.adjusted(1, 1, -1, -1);
    if (maximum > 0.0f && value > 0.0f && inner.height() > 0) {
        // The share is clamped to 0..1, so a value above the maximum fills the bar and never
        // overflows it.
        const double share = std::clamp(static_cast<double>(value) / static_cast<double>(maximum), 0.0, 1.0);
        // Rounded to the nearest pixel. For example, an inner height of 118 with value 50 and
        // maximum 100 gives 118 × 0.5 + 0.5 = 59.5, so the bar is 59 pixels high.
        const int h = static_cast<int>(inner.height() * share + 0.5);
        // The bar grows upward from the inner bottom edge. A disabled cell shows its colour
        // lightened by 50%.
        p.fillRect(QRect(inner.left(), inner.bottom() - h + 1, inner.width(), h), enabled ? bar : bar.lighter(150));
    }
    if (border == 1) {
        // The marker is two black rings, drawn over the grey edge and the first pixel inside it.
        ring(r, Qt::black);
        ring(r.adjusted(1, 1, -1, -1), Qt::black);
    }
}

void BarCell::paintEvent(QPaintEvent *)
{
    if (paintedByGraph())
        return; // the graph has painted it beneath
    QPainter p(this);
    paintBar(p, rect(), m_value, m_max, m_bar, m_back, m_border, isEnabled());
}

void BarCell::mouseMoveEvent(QMouseEvent *event)
{
    // Hover is reported only while the cell is enabled, with the position in the cell's own
    // coordinates.
    if (isEnabled())
        Q_EMIT hovered(m_number, event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void BarCell::mousePressEvent(QMouseEvent *event)
{
    // A press on a disabled cell is swallowed: no signal is sent and the base handler is not
    // called.
    if (!isEnabled())
        return;
    Q_EMIT pressed(m_number, event->button(), event->globalPosition().toPoint());
}

void BarCell::mouseReleaseEvent(QMouseEvent *event)
{
    // A click counts only when the left button is released inside the cell, so dragging off the
    // cell before release cancels it.
    if (isEnabled() && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked(m_number);
}

} // namespace nm
