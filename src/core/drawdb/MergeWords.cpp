/*
 * Turns draws and merge conflicts into the sentences the user reads. describeDraw names a draw by
 * its date, main numbers and bonus. describeChange adds the differing fields when two draws would
 * read alike. describeConflict joins what the other writer did with what became of the change made
 * here.
 */
#include "drawdb/MergeWords.h"

#include <QStringList>

namespace nm {

QString describeDraw(const DrawRecord &record)
{
    QStringList numbers;
    // Blank number fields are left out, so a draw with four numbers lists four.
    for (int i = 0; i < 6; ++i)
        if (!record.ball(i).trimmed().isEmpty())
            numbers << record.ball(i).trimmed();
    QString text = record.DrawDate.trimmed() + QStringLiteral(" (") + numbers.join(u' ');
    // A bonus of value 0 (blank or "00") is not named. One that is not a number is shown as
    // written.
    if (record.bonusNumber() != 0)
        text += QStringLiteral(", bonus ") + record.BB.trimmed();
    return text + u')';
}

namespace {

// A field as the words name it, in file order (B1..B6, DrawDay, BB, DrawDate).
QString fieldName(int i)
{
    if (i < 6)
        return QStringLiteral("its number %1").arg(i + 1);
    if (i == 6)
        return QStringLiteral("its weekday");
    if (i == 7)
        return QStringLiteral("its bonus");
    return QStringLiteral("its date");
}

// The draw `to`, as the words name it; when it reads the same as `from`,
// with what changed all the same (a weekday "Tu" written "Tue", a number's
// spacing).
QString describeChange(const DrawRecord &from, const DrawRecord &to)
{
    const QString text = describeDraw(to);
    // When the texts differ, the new draw's text alone shows the change.
    if (text != describeDraw(from))
        return text;
    QStringList changed;
    // Fields are compared untrimmed, so a change of spacing alone is listed.
    for (int i = 0; i < DrawRecord::kFieldCount; ++i)
        if (from.field(i) != to.field(i))
            changed << QStringLiteral("%1 \"%2\" became \"%3\"").arg(fieldName(i), from.field(i), to.field(i));
    // Reserved appears in no text, so its change gets words of its own.
    if (from.Reserved != to.Reserved)
        changed << QStringLiteral("a value the program does not show went from %1 to %2")
                       .arg(from.Reserved)
                       .arg(to.Reserved);
    return changed.isEmpty() ? text : text + QStringLiteral(" (") + changed.join(QStringLiteral(", ")) + u')';
}

} // namespace

QString describeConflict(const MergeConflict &c, const QString &writer)
{
    const QString draw = QStringLiteral("The draw %1").arg(describeDraw(c.stored));
    // A draw both sides added is written once, so no change here needs reporting.
    if (c.there == MergeConflict::There::AddedAlike)
        return draw + QStringLiteral(" was added by %1 too; it is in the database once.").arg(writer);
    QString there;
    switch (c.there) {
    case MergeConflict::There::Changed:
        there = QStringLiteral("was changed by %1 to %2").arg(writer, describeChange(c.stored, c.theirs));
        break;
    case MergeConflict::There::Removed:
        there = QStringLiteral("was removed by %1").arg(writer);
        break;
    // Unknown, and any other value, means the draw was lost among the other writer's changes.
    default:
        there = QStringLiteral("could not be told apart in the database as %1 changed it, which changed too many "
                               "draws around it")
                    .arg(writer);
        break;
    }
    QString here;
    // With Unknown the draw's place is not known, so the change is just "not saved", not "not
    // saved over it".
    if (c.here == MergeConflict::Here::Changed)
        here = c.there == MergeConflict::There::Unknown
            ? QStringLiteral("the change made here, to %1, was not saved.").arg(describeChange(c.stored, c.ours))
            : QStringLiteral("the change made here, to %1, was not saved over it.").arg(describeChange(c.stored, c.ours));
    else if (c.there != MergeConflict::There::Removed)
        here = QStringLiteral("it was not deleted here.");
    return draw + u' ' + there + (here.isEmpty() ? QStringLiteral(".") : QStringLiteral("; ") + here);
}

} // namespace nm
