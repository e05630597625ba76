#include "ui/widgets/BarGraph.h"

#include "frequency/BarScale.h"
#include "ui/widgets/BarCell.h"

#include <QLabel>

namespace nm {
namespace {
constexpr int kLabelHeight = 14;

QLabel *makeLabel(const QString &array, int n, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("%1(%2)").arg(array).arg(n));
    QFont f = label->font();
    f.setPointSize(7);
    label->setFont(f);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return label;
}
} // namespace

BarGraph::BarGraph(QWidget *parent, const QString &barArray, const QString &numberLabelArray,
                   const QString &countLabelArray)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("InnerPict"));
    m_cells.reserve(kBars);
    for (int n = 0; n < kBars; ++n) {
        auto *c = new BarCell(barArray, n, this);
        connect(c, &BarCell::hovered, this, &BarGraph::barHovered);
        connect(c, &BarCell::pressed, this, &BarGraph::barPressed);
        connect(c, &BarCell::clicked, this, &BarGraph::barClicked);
        m_cells << c;
        m_numberLabels << makeLabel(numberLabelArray, n, QString::number(n), this);
        m_countLabels << makeLabel(countLabelArray, n, QStringLiteral("0"), this);
    }
    resize(contentWidth(), 160);
    layoutCells();
}

float BarGraph::value(int n) const { return m_cells[n]->value(); }
void BarGraph::setValue(int n, float value) { m_cells[n]->setValue(value); }
float BarGraph::maximum(int n) const { return m_cells[n]->maximum(); }
void BarGraph::setMaximum(int n, float maximum) { m_cells[n]->setMaximum(maximum); }
void BarGraph::setBarColour(int n, quint32 bgr) { m_cells[n]->setBarColourBgr(bgr); }
void BarGraph::setBackColour(int n, quint32 bgr) { m_cells[n]->setBackColourBgr(bgr); }
int BarGraph::border(int n) const { return m_cells[n]->borderStyle(); }
void BarGraph::setBorder(int n, int style) { m_cells[n]->setBorderStyle(style); }
void BarGraph::setCountText(int n, const QString &text) { m_countLabels[n]->setText(text); }

void BarGraph::setMaximum(int from, int to, float maximum)
{
    for (int n = from; n <= to; ++n)
        m_cells[n]->setMaximum(maximum);
}

void BarGraph::setAllBackColours(quint32 bgr)
{
    for (BarCell *c : std::as_const(m_cells))
        c->setBackColourBgr(bgr);
}

void BarGraph::clearBorders()
{
    for (BarCell *c : std::as_const(m_cells))
        c->setBorderStyle(0);
}

void BarGraph::setLabelColours(int n, const QColor &colour)
{
    for (QLabel *l : {m_numberLabels[n], m_countLabels[n]}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, colour);
        l->setPalette(p);
    }
}

void BarGraph::setCellsEnabled(int from, int to, bool enabled)
{
    for (int n = from; n <= to; ++n)
        m_cells[n]->setEnabled(enabled);
}

void BarGraph::showScale(const BarScale &scale)
{
    setUpdatesEnabled(false);
    for (int n = 0; n < kBars; ++n) {
        m_cells[n]->setMaximum(scale.maximum(n));
        m_cells[n]->setValue(scale.value(n));
    }
    setUpdatesEnabled(true);
}

void BarGraph::setBarWidth(int pixels)
{
    m_barWidth = qMax(3, pixels);
    layoutCells();
}

int BarGraph::contentWidth() const
{
    return kBars * (m_barWidth - 1) + 1;
}

void BarGraph::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutCells();
}

void BarGraph::layoutCells()
{
    const int barTop = kLabelHeight;
    const int barHeight = qMax(10, height() - 2 * kLabelHeight);
    for (int n = 0; n < kBars; ++n) {
        const int left = n * (m_barWidth - 1);
        m_cells[n]->setGeometry(left, barTop, m_barWidth, barHeight);
        m_countLabels[n]->setGeometry(left, 0, m_barWidth, kLabelHeight);
        m_numberLabels[n]->setGeometry(left, barTop + barHeight, m_barWidth, kLabelHeight);
    }
}

} // namespace nm
