/*
 * Manages the strip under the main graph: a scroll bar that pans the bar row, a hover text for the
 * bar under the mouse, and the mouse actions on the bars. The bar width in twips and the scroll
 * value become a BarLook::Layout that is stored in the session, and the scan controller then
 * redraws the view. The hover and press signals of the window's BarGraph drive the hover text, the
 * bar tips, the marks and the right-click graph menu.
 */
#include "ui/frequency/GraphLayoutPanel.h"

#include "frequency/NumberDetails.h"
#include "shell/TextValue.h"
#include "ui/frequency/GraphOptionsPanel.h"
#include "ui/frequency/MainScanController.h"
#include "ui/frequency/ScanWindow.h"
#include "ui/registry/WindowRegistry.h"
#include "ui/widgets/BarGraph.h"
#include "ui/widgets/PanelRegion.h"
#include "ui/widgets/Twips.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

namespace nm {
namespace {
// Minimum width of the bar row. It bounds both the scroll range and the layout's minimumWidth.
constexpr int kInnerWidthTwips = 19260;
} // namespace

GraphLayoutPanel::GraphLayoutPanel(MainScanController *scan) : QWidget(scan->window()->asWidget()), m_scan(scan)
{
    setObjectName(QStringLiteral("GraphLayoutPanel"));
    QWidget *window = parentWidget();
    // The panel's region: the row under the graph's frame, above the lower
    // panel's tabs.
    const QRect scrollBar = twipsRect(window, 120, 2850, 5535, 255);
    const QRect hoverText = twipsRect(window, 5800, 2745, 4800, 400);
    // setGeometry has now set pos(), so each child's window rectangle is shifted by -pos() into
    // panel coordinates.
    setGeometry(scrollBar | hoverText);

    HBar = new QScrollBar(Qt::Horizontal, this);
    HBar->setObjectName(QStringLiteral("HBar"));
    HBar->setGeometry(scrollBar.translated(-pos()));
    connect(HBar, &QScrollBar::valueChanged, this, &GraphLayoutPanel::HBar_Change);
    // Dragging the slider moves focus to the one-pixel Command1. The lambda reads Command1 when it
    // runs, after Command1 is created below.
    connect(HBar, &QScrollBar::sliderMoved, this, [this] { Command1->setFocus(); });

    Command1 = new QPushButton(QStringLiteral("to set focus on"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFlat(true);
    Command1->setGeometry(0, 0, 1, 1);
    // It only takes the focus after a scroll, so that the scroll bar does not
    // keep it; a keyboard user never lands on its single pixel.
    Command1->setFocusPolicy(Qt::NoFocus);

    TxtGraph = new QLabel(QStringLiteral("Move the mouse over the graph to obtain number information"), this);
    TxtGraph->setObjectName(QStringLiteral("TxtGraph"));
    TxtGraph->setWordWrap(true);
    TxtGraph->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TxtGraph->setGeometry(hoverText.translated(-pos()));

    BarGraph *graph = scan->window()->graph();
    connect(graph, &BarGraph::barHovered, this, [this](int n, QPoint) { ProgressBar1_MouseMove(n); });
    connect(graph, &BarGraph::barPressed, this, &GraphLayoutPanel::ProgressBar1_MouseDown);
}

void GraphLayoutPanel::DoTextBoxExpandshion()
{
    // While the window is minimized, a newly set width is only stored and is applied on the next
    // call.
    if (parentWidget()->isMinimized())
        return;
    HBar->show();
    SizeGraphScrollBar();
}

void GraphLayoutPanel::SizeGraphScrollBar()
{
    ScanWindow *w = m_scan->window();
    const int barWidth = std::max(3, twipsToPixels(this, m_barWidthTwips));
    const int rowWidth = std::max(BarLook::rowWidth(GraphView::kBars, barWidth), twipsToPixels(this, kInnerWidthTwips));
    const int visible = w->graphVisibleWidth();
    // A 1300-pixel row in a 1000-pixel frame gives the range 0..300, a page step of 1000 and a
    // single step of 200. A row that fits gives 0..0, so there is no scrolling.
    const int hidden = std::max(0, rowWidth - visible);
    // setRange can clamp the value and emit valueChanged; the blocker stops HBar_Change from
    // laying out the row a second time.
    const QSignalBlocker quiet(HBar); // the row is shown once, below
    HBar->setRange(0, hidden);
    HBar->setPageStep(std::max(1, visible));
    HBar->setSingleStep(std::max(1, visible / 5));
    showLayout();
}

void GraphLayoutPanel::HBar_Change(int)
{
    showLayout();
}

void GraphLayoutPanel::setBarWidthTwips(int twips)
{
    m_barWidthTwips = twips;
    DoTextBoxExpandshion();
}

void GraphLayoutPanel::showLayout()
{
    BarLook::Layout layout;
    layout.barWidth = twipsToPixels(this, m_barWidthTwips);
    // The row sits one pixel left of and above the frame, and shifts left by the scroll value: a
    // value of 120 gives a left of -121.
    layout.left = -1 - HBar->value();
    layout.top = -1;
    layout.height = m_scan->window()->graphFrameSize().height();
    layout.minimumWidth = twipsToPixels(this, kInnerWidthTwips);
    m_scan->session().setLayout(layout);
    m_scan->showView();
}

void GraphLayoutPanel::ProgressBar1_MouseMove(int index)
{
    const GraphBar &bar = m_scan->session().view().bar(index);
    const int shown = bar.count;
    if (shown == 0) {
        TxtGraph->clear();
        return;
    }
    TxtGraph->setText(hoverText(bar.number, m_scan->result()));
    // setBarTip reports whether the tip changed, and the view is redrawn only then.
    if (m_scan->session().setBarTip(index, barTip(index)))
        m_scan->showView();
}

void GraphLayoutPanel::ProgressBar1_MouseDown(int index, Qt::MouseButton button, QPoint globalPos)
{
    // Presses are ignored while a scan runs, and a right click does nothing until a ranking
    // exists.
    if (m_scan->scanning())
        return;
    if (button == Qt::RightButton) {
        if (m_scan->ranking().empty())
            return;
        // Makes sure the graph options panel exists and its lists are filled before the menu
        // opens.
        m_scan->ensureHiddenPages();
        m_scan->graphOptions()->PopulateTheGraphLists();
        if (QMenu *menu = m_scan->window()->registry().graphMenu())
            menu->popup(globalPos);
    } else if (button == Qt::LeftButton) {
        // A left click toggles the bar's mark; other buttons do nothing.
        m_scan->session().toggleMark(index);
        m_scan->showView();
    }
}

} // namespace nm
