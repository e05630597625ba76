#include "ui/widgets/BarGraph.h"

#include "ui/widgets/BarCell.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/Named.h"
#include "ui/widgets/ProgramFont.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

namespace nm {
namespace {
constexpr int kLabelHeight = 14;

QLabel *makeLabel(const QString &array, int n, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(elementName(array, n));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return label;
}
} // namespace

BarGraph::BarGraph(QWidget *parent) : BarGraph(Arrays{}, parent) {}

BarGraph::BarGraph(const Arrays &arrays, QWidget *parent)
    : QWidget(parent), m_first(arrays.first), m_last(std::max(arrays.first, arrays.last))
{
    // The labels are as wide as a bar: they take the graph's narrow font.
    setFont(narrowProgramFont());
    const int count = m_last - m_first + 1;
    m_cells.reserve(count);
    for (int n = m_first; n <= m_last; ++n) {
        auto *c = new BarCell(arrays.bars, n, this);
        connect(c, &BarCell::hovered, this, &BarGraph::barHovered);
        connect(c, &BarCell::pressed, this, &BarGraph::barPressed);
        connect(c, &BarCell::clicked, this, &BarGraph::barClicked);
        m_cells << c;
        if (!arrays.numberLabels.isEmpty())
            m_numberLabels << makeLabel(arrays.numberLabels, n, QString::number(n), this);
        if (!arrays.countLabels.isEmpty())
            m_countLabels << makeLabel(arrays.countLabels, n, QStringLiteral("0"), this);
    }
    resize(contentWidth(), 160);
    layoutCells();
}

QLabel *BarGraph::numberLabel(int n) const
{
    return m_numberLabels.isEmpty() ? nullptr : m_numberLabels[n - m_first];
}

QLabel *BarGraph::countLabel(int n) const
{
    return m_countLabels.isEmpty() ? nullptr : m_countLabels[n - m_first];
}

float BarGraph::value(int n) const { return cell(n)->value(); }
void BarGraph::setValue(int n, float value) { cell(n)->setValue(value); }
float BarGraph::maximum(int n) const { return cell(n)->maximum(); }
void BarGraph::setMaximum(int n, float maximum) { cell(n)->setMaximum(maximum); }
void BarGraph::setBarColour(int n, quint32 bgr) { cell(n)->setBarColour(colourFromBgr(bgr)); }
void BarGraph::setBackColour(int n, quint32 bgr) { cell(n)->setBackColour(colourFromBgr(bgr)); }
int BarGraph::border(int n) const { return cell(n)->border(); }
void BarGraph::setBorder(int n, int style) { cell(n)->setBorder(style); }

void BarGraph::setCountText(int n, const QString &text)
{
    if (QLabel *l = countLabel(n); l && l->text() != text) {
        l->setText(text);
        fitTextToWidth(l);
    }
}

void BarGraph::setMaximum(int from, int to, float maximum)
{
    for (int n = std::max(from, m_first); n <= std::min(to, m_last); ++n)
        cell(n)->setMaximum(maximum);
}

void BarGraph::setAllBackColours(quint32 bgr)
{
    const QColor colour = colourFromBgr(bgr);
    for (BarCell *c : std::as_const(m_cells))
        c->setBackColour(colour);
}

void BarGraph::clearBorders()
{
    for (BarCell *c : std::as_const(m_cells))
        c->setBorder(0);
}

void BarGraph::setLabelColours(int n, const QColor &colour)
{
    for (QLabel *l : {numberLabel(n), countLabel(n)}) {
        if (!l)
            continue;
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, colour);
        l->setPalette(p);
    }
}

void BarGraph::setCellsEnabled(int from, int to, bool enabled)
{
    for (int n = std::max(from, m_first); n <= std::min(to, m_last); ++n)
        cell(n)->setEnabled(enabled);
}

void BarGraph::repaintCell(const BarCell *cell)
{
    if (m_showing)
        m_changedWhileShowing = true;
    else
        update(cell->geometry());
}

void BarGraph::showLook(const BarLook &look)
{
    m_showing = true;
    const int from = std::max(m_first, look.first);
    const int to = std::min(m_last, look.first + static_cast<int>(look.cells.size()) - 1);
    for (int n = from; n <= to; ++n) {
        const BarLook::Cell &l = look.cells[static_cast<size_t>(n - look.first)];
        BarCell *c = cell(n);
        c->setMaximum(l.maximum);
        c->setValue(l.value);
        c->setVisible(l.visible);
        if (l.enabled)
            c->setEnabled(*l.enabled);
        if (l.border)
            c->setBorder(*l.border);
        if (l.barColour)
            c->setBarColour(colourFromBgr(*l.barColour));
        if (l.backColour)
            c->setBackColour(colourFromBgr(*l.backColour));
        if (l.labelColour) {
            const QColor colour = colourFromBgr(*l.labelColour);
            const QLabel *shown = numberLabel(n) ? numberLabel(n) : countLabel(n);
            if (shown && shown->palette().color(QPalette::WindowText) != colour)
                setLabelColours(n, colour);
        }
        if (l.countText)
            setCountText(n, *l.countText);
        if (QLabel *label = numberLabel(n); label && l.numberText && label->text() != *l.numberText)
            label->setText(*l.numberText);
    }
    endShowing();
}

void BarGraph::endShowing()
{
    m_showing = false;
    if (m_changedWhileShowing)
        update();
    m_changedWhileShowing = false;
}

void BarGraph::setTipSource(TipSource source)
{
    m_tipSource = std::move(source);
    for (BarCell *c : std::as_const(m_cells))
        if (!c->toolTip().isEmpty())
            c->setToolTip(QString());
}

void BarGraph::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect area = event->rect();
    for (const BarCell *c : std::as_const(m_cells)) {
        const QRect r = c->geometry();
        if (c->isHidden() || !r.intersects(area))
            continue;
        BarCell::paintBar(p, r, c->value(), c->maximum(), c->barColour(), c->backColour(), c->border(), c->isEnabled());
    }
}

void BarGraph::setBarWidth(int pixels)
{
    m_barWidth = qMax(3, pixels);
    layoutCells();
}

int BarGraph::contentWidth() const
{
    return static_cast<int>(m_cells.size()) * (m_barWidth - 1) + 1;
}

void BarGraph::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutCells();
}

void BarGraph::layoutCells()
{
    const int labelHeight = m_countLabels.isEmpty() && m_numberLabels.isEmpty() ? 0 : kLabelHeight;
    const int barTop = m_countLabels.isEmpty() ? 0 : labelHeight;
    const int barHeight = qMax(10, height() - barTop - (m_numberLabels.isEmpty() ? 0 : labelHeight));
    for (int i = 0; i < m_cells.size(); ++i) {
        const int left = i * (m_barWidth - 1);
        m_cells[i]->setGeometry(left, barTop, m_barWidth, barHeight);
        if (!m_countLabels.isEmpty())
            m_countLabels[i]->setGeometry(left, 0, m_barWidth, kLabelHeight);
        if (!m_numberLabels.isEmpty())
            m_numberLabels[i]->setGeometry(left, barTop + barHeight, m_barWidth, kLabelHeight);
    }
}

} // namespace nm
