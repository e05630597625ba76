/*
 * Fills the Graph options page with a list of display options, a list of graph styles and a
 * bar-width scroll bar. Each choice is applied to the scan's appearance and session. The style
 * list is filled once, on first need, and applyStyle refuses to run before then. A style sets the
 * GraphAppearance style and colour scheme, recolours the bars and re-applies the display option;
 * unless that option reports a message, the window's cmdLast_Click then runs. The m_applying and
 * m_rowChanged flags stop a programmatic row change, or one mouse click, from applying a style
 * twice.
 */
#include "ui/frequency/GraphOptionsPanel.h"

#include "drawdb/DrawModel.h"
#include "frequency/GraphAppearance.h"
#include "frequency/GraphView.h"
#include "frequency/Ranking.h"
#include "ui/frequency/GraphLayoutPanel.h"
#include "ui/frequency/MainScanController.h"
#include "ui/frequency/ScanWindow.h"
#include "ui/registry/WindowRegistry.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/Twips.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

#include <utility>

namespace nm {

GraphOptionsPanel::GraphOptionsPanel(MainScanController *scan)
    : QWidget(scan->window()->page(ScanWindow::Page::GraphOptions)), m_scan(scan)
{
    setObjectName(QStringLiteral("GraphOptionsPanel"));
    // The panel fills its page and holds the page's widgets.
    QWidget *page = this;
    setGeometry(parentWidget()->rect());
    parentWidget()->installEventFilter(this);
    auto *dataCaption = new QLabel(QStringLiteral("Graph Data"), page);
    dataCaption->setObjectName(QStringLiteral("LabGraphData"));
    placeTwips(dataCaption, 60, 40, 2200, 250);
    LstMainWinSettings = new QListWidget(page);
    LstMainWinSettings->setObjectName(QStringLiteral("LstMainWinSettings"));
    placeTwips(LstMainWinSettings, 60, 300, 2200, 1750);
    auto *styleCaption = new QLabel(QStringLiteral("Graph Style"), page);
    styleCaption->setObjectName(QStringLiteral("LabGraphStyle"));
    placeTwips(styleCaption, 2400, 40, 2150, 250);
    LstGraphStyles = new QListWidget(page);
    LstGraphStyles->setObjectName(QStringLiteral("LstGraphStyles"));
    placeTwips(LstGraphStyles, 2400, 300, 2150, 900);
    auto *widthCaption = new QLabel(QStringLiteral("Bar width"), page);
    widthCaption->setObjectName(QStringLiteral("LabBarWidth"));
    placeTwips(widthCaption, 2400, 1300, 2150, 250);
    HScroll1 = new QScrollBar(Qt::Horizontal, page);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setRange(150, 300);
    HScroll1->setSingleStep(10);
    HScroll1->setPageStep(30);
    // The initial value of 225 twips is set before valueChanged is connected, so building the
    // panel does not resize the bars.
    HScroll1->setValue(GraphLayoutPanel::kInitialBarWidthTwips);
    placeTwips(HScroll1, 2400, 1600, 2150, 255);
    connect(HScroll1, &QScrollBar::valueChanged, this, &GraphOptionsPanel::HScroll1_Change);

    connect(LstMainWinSettings, &QListWidget::itemDoubleClicked, this, &GraphOptionsPanel::LstMainWinSettings_DblClick);
    // A click on a new style changes the row on the press and clicks on the
    // release: the style is applied once.
    connect(LstGraphStyles, &QListWidget::currentRowChanged, this, [this] {
        // Row changes made by applyStyle itself are ignored.
        if (m_applying)
            return;
        m_rowChanged = true;
        LstGraphStyles_Click();
    });
    connect(LstGraphStyles, &QListWidget::itemClicked, this, [this] {
        // A click that has already changed the row only clears the flag. A click on the current
        // row fires only itemClicked, so the style is applied again.
        if (std::exchange(m_rowChanged, false))
            return;
        LstGraphStyles_Click();
    });
}

void GraphOptionsPanel::PopulateTheGraphLists()
{
    if (m_stylesListed)
        return;
    LstMainWinSettings->clear();
    LstMainWinSettings->addItems(displayOptionItems());
    LstGraphStyles->addItems(graphStyleItems());
    // Set before applyStyle, which refuses to run until the styles are listed.
    m_stylesListed = true;
    m_scan->appearance().setStylesListed(true);
    // Unless row 1 is already current, style 0 is applied, which also selects row 0.
    if (LstGraphStyles->currentRow() != 1)
        applyStyle(0);
}

void GraphOptionsPanel::HScroll1_Change(int value)
{
    m_scan->graphLayout()->setBarWidthTwips(value);
}

void GraphOptionsPanel::LstMainWinSettings_DblClick()
{
    GraphDisplaySettings();
}

void GraphOptionsPanel::GraphDisplaySettings()
{
    ScanWindow *w = m_scan->window();
    const DisplayChoice choice = displayChoiceAt(LstMainWinSettings->currentRow());
    const DisplayOutcome outcome = m_scan->session().applyDisplayOption(choice);
    // With a message, the bars are redrawn only if a ranking exists, and cmdLast_Click is skipped.
    if (!outcome.message.isEmpty()) {
        // Nothing was changed beyond bringing the bars back.
        if (!m_scan->ranking().empty())
            m_scan->showView();
        Prompts::info(w->asWidget(), outcome.message);
        return;
    }
    m_scan->showView();
    // Only the Normal option recolours the bars here.
    if (choice.option == DisplayOption::Normal)
        m_scan->DoBarColors();
    w->cmdLast_Click();
}

void GraphOptionsPanel::LstGraphStyles_Click()
{
    if (m_applying)
        return;
    // With no current row (-1), the style is cleared, the blue scheme is set, the display option
    // is re-applied and the bars are recoloured, in that order.
    if (const int row = LstGraphStyles->currentRow(); row >= 0) {
        applyStyle(row);
        return;
    }
    m_scan->appearance().setStyle(std::nullopt);
    m_scan->appearance().setScheme(kBlueScheme);
    GraphDisplaySettings();
    m_scan->DoBarColors();
}

// The three named styles are rows 0, 1 and 2 of the style list.
void GraphOptionsPanel::SetGraphStyleStandard()
{
    applyStyle(0);
}

void GraphOptionsPanel::SetGraphStyleColdWarmHot()
{
    applyStyle(1);
}

void GraphOptionsPanel::SetGraphStyleColdHot()
{
    applyStyle(2);
}

void GraphOptionsPanel::chooseStyle(int style)
{
    // The lists are filled first so that applyStyle is not refused. An index outside the listed
    // styles is ignored.
    PopulateTheGraphLists();
    if (style >= 0 && style < static_cast<int>(graphStyleItems().size()))
        applyStyle(style);
}

void GraphOptionsPanel::applyStyle(int row)
{
    if (!m_stylesListed || m_applying)
        return;
    // m_applying is true only around setCurrentRow, so the currentRowChanged handler returns early
    // instead of applying the style again.
    m_applying = true;
    LstGraphStyles->setCurrentRow(row);
    m_applying = false;
    GraphAppearance &look = m_scan->appearance();
    // The row number is used as the GraphStyle, and the scheme is derived from that style.
    look.setStyle(static_cast<GraphStyle>(row));
    look.setMarks(look.marks());
    look.setScheme(GraphAppearance::schemeOf(static_cast<GraphStyle>(row)));
    m_scan->DoBarColors(); // two bands when "Cold and Hot" is selected
    GraphDisplaySettings();
}

bool GraphOptionsPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Keeps the panel the size of its page whenever the page is resized.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

} // namespace nm
