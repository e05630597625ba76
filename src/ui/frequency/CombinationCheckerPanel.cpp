/*
 * Builds the Combinations page's checker: seven number boxes captioned B1 to B6 and XB, a Scan
 * label and a read-only result text. It counts how often the typed numbers matched stored draws.
 * The panel is a child of the page and refits to it through an event filter on the page; the same
 * filter handles each box's focus changes and its Return/Enter key. A scan validates the boxes,
 * sorts them, clamps the session's start draw and passes the model, the numbers and the first draw
 * to checkCombination, whose tally is shown as text.
 */
#include "ui/frequency/CombinationCheckerPanel.h"

#include "drawdb/DrawModel.h"
#include "frequency/CombinationChecker.h"
#include "shell/LineBreaks.h"
#include "shell/TextValue.h"
#include "ui/frequency/MainScanController.h"
#include "ui/frequency/ScanFilterPanel.h"
#include "ui/frequency/ScanWindow.h"
#include "ui/registry/WindowRegistry.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/EntryBoxes.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/Named.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/Twips.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace nm {
namespace {
// Element numbers for the captions' object names, in box order: caption i is named from Label7 and
// kCaptionElements[i].
constexpr std::array<int, 7> kCaptionElements{3, 4, 6, 16, 17, 18, 19};
} // namespace

CombinationCheckerPanel::CombinationCheckerPanel(MainScanController *scan)
    : QWidget(scan->window()->page(ScanWindow::Page::Combinations)), m_scan(scan)
{
    setObjectName(QStringLiteral("CombinationCheckerPanel"));
    // The panel fills its page and holds the page's widgets.
    QWidget *page = this;
    setGeometry(parentWidget()->rect());
    parentWidget()->installEventFilter(this);
    for (int i = 0; i < 7; ++i) {
        // Boxes 0 to 5 are captioned B1 to B6 and box 6 is XB. Columns are 500 twips apart, so box
        // i starts at 60 + 500·i twips; box 6 starts at 3060, left of the Scan label at 3650.
        auto *caption = new QLabel(i < 6 ? QStringLiteral("B%1").arg(i + 1) : QStringLiteral("XB"), page);
        caption->setObjectName(elementName("Label7", kCaptionElements[static_cast<size_t>(i)]));
        caption->setAlignment(Qt::AlignCenter);
        placeTwips(caption, 60 + i * 500, 40, 450, 250);
        boxCaptions[static_cast<size_t>(i)] = caption;

        auto *box = new QLineEdit(page);
        box->setObjectName(elementName("Txtb1", i));
        box->setMaxLength(2);
        box->setAlignment(Qt::AlignCenter);
        NumerastFunctions::SetFieldLook(box, kBgrOffWhite, 1);
        placeTwips(box, 60 + i * 500, 300, 450, 315);
        box->installEventFilter(this);
        Txtb1[static_cast<size_t>(i)] = box;
    }
    Labscanwinners = labelButton(page, QStringLiteral("Labscanwinners"), QStringLiteral("Scan"), kBgrWhite);
    placeTwips(Labscanwinners, 3650, 300, 850, 315);
    connect(Labscanwinners, &ClickLabel::clicked, this, &CombinationCheckerPanel::Labscanwinners_Click);
    // The lambda reads txtpermcheck only when it runs, so creating the text after this connection
    // is fine.
    connect(Labscanwinners, &ClickLabel::hovered, this, [this] {
        txtpermcheck->raise();
        txtpermcheck->show();
    });

    txtpermcheck = new QPlainTextEdit(page);
    txtpermcheck->setObjectName(QStringLiteral("txtpermcheck"));
    txtpermcheck->setReadOnly(true);
    txtpermcheck->setPlainText(QStringLiteral("Type numbers in the boxes below and click scan, this will tell \n"
                                              "you the amount of times you would have won from the draw \n"
                                              "range selected.\n"));
    placeTwips(txtpermcheck, 60, 700, 4500, 1350);
}

void CombinationCheckerPanel::Labscanwinners_Click()
{
    ScanWindow *w = m_scan->window();
    QStringList boxes;
    for (QLineEdit *b : Txtb1)
        boxes << b->text();
    if (const QString error = checkerInputError(boxes); !error.isEmpty()) {
        Prompts::warning(w->asWidget(), error);
        return;
    }
    // Only the first six sorted entries are written back, so the XB box keeps its own text.
    sortCheckerBoxes(boxes);
    for (int i = 0; i < 6; ++i)
        Txtb1[static_cast<size_t>(i)]->setText(boxes[i]);

    MainSession &session = m_scan->session();
    // A start draw at or past the second-to-last index is reset to 0, and the scan filter shows
    // the new value. With 10 draws, a start of 9 becomes 0. With no draws, count() - 1 is -1, so
    // the start is always reset before the empty check below.
    if (session.startDraw() >= m_scan->window()->registry().model().count() - 1) {
        session.setStartDraw(0);
        m_scan->scanFilter()->showStartDraw();
    }
    if (m_scan->window()->registry().model().count() == 0) {
        Prompts::info(w->asWidget(), QStringLiteral("There are no draws to check the numbers against."));
        return;
    }
    // Start box S: draws S + 1 to the last (S = 0: every draw).
    const int start = session.startDraw() + 1;
    // All seven entries, XB included, are checked. The tally becomes display lines, and a jackpot
    // tally also shows kJackpotMessage.
    const CheckerTally tally = checkCombination(m_scan->window()->registry().model(), boxes, start);
    txtpermcheck->setPlainText(toDisplayLines(checkerText(tally)));
    if (tally.jackpot())
        Prompts::info(w->asWidget(), kJackpotMessage);
}

// Compares the box that lost focus with each of boxes 0 to 5 other than itself, and stops at the
// first pair that CheckDuplicateBalls reports. At most one duplicate is flagged per focus loss,
// and box 6 takes part only when it is the box losing focus.
void CombinationCheckerPanel::Txtb1_LostFocus(int index)
{
    QLineEdit *self = Txtb1[static_cast<size_t>(index)];
    for (int i = 0; i < 6; ++i) {
        if (i != index && NumerastFunctions::CheckDuplicateBalls(m_scan->window()->asWidget(), self, Txtb1[static_cast<size_t>(i)]))
            break;
    }
    NumerastFunctions::SetFieldLook(self, kNoFocusBack, 1);
}

bool CombinationCheckerPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Runs even when the scan is gone, so the panel keeps filling its page.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // m_scan is a QPointer. Once the scan controller is destroyed, box events pass straight to
    // QWidget.
    if (!m_scan)
        return QWidget::eventFilter(watched, event);
    for (int i = 0; i < 7; ++i) {
        if (watched != Txtb1[static_cast<size_t>(i)])
            continue;
        switch (event->type()) {
        case QEvent::FocusIn:
            NumerastFunctions::SetFieldLook(Txtb1[static_cast<size_t>(i)], kFocusBack, 0);
            break;
        case QEvent::FocusOut:
            Txtb1_LostFocus(i);
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Return or Enter in any box runs the scan and is consumed, so the line edit never
            // receives the key.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                Labscanwinners_Click();
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace nm
