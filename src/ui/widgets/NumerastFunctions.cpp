/*
 * Gathers the shared window procedures: a replaceable beep, field colouring, a posted Tab, checks
 * and ordering of two ball entry boxes, list cleanup and scroll width, the error-report mail and
 * usage tips. Every message goes through Prompts, and the beep goes through the handler set by
 * setBeepHandler when one is set.
 */
#include "ui/widgets/NumerastFunctions.h"

#include "platform/ShellOpen.h"
#include "shell/EntryRules.h"
#include "shell/SettingsKeys.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Prompts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>

namespace nm::NumerastFunctions {
namespace {
// The function-local static is built on first use; while it holds no handler, Beep falls back to
// the platform beep.
std::function<void()> &beepHandler()
{
    static std::function<void()> handler;
    return handler;
}
} // namespace

void Beep()
{
    if (beepHandler())
        beepHandler()();
    else
        QApplication::beep();
}

void setBeepHandler(std::function<void()> handler)
{
    beepHandler() = std::move(handler);
}

void SetFieldLook(QWidget *box, quint32 colour, qint16 flag)
{
    // The flag is stored as the dynamic "Appearance" property, and only the palette's Base (entry
    // background) colour changes, so the text keeps its colours.
    box->setProperty("Appearance", static_cast<int>(flag));
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colourFromBgr(colour));
    box->setPalette(p);
}

void SendTab(QWidget *box)
{
    // Posted, not sent: the event loop delivers the Tab press after the current handler has
    // returned, so focus moves on as if the user had pressed Tab.
    QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
}

bool CheckDuplicateBalls(QWidget *parent, const QLineEdit *a, const QLineEdit *b)
{
    // EntryRules judges the two texts; only a duplicate shows the message, and true reports that
    // duplicate to the caller.
    if (!EntryRules::CheckDuplicateBalls(a->text(), b->text()))
        return false;
    Prompts::info(parent, EntryRules::kDuplicateBallsMessage);
    return true;
}

void SwapIfDescending(QLineEdit *a, QLineEdit *b)
{
    QString ta = a->text();
    QString tb = b->text();
    // EntryRules swaps the local copies when they are in descending order; the boxes are written
    // back only when that swap happens.
    if (EntryRules::SwapIfDescending(ta, tb)) {
        a->setText(ta);
        b->setText(tb);
    }
}

void RemoveDuplicateItems(QListWidget *list)
{
    QSet<QString> seen;
    for (int i = 0; i < list->count();) {
        const QString text = list->item(i)->text();
        if (seen.contains(text)) {
            delete list->takeItem(i);
        } else {
            seen.insert(text);
            ++i;
        }
    }
}

int SetListHorizontalExtent(QListWidget *list)
{
    int widest = 0;
    for (int i = 1; i < list->count(); ++i)
        if (list->item(i)->text().size() > list->item(widest)->text().size())
            widest = i;
    const QString text = list->count() > 0 ? list->item(widest)->text() : QString();
    const QFontMetrics metrics(list->window()->font());
    const int pixels = metrics.horizontalAdvance(text + QString(8, u' '));
    list->setProperty("horizontalExtent", pixels);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (list->count() > 0) {
        QListWidgetItem *item = list->item(widest);
        item->setSizeHint(QSize(pixels, list->sizeHintForRow(widest)));
    }
    return pixels;
}

void ReportError(QWidget *parent, const ErrorReport &report)
{
    // When the user declines, the function returns before any mail is composed.
    if (!Prompts::ask(parent, errorReportPrompt(report)))
        return;
    // Without an address there is no one to write to: say so, as the splash's link does.
    const QString address = readSetting(keys::SupportAddress);
    if (address.isEmpty()) {
        Prompts::info(parent, kNoSupportAddress);
        return;
    }
    // Without a stored database name, the body reports "Not Found!" in its place.
    const QString database = readSetting(keys::DataBaseName, QStringLiteral("Not Found!"));
    const QString link = errorReportMailLink(address,
                                             errorReportSubject(report, QDate::currentDate()),
                                             errorReportBody(report, versionKey(), database));
    // A non-empty result from ShellOpen is an error text, and it is shown to the user; an empty
    // result means the link was handed on.
    const QString error = ShellOpen(link);
    if (!error.isEmpty())
        Prompts::info(parent, error);
}

void ShowTip(QWidget *parent, int tip)
{
    // An empty tip text shows no box at all.
    const QString text = TipText(tip);
    if (!text.isEmpty())
        Prompts::info(parent, text, kTipTitle);
}

} // namespace nm::NumerastFunctions
