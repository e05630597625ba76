/*
 * Builds the Scan filter page and reacts to its controls: a weekday list, the filtered count, the
 * Scan Entirety and Scan Selected Range choices with two frames sharing one spot, and the range's
 * start and end boxes. filter() turns these controls into the ScanFilter a scan reads, taking the
 * start draw from the session rather than from the box. Every change of start, whether typed,
 * picked from the draw list or set after a range change, goes to the session first and is then
 * mirrored by showStartDraw into the box and the window's draw list. The panel watches its page
 * for resizes and both range boxes for key releases.
 */
#include "ui/frequency/ScanFilterPanel.h"

#include "drawdb/DrawModel.h"
#include "shell/TextValue.h"
#include "shell/Weekdays.h"
#include "ui/frequency/MainScanController.h"
#include "ui/frequency/ScanWindow.h"
#include "ui/registry/WindowRegistry.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/EntryFieldFilter.h"
#include "ui/widgets/Named.h"
#include "ui/widgets/Twips.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>

#include <algorithm>

namespace nm {

ScanFilterPanel::ScanFilterPanel(MainScanController *scan)
    : QWidget(scan->window()->page(ScanWindow::Page::ScanFilter)), m_scan(scan)
{
    setObjectName(QStringLiteral("ScanFilterPanel"));
    build();
}

void ScanFilterPanel::build()
{
    // The panel fills its page and holds the page's widgets.
    QWidget *page = this;
    // The panel fills its page now, and eventFilter refits it each time the page is resized.
    setGeometry(parentWidget()->rect());
    parentWidget()->installEventFilter(this);

    auto *title = new QLabel(QStringLiteral("Main scan filter"), page);
    title->setObjectName(QStringLiteral("LabScanFilterTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    placeTwips(title, 60, 40, 3000, 250);
    auto *help = new QLabel(QStringLiteral("Use this window to filter days and ranges from the draw results, when done "
                                           "you must complete a new scan by clicking Scan"),
                            page);
    help->setObjectName(QStringLiteral("LabScanFilterHelp"));
    help->setWordWrap(true);
    placeTwips(help, 60, 300, 4500, 450);

    Combo7 = new QComboBox(page);
    Combo7->setObjectName(QStringLiteral("Combo7"));
    // Each entry carries its weekday (0 Saturday .. 6 Friday) as item data;
    // "All Days" carries none.
    const QStringList days = weekdayListTexts();
    // Row 0 is "All Days" with no data; row r carries r - 1, so row 1 carries 0 (Saturday), and
    // filter() sets a weekday only when the data is valid.
    for (int row = 0; row < days.size(); ++row)
        Combo7->addItem(days.at(row), row == 0 ? QVariant() : QVariant(row - 1));
    Combo7->setToolTip(QStringLiteral("When you click scan Numerast will only include information for the day selected here"));
    placeTwips(Combo7, 60, 800, 1600, 315);
    connect(Combo7, &QComboBox::activated, this, &ScanFilterPanel::Combo7_Click);

    auto *countCaption = new QLabel(QStringLiteral("Filtered Count"), page);
    countCaption->setObjectName(QStringLiteral("LabFilterCountCaption"));
    placeTwips(countCaption, 1800, 820, 1100, 280);
    LabFilterCount = new QLabel(QStringLiteral("0"), page);
    LabFilterCount->setObjectName(QStringLiteral("LabFilterCount"));
    placeTwips(LabFilterCount, 2950, 820, 900, 280);

    Option6 = new QRadioButton(QStringLiteral("Scan Entirety"), page);
    Option6->setObjectName(QStringLiteral("Option6"));
    Option6->setChecked(true);
    placeTwips(Option6, 60, 1200, 1700, 280);
    OpScanRange = new QRadioButton(QStringLiteral("Scan Selected Range"), page);
    OpScanRange->setObjectName(QStringLiteral("OpScanRange"));
    placeTwips(OpScanRange, 1850, 1200, 2300, 280);
    connect(Option6, &QRadioButton::clicked, this, &ScanFilterPanel::Option6_Click);
    connect(OpScanRange, &QRadioButton::clicked, this, &ScanFilterPanel::OpScanRange_Click);

    // Frame1 and Frame4 share one rectangle; the two radio buttons show one and hide the other.
    Frame1 = new QFrame(page);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    placeTwips(Frame1, 60, 1500, 4500, 560);
    auto *frameText = new QLabel(QStringLiteral("Scan Entirety is the normal scan. You can scan a selected range of "
                                                "numbers with Scan Selected Range."),
                                 Frame1);
    frameText->setObjectName(QStringLiteral("LabFrame1"));
    frameText->setWordWrap(true);
    placeTwips(frameText, 0, 0, 4500, 560);

    Frame4 = new QFrame(page);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    placeTwips(Frame4, 60, 1500, 4500, 560);
    auto *startCaption = new QLabel(QStringLiteral("Start scan at draw number"), Frame4);
    startCaption->setObjectName(QStringLiteral("LabStartDrawAt"));
    placeTwips(startCaption, 0, 60, 1900, 280);
    for (int i = 0; i < 2; ++i) {
        auto *box = new QLineEdit(QStringLiteral("0"), Frame4);
        box->setObjectName(elementName("TxtStartDrawAt", i));
        placeTwips(box, 2000 + i * 900, 40, 800, 315);
        // Digits only; the panel also watches the box so that a key release reaches
        // TxtStartDrawAt_KeyUp.
        EntryFieldFilter::install(box, EntryFieldFilter::Keys::DigitsOnly, false);
        box->installEventFilter(this);
        TxtStartDrawAt[static_cast<size_t>(i)] = box;
    }
    TxtStartDrawAt[1]->setToolTip(QStringLiteral("Set to 0 to scan to the end of database"));
    // The start box begins at the session's start draw; the end box stays "0", meaning the end of
    // the database.
    TxtStartDrawAt[0]->setText(QString::number(m_scan->session().startDraw()));
    // Hidden at first because Scan Entirety starts checked.
    Frame4->hide();
}

ScanFilter ScanFilterPanel::filter() const
{
    ScanFilter f;
    const QVariant day = Combo7->currentData();
    if (day.isValid())
        f.weekday = day.toInt();
    f.useRange = OpScanRange->isChecked();
    // Both ends are 0 when no range is chosen; a typed end below 0 reads as 0.
    f.rangeStart = f.useRange ? m_scan->session().startDraw() : 0;
    f.rangeEnd = f.useRange ? std::max(0, leadingInt(TxtStartDrawAt[1]->text())) : 0;
    return f;
}

void ScanFilterPanel::setRangeStart(int draw)
{
    OpScanRange->setChecked(true);
    // setChecked does not emit clicked, so the frames are swapped here by hand.
    OpScanRange_Click();
    m_scan->session().setStartDraw(draw);
    showStartDraw();
}

void ScanFilterPanel::showStartDraw()
{
    const int start = m_scan->session().startDraw();
    // The box reads the number itself: leading zeros go ("07" reads "7") and
    // an empty box reads "0". The caret stays on the digit it was on, so
    // that what is typed next goes where the user meant; a box that already
    // reads the number keeps its caret and selection.
    QLineEdit *box = TxtStartDrawAt[0];
    const QString text = QString::number(start);
    if (box->text() != text) {
        // Example: the box reads "07" and start is 7: the text becomes "7", one character is
        // dropped, and a caret at 2 moves to 1. A box holding another number gets no caret
        // adjustment.
        const bool sameNumber = leadingInt(box->text()) == start;
        const int dropped = static_cast<int>(box->text().size() - text.size());
        const int caret = box->cursorPosition();
        box->setText(text);
        if (sameNumber && dropped > 0)
            box->setCursorPosition(std::max(0, caret - dropped));
    }
    // The start draw's line, none for none.
    m_scan->window()->selectDrawLine(start - 1);
}

void ScanFilterPanel::setFilterCount(int count)
{
    // Shows the count as a plain number; 0 is also what a scan press and a whole-database scan
    // leave.
    LabFilterCount->setText(QString::number(count));
}

void ScanFilterPanel::Combo7_Click()
{
    ScanWindow *w = m_scan->window();
    // After the window's first-draw step, nothing more happens when no weekday is chosen or the
    // current draw's day already passes.
    w->cmdFirst_Click();
    const ScanFilter f = filter();
    if (f.allDays() || f.dayPasses(m_scan->session().currentDay()))
        return;
    // The first draw of the chosen weekday becomes the draw shown.
    const DrawModel &model = m_scan->window()->registry().model();
    // Searches forward from the draw after the current one through the last; the first draw whose
    // day passes is shown and re-ranked, and if none passes the shown draw stays.
    for (int k = m_scan->session().currentDraw() + 1; k <= model.count(); ++k) {
        if (f.dayPasses(model.dayPrefix(k))) {
            w->showDraw(k);
            m_scan->MostCommonMainWindow();
            return;
        }
    }
}

void ScanFilterPanel::OpScanRange_Click()
{
    Frame4->show();
    Frame4->raise();
    Frame1->hide();
}

void ScanFilterPanel::Option6_Click()
{
    Frame4->hide();
    Frame1->show();
}

void ScanFilterPanel::List7_Click(int row)
{
    // The start draw, and while browsing the current draw too.
    if (m_scan->session().chooseStartDraw(row + 1))
        m_scan->window()->showCurrentDraw();
    showStartDraw();
}

void ScanFilterPanel::TxtStartDrawAt_KeyUp()
{
    // The start box's number, whichever box the key was in; past the last
    // line it is the last draw, and 0 (or no draw at all) is none: the range
    // starts at the first draw.
    MainSession &session = m_scan->session();
    const int lines = m_scan->window()->registry().model().count();
    // Clamped into 0 to the model's count: with 500 draws, a typed "900" becomes 500.
    const int draw = std::min(std::max(0, leadingInt(TxtStartDrawAt[0]->text())), lines);
    if (draw < 1) {
        // A start of 0 only clears the start draw; the scan and the bars are left as they are.
        session.setStartDraw(0);
        showStartDraw();
        return;
    }
    // A new start: the graph empties and the next scan counts from it.
    m_scan->resetScan();
    // The scan is forgotten and the bars zeroed before the new start is chosen, so the graph shows
    // empty until the next scan.
    m_scan->ZeroItMainWindow();
    if (session.chooseStartDraw(draw))
        m_scan->window()->showCurrentDraw();
    showStartDraw();
}

bool ScanFilterPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Checked before the controller test, so the panel keeps filling its page even once the
    // controller is gone.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // m_scan is a QPointer: once the controller is destroyed it is null and key releases are
    // ignored.
    if (!m_scan)
        return QWidget::eventFilter(watched, event);
    // A release in the end box also runs the start-box handling, so it can reset the scan whenever
    // the start box reads 1 or more.
    if (event->type() == QEvent::KeyRelease
        && (watched == TxtStartDrawAt[0] || watched == TxtStartDrawAt[1]))
        TxtStartDrawAt_KeyUp();
    // The event is not consumed, so the boxes still get their keys.
    return QWidget::eventFilter(watched, event);
}

} // namespace nm
