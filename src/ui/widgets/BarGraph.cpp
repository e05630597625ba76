#include "ui/widgets/BarGraph.h"

#include "ui/widgets/BarCell.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/Named.h"
#include "ui/widgets/ProgramFont.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace nm {
namespace {
constexpr int kLabelHeight = 14;

constexpr int kGapLabelHeight = 12;

QLabel *makeLabel(const QString &array, int n, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(elementName(array, n));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return label;
}

// The label under cell n, which knows its graph and number: the graph makes
// its tip when it is asked for.
class NumberLabel final : public QLabel {
public:
    NumberLabel(const QString &array, int n, BarGraph *graph) : QLabel(graph), m_graph(graph), m_n(n)
    {
        // The caption is set once the label is one, so that a screen reader
        // already listening learns of it as a number label.
        setObjectName(elementName(array, n));
        setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        setText(QString::number(n));
    }

    const BarGraph *graph() const { return m_graph; }
    int number() const { return m_n; }

private:
    const BarGraph *m_graph;
    int m_n;
};

// What a screen reader hears of a number label: its caption, and as its
// description the tip the graph makes when asked.
class NumberLabelAccessible final : public QAccessibleWidget {
public:
    explicit NumberLabelAccessible(NumberLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *label = static_cast<const NumberLabel *>(widget());
        switch (t) {
        case QAccessible::Name:
            return label->text();
        case QAccessible::Description:
            if (const QString tip = label->graph()->numberTipFor(label->number()); !tip.isEmpty())
                return tip;
            return QAccessibleWidget::text(t);
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface *numberLabelAccessible(const QString &className, QObject *object)
{
    if (className != QLatin1String("QLabel"))
        return nullptr;
    auto *label = dynamic_cast<NumberLabel *>(object);
    return label ? new NumberLabelAccessible(label) : nullptr;
}
} // namespace

BarGraph::BarGraph(QWidget *parent) : BarGraph(Arrays{}, parent) {}

BarGraph::BarGraph(const Arrays &arrays, QWidget *parent)
    : QWidget(parent), m_first(arrays.first), m_last(std::max(arrays.first, arrays.last))
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(numberLabelAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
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
            m_numberLabels << new NumberLabel(arrays.numberLabels, n, this);
        if (!arrays.countLabels.isEmpty())
            m_countLabels << makeLabel(arrays.countLabels, n, QStringLiteral("0"), this);
    }
    if (!arrays.gapLabels.isEmpty()) {
        for (int n = m_first; n <= m_last; ++n) {
            QLabel *gap = nullptr;
            if (n >= arrays.firstGapLabel) {
                gap = new QLabel(QStringLiteral("0"), this);
                gap->setObjectName(elementName(arrays.gapLabels, n));
                gap->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
                gap->setAttribute(Qt::WA_TransparentForMouseEvents);
            }
            m_gapLabels << gap;
        }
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

QLabel *BarGraph::gapLabel(int n) const
{
    return m_gapLabels.isEmpty() ? nullptr : m_gapLabels[n - m_first];
}

QString BarGraph::numberTipFor(int n) const
{
    const QLabel *number = has(n) ? numberLabel(n) : nullptr;
    if (!number || m_numberTip.isEmpty())
        return {};
    const QLabel *count = countLabel(n);
    return m_numberTip.arg(number->text(), count ? count->text() : QString());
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
    if (look.layout)
        applyLayout(*look.layout);
    if (look.numberTip)
        m_numberTip = *look.numberTip;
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
        if (QLabel *gap = gapLabel(n); gap && l.gapText && gap->text() != *l.gapText) {
            gap->setText(*l.gapText);
            fitTextToWidth(gap);
        }
        if (l.tip && c->toolTip() != *l.tip)
            c->setToolTip(*l.tip);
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

void BarGraph::applyLayout(const BarLook::Layout &layout)
{
    if (qMax(3, layout.barWidth) != m_barWidth)
        setBarWidth(layout.barWidth);
    setGeometry(layout.left, layout.top, qMax(contentWidth(), layout.minimumWidth), layout.height);
}

bool BarGraph::event(QEvent *event)
{
    // A label without a tip of its own passes the question on to the graph:
    // a number label's tip is made now that it is wanted.
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        for (int n = m_first; n <= m_last && !m_numberLabels.isEmpty(); ++n) {
            const QLabel *label = numberLabel(n);
            if (!label->isVisible() || !label->geometry().contains(help->pos()))
                continue;
            if (const QString tip = numberTipFor(n); !tip.isEmpty()) {
                QToolTip::showText(help->globalPos(), tip, this, label->geometry());
                return true;
            }
            break;
        }
    }
    return QWidget::event(event);
}

void BarGraph::setBarWidth(int pixels)
{
    m_barWidth = qMax(3, pixels);
    layoutCells();
}

int BarGraph::contentWidth() const
{
    return BarLook::rowWidth(static_cast<int>(m_cells.size()), m_barWidth);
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
        // Made after the cells, the gap labels lie over them.
        if (QLabel *gap = m_gapLabels.isEmpty() ? nullptr : m_gapLabels[i])
            gap->setGeometry(left, barTop + 1, m_barWidth, kGapLabelHeight);
    }
}

} // namespace nm
