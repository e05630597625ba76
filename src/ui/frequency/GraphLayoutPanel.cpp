#include "ui/frequency/GraphLayoutPanel.h"

#include "frequency/NumberDetails.h"
#include "shell/TextValue.h"
#include "ui/frequency/GraphOptionsPanel.h"
#include "ui/frequency/MainScanController.h"
#include "ui/frequency/ScanWindow.h"
#include "ui/registry/WindowRegistry.h"
#include "ui/widgets/BarCell.h"
#include "ui/widgets/BarGraph.h"
#include "ui/widgets/Named.h"
#include "ui/widgets/ProgramFont.h"
#include "ui/widgets/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

namespace nm {
namespace {
constexpr int kInnerWidthTwips = 19260;
} // namespace

GraphLayoutPanel::GraphLayoutPanel(MainScanController *scan) : QObject(scan), m_scan(scan)
{
    setObjectName(QStringLiteral("GraphLayoutPanel"));
    ScanWindow *w = scan->window();
    BarGraph *graph = w->graph();

    HBar = new QScrollBar(Qt::Horizontal, w->asWidget());
    HBar->setObjectName(QStringLiteral("HBar"));
    placeTwips(HBar, 120, 2850, 5535, 255);
    connect(HBar, &QScrollBar::valueChanged, this, &GraphLayoutPanel::HBar_Change);
    connect(HBar, &QScrollBar::sliderMoved, this, [this] { Command1->setFocus(); });

    Command1 = new QPushButton(QStringLiteral("to set focus on"), w->asWidget());
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFlat(true);
    Command1->setGeometry(0, 0, 1, 1);

    TxtGraph = new QLabel(QStringLiteral("Move the mouse over the graph to obtain number information"), w->asWidget());
    TxtGraph->setObjectName(QStringLiteral("TxtGraph"));
    TxtGraph->setWordWrap(true);
    TxtGraph->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(TxtGraph, 5800, 2780, 4800, 400);

    // The number labels' tips, once the graph has made its labels.
    connect(graph, &BarGraph::built, this, &GraphLayoutPanel::refreshNumberTips);

    connect(graph, &BarGraph::barHovered, this, [this](int n, QPoint) { ProgressBar1_MouseMove(n); });
    connect(graph, &BarGraph::barPressed, this, &GraphLayoutPanel::ProgressBar1_MouseDown);
}

void GraphLayoutPanel::DoTextBoxExpandshion()
{
    ScanWindow *w = m_scan->window();
    if (w->asWidget()->isMinimized())
        return;
    BarGraph *graph = w->graph();
    graph->setGeometry(-1, -1, std::max(graph->contentWidth(), twipsToPixels(w->asWidget(), kInnerWidthTwips)), w->graphFrame()->height());
    HBar->show();
    SizeGraphScrollBar();
}

void GraphLayoutPanel::SizeGraphScrollBar()
{
    ScanWindow *w = m_scan->window();
    const int visible = w->graphFrame()->contentsRect().width();
    const int hidden = std::max(0, w->graph()->width() - visible);
    HBar->setRange(0, hidden);
    HBar->setPageStep(std::max(1, visible));
    HBar->setSingleStep(std::max(1, visible / 5));
    HBar_Change(HBar->value());
}

void GraphLayoutPanel::HBar_Change(int value)
{
    m_scan->window()->graph()->move(-1 - value, -1);
}

void GraphLayoutPanel::setBarWidthTwips(int twips)
{
    ScanWindow *w = m_scan->window();
    w->graph()->setBarWidth(twipsToPixels(w->asWidget(), twips));
    DoTextBoxExpandshion();
}

void GraphLayoutPanel::ProgressBar1_MouseMove(int index)
{
    const GraphBar &bar = m_scan->view().bar(index);
    const int shown = bar.count;
    if (shown == 0) {
        TxtGraph->clear();
        return;
    }
    TxtGraph->setText(hoverText(bar.number, m_scan->result()));
    m_scan->window()->graph()->cell(index)->setToolTip(barTip(index));
}

void GraphLayoutPanel::ProgressBar1_MouseDown(int index, Qt::MouseButton button, QPoint globalPos)
{
    if (m_scan->scanning())
        return;
    BarGraph *graph = m_scan->window()->graph();
    if (button == Qt::RightButton) {
        if (m_scan->ranking().empty())
            return;
        m_scan->graphOptions()->PopulateTheGraphLists();
        if (QMenu *menu = m_scan->window()->registry().graphMenu())
            menu->popup(globalPos);
    } else if (button == Qt::LeftButton) {
        graph->setBorder(index, graph->border(index) == 1 ? 0 : 1);
    }
}

void GraphLayoutPanel::FillTheDetailsMainWindow()
{
    ScanWindow *w = m_scan->window();
    const ScanResult &result = m_scan->result();
    if (result.drawsCounted <= 0)
        return;
    BarGraph *graph = w->graph();
    for (int k = 0; k < 6; ++k) {
        const QString text = w->entryText(k);
        const int n = static_cast<int>(roundHalfEven(leadingNumber(text)));
        if ((k >= 3 && n <= 0) || n < 0 || n >= BarGraph::kBars)
            continue;
        const std::optional<DetailRow> row = detailRow(n, result);
        if (!row) {
            graph->setCountText(n, QStringLiteral("0"));
            continue;
        }
        if (n > 0)
            graph->setGapText(n, gapLabelText(n, result));
    }
    const int bonus = static_cast<int>(roundHalfEven(leadingNumber(w->entryText(6))));
    if (bonus > 0 && bonus < BarGraph::kBars && m_scan->view().inNumberOrder()) {
        const QString gap = bonusGapLabelText(bonus, result);
        if (gap.isEmpty())
            graph->setCountText(bonus, QStringLiteral("0"));
        else
            graph->setGapText(bonus, gap);
    }
}

void GraphLayoutPanel::refreshNumberTips()
{
    BarGraph *graph = m_scan->window()->graph();
    if (!graph->isBuilt())
        return;
    for (int i = 0; i < BarGraph::kBars; ++i)
        graph->numberLabel(i)->setToolTip(numberLabelTip(graph->numberLabel(i)->text(), graph->countLabel(i)->text()));
}

} // namespace nm
