/*
 * Converts between number-box texts and the sixty-label quick-pick grid. It pads one-character box
 * texts, gives each label index its caption and grid cell, and maps a box text back to a label
 * index. It also marks the labels a list of boxes names, and reads the panel's target box and text
 * dropped on a box. ChangeColors marks labels through quickPickIndex.
 */
#include "wheelgen/QuickPick.h"

#include "shell/FigureText.h"

namespace nm {

QString AddOto1Length(const QString &boxText)
{
    return boxText.size() == 1 ? u'0' + boxText : boxText;
}

void AddOto1LengthNumbers(QStringList &boxes)
{
    for (QString &b : boxes)
        b = AddOto1Length(b);
}

QString quickPickCaption(int index)
{
    return numberText2(index + 1);
}

GridCell quickPickCell(int index)
{
    // Index 23 gives row 2, column 3.
    return {index / kQuickPickColumns, index % kQuickPickColumns};
}

int quickPickIndex(const QString &boxText)
{
    const QString t = boxText.trimmed();
    // Refusing more than three characters keeps toInt small. "007" still gives 7, that is index 6.
    if (t.isEmpty() || t.size() > 3)
        return -1;
    for (const QChar c : t)
        if (c < u'0' || c > u'9')
            return -1;
    const int n = t.toInt();
    return n >= 1 && n <= kQuickPickCount ? n - 1 : -1;
}

std::array<bool, kQuickPickCount> ChangeColors(const QStringList &boxes)
{
    std::array<bool, kQuickPickCount> marks{};
    for (const QString &b : boxes)
        if (const int i = quickPickIndex(b); i >= 0)
            marks[static_cast<size_t>(i)] = true;
    return marks;
}

int quickPickTarget(const QString &targetText)
{
    bool ok = false;
    const int i = targetText.trimmed().toInt(&ok);
    // "-1", "20" or "x" all give box 0.
    return ok && i >= 0 && i < kWheelBoxCount ? i : 0;
}

QString droppedNumber(const QString &dropText)
{
    const qsizetype blank = dropText.indexOf(u' ');
    // "012 07" gives "07". Without a blank the text is read from index 4, so "01207" also gives
    // "07".
    return blank < 0 ? dropText.mid(4, 2) : dropText.mid(blank + 1, 2);
}

} // namespace nm
