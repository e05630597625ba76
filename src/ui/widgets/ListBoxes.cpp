/*
 * Two list-box helpers: one drops repeated item texts and keeps the first of each, the other sizes
 * sideways scrolling to the longest item text.
 */
#include "ui/widgets/ListBoxes.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QSet>

namespace nm::NumerastFunctions {

void RemoveDuplicateItems(QListWidget *list)
{
    QSet<QString> seen;
    // The index moves on only when an item is kept, because takeItem shifts the later items down:
    // for "a", "b", "a", "a" the loop removes item 2 twice and leaves "a", "b".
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
    // Widest means most characters, not most pixels; on a tie the earlier item stays the widest.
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
        // Giving the widest item that width makes the rows at least that wide, so the as-needed
        // scroll bar can reach the end of the text.
        item->setSizeHint(QSize(pixels, list->sizeHintForRow(widest)));
    }
    return pixels;
}

} // namespace nm::NumerastFunctions
