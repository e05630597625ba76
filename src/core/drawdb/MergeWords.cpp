#include "drawdb/MergeWords.h"

#include <QStringList>

namespace nm {

QString describeDraw(const DrawRecord &record)
{
    QStringList numbers;
    for (int i = 0; i < 6; ++i)
        if (!record.ball(i).trimmed().isEmpty())
            numbers << record.ball(i).trimmed();
    QString text = record.DrawDate.trimmed() + QStringLiteral(" (") + numbers.join(u' ');
    if (record.bonusNumber() != 0)
        text += QStringLiteral(", bonus ") + record.BB.trimmed();
    return text + u')';
}

QString describeConflict(const MergeConflict &c, const QString &writer)
{
    const QString draw = QStringLiteral("The draw %1").arg(describeDraw(c.stored));
    if (c.there == MergeConflict::There::AddedAlike)
        return draw + QStringLiteral(" was added by %1 too; it is in the database once.").arg(writer);
    QString there;
    switch (c.there) {
    case MergeConflict::There::Changed:
        there = QStringLiteral("was changed by %1 to %2").arg(writer, describeDraw(c.theirs));
        break;
    case MergeConflict::There::Removed:
        there = QStringLiteral("was removed by %1").arg(writer);
        break;
    default:
        there = QStringLiteral("could not be told apart in the database as %1 changed it, which changed too many "
                               "draws around it")
                    .arg(writer);
        break;
    }
    QString here;
    if (c.here == MergeConflict::Here::Changed)
        here = c.there == MergeConflict::There::Unknown
            ? QStringLiteral("the change made here, to %1, was not saved.").arg(describeDraw(c.ours))
            : QStringLiteral("the change made here, to %1, was not saved over it.").arg(describeDraw(c.ours));
    else if (c.there != MergeConflict::There::Removed)
        here = QStringLiteral("it was not deleted here.");
    return draw + u' ' + there + (here.isEmpty() ? QStringLiteral(".") : QStringLiteral("; ") + here);
}

} // namespace nm
