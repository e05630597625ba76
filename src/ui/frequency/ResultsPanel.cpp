/*
 * Builds the results panel below the main window's lower panel and answers its controls: six
 * columns of detail labels, a read-only results box with its view list, a label for the seven most
 * and least common numbers, and the Print and Make Wheel label buttons. Everything it shows comes
 * through the MainScanController it is given: the scan's result, the session's current draw and
 * the ranking. Report text is kept in m_text as given and shown through toDisplayLines, so saving
 * and printing use the stored form. The buttons do nothing but prompt until a ranking exists.
 */
#include "ui/frequency/ResultsPanel.h"

#include "frequency/GraphView.h"
#include "frequency/NumberDetails.h"
#include "frequency/Ranking.h"
#include "shell/LineBreaks.h"
#include "shell/SettingsKeys.h"
#include "shell/StartupValues.h"
#include "shell/TextValue.h"
#include "ui/frequency/MainScanController.h"
#include "ui/frequency/ScanWindow.h"
#include "ui/reporting/PrintWindow.h"
#include "ui/registry/WindowRegistry.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/Named.h"
#include "ui/widgets/PanelRegion.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/Twips.h"
#include "ui/wheelgen/FrmTxt.h"
#include "ui/widgets/UsageTips.h"
#include "wheelgen/WheelHandOff.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QPlainTextEdit>

namespace nm {
namespace {
constexpr int kResultsHeightTwips = 8900;
// The panel's region of the window, in twips: from the detail rows down to
// the foot of the results box, from the left edge to the view list's right.
constexpr double kLeft = 120;
constexpr double kTop = 6750;
constexpr double kWidth = 10630;
constexpr double kHeight = 2000;
} // namespace

ResultsPanel::ResultsPanel(MainScanController *scan) : QWidget(scan->window()->asWidget()), m_scan(scan)
{
    setObjectName(QStringLiteral("ResultsPanel"));
    QWidget *window = parentWidget();
    // The window only grows: it is made at least 8900 twips tall, so the panel's region, which
    // ends at 6750 + 2000 = 8750 twips, fits inside it.
    if (window->height() < twipsToPixels(window, kResultsHeightTwips))
        window->resize(window->width(), twipsToPixels(window, kResultsHeightTwips));
    // The panel takes its own region here; its children are then placed by place() in window
    // twips, so Label16[0] at (120, 6750) lands at the panel's top-left corner.
    placeTwips(this, kLeft, kTop, kWidth, kHeight);

    // Detail rows of the draw shown, one column per main number.
    for (int k = 0; k < 6; ++k) {
        // Captures k by reference, so each call places column k 700 twips to the right: column 2
        // starts at 120 + 1400 = 1520, 680 wide, leaving a 20-twip gap.
        const auto label = [&](const char *array, double top) {
            auto *l = new QLabel(QStringLiteral("0"), this);
            l->setObjectName(elementName(array, k));
            place(l, 120 + k * 700, top, 680, 230);
            return l;
        };
        // The three rows stand 230 twips apart, the height of each label, so they touch without
        // overlapping.
        Label16[static_cast<size_t>(k)] = label("Label16", 6750);
        Label9[static_cast<size_t>(k)] = label("Label9", 6980);
        Label10[static_cast<size_t>(k)] = label("Label10", 7210);
    }

    TxtResultsBox = new QPlainTextEdit(this);
    TxtResultsBox->setObjectName(QStringLiteral("TxtResultsBox"));
    TxtResultsBox->setReadOnly(true);
    TxtResultsBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Goes through setResultsText so that m_text and the box agree from the start.
    setResultsText(kResultsBoxEmpty);
    place(TxtResultsBox, 4400, 6750, 4000, 2000);

    TxtResultsBox2 = new QLabel(this);
    TxtResultsBox2->setObjectName(QStringLiteral("TxtResultsBox2"));
    TxtResultsBox2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(TxtResultsBox2, 120, 7500, 4200, 1250);

    Combo11 = new QComboBox(this);
    Combo11->setObjectName(QStringLiteral("Combo11"));
    // The item data is the ResultsView value as an int, which view() casts back.
    for (const ResultsView v : {ResultsView::ByFrequency, ResultsView::DueToAppear})
        Combo11->addItem(resultsViewText(v), static_cast<int>(v));
    Combo11->setToolTip(QStringLiteral("Select to view the result in diffrent ways"));
    // Wide enough for its longest entry, "View numbers due to appear!".
    place(Combo11, 8450, 6750, 2300, 315);
    connect(Combo11, &QComboBox::activated, this, &ResultsPanel::Combo11_Click);

    const struct {
        int index;
        QString caption;
        QString tip;
        double left;
        double width;
    } buttons[] = {
        {0, QStringLiteral("Print"), QStringLiteral("Print results"), 8800, 900},
        {2, QStringLiteral("Make Wheel"), QStringLiteral("Use findings from this window to create a wheel"), 9750, 950},
    };
    for (const auto &b : buttons) {
        ClickLabel *label = labelButton(this, elementName("lblbuttons", b.index), b.caption);
        label->setToolTip(b.tip);
        place(label, b.left, 7150, b.width, 300);
        const int index = b.index;
        // Each label sends its own array index, so one handler serves both buttons.
        connect(label, &ClickLabel::mouseDown, this, [this, index](Qt::MouseButton) { lblbuttons_MouseDown(index); });
        connect(label, &ClickLabel::mouseUp, label,
                [label](Qt::MouseButton) { label->setBackColour(colourFromBgr(kPressedBack)); });
        lblbuttons[static_cast<size_t>(index)] = label;
    }
}

void ResultsPanel::place(QWidget *widget, double left, double top, double width, double height) const
{
    placeTwipsInRegion(this, widget, left, top, width, height);
}

ResultsView ResultsPanel::view() const
{
    const QVariant chosen = Combo11->currentData();
    // With no current item the data is invalid, and the frequency view is assumed.
    return chosen.isValid() ? static_cast<ResultsView>(chosen.toInt()) : ResultsView::ByFrequency;
}

void ResultsPanel::setResultsText(const QString &text)
{
    // m_text keeps the text before display conversion, for resultsText(), the saved file and the
    // print hand-off.
    m_text = text;
    TxtResultsBox->setPlainText(toDisplayLines(text));
}

void ResultsPanel::setSevenText(const QString &text)
{
    TxtResultsBox2->setVisible(true);
    // Shown even if it was hidden, with leading and trailing blank lines trimmed off.
    TxtResultsBox2->setText(toDisplayLines(text).trimmed());
}

void ResultsPanel::setMakeWheelEnabled(bool enabled)
{
    // Only Make Wheel (element 2) is greyed; Print stays usable.
    lblbuttons[2]->setEnabled(enabled);
}

void ResultsPanel::BallFrequancysMainWindow()
{
    setResultsText(frequencyReportText(m_scan->result()));
}

void ResultsPanel::DueToAppearMainWindow()
{
    setResultsText(dueReportText(m_scan->result()));
}

void ResultsPanel::Combo11_Click()
{
    const ResultsView v = view();
    if (v == ResultsView::ByFrequency) {
        BallFrequancysMainWindow();
    } else {
        // The due view is first re-ranked from the scan's counts, which also refreshes the
        // seven-number text and the bars; the frequency view needs only the counts.
        m_scan->MostCommonMainWindow();
        DueToAppearMainWindow();
    }
    // The text just shown is saved under the database name from the settings; a non-empty return
    // is an error message to warn with.
    const QString error = saveResultsFile(m_scan->window()->registry().settings().read(keys::DataBaseName), v, m_text);
    if (!error.isEmpty())
        Prompts::warning(m_scan->window()->asWidget(), error);
}

void ResultsPanel::lblbuttons_MouseDown(int index)
{
    ScanWindow *w = m_scan->window();
    // An empty ranking means no scan has counted anything: the user is told, tip 7 may follow, and
    // neither button acts nor are the bars rescaled.
    if (m_scan->ranking().empty()) {
        Prompts::info(w->asWidget(), kNoScanText, kNoScanTitle);
        if (startupValues().ShowTips)
            NumerastFunctions::ShowTip(w->asWidget(), 7);
        return;
    }
    lblbuttons[static_cast<size_t>(index)]->setBackColour(colourFromBgr(kPressedBack));
    if (index == 0) {
        const ResultsView v = view();
        if (v == ResultsView::ByFrequency)
            BallFrequancysMainWindow();
        else
            m_scan->MostCommonMainWindow();
        const WindowRegistry &registry = w->registry();
        // The print hand-off carries the view, the stored text, the database name and the
        // registry's current date.
        PrintWindow::send(w->registry(), reportHandOff(v, m_text, registry.settings().read(keys::DataBaseName), registry.now().date()));
    } else if (auto *wheels = w->registry().open<FrmTxt>()) {
        wheels->takeGraphHandOff(wheelFrequencyCounts(m_scan->result()));
    } else {
        Prompts::info(w->asWidget(), QStringLiteral("Making a wheel is not available in this version."));
    }
    // As at the end of a scan, every bar is scaled to the highest count.
    m_scan->rescaleBars();
}

void ResultsPanel::FillTheDetailsMainWindow()
{
    const ScanResult &result = m_scan->result();
    // With nothing counted, the detail rows keep whatever they showed before.
    if (result.drawsCounted <= 0)
        return;
    const MainSession &session = m_scan->session();
    for (int k = 0; k < 6; ++k) {
        const int n = session.currentBall(k);
        const QString text = session.shownRecord().ball(k);
        // Columns 0 to 2 are always tried; columns 3 to 5 are skipped when their number is 0 or
        // less, and any number at or past GraphView::kBars has no bar and is skipped. For a draw
        // whose fourth number is 0, column 3 keeps its old text.
        if ((k >= 3 && n <= 0) || n >= GraphView::kBars)
            continue;
        const std::optional<DetailRow> row = detailRow(n, result);
        // A number with no detail row leaves its column's three labels unchanged.
        if (!row)
            continue;
        Label16[static_cast<size_t>(k)]->setText(text);
        Label9[static_cast<size_t>(k)]->setText(row->count);
        Label10[static_cast<size_t>(k)]->setText(row->gap);
    }
}

} // namespace nm
