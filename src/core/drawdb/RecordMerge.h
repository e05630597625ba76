#pragma once

#include "drawdb/DrawRecord.h"
#include "drawdb/RecordAlignment.h"
#include "drawdb/RecordRun.h"

#include <QByteArrayView>
#include <QString>
#include <QVector>

namespace nm {

// What another writer did to a draw that a change made here also touched,
// or a draw both added.
struct MergeConflict {
    enum class Here : quint8 { Changed, Removed, Added };
    enum class There : quint8 { Changed, Removed, Unknown, AddedAlike };
    Here here = Here::Changed;
    There there = There::Changed;
    DrawRecord stored;  // the draw as this copy read it (as added here, for Here::Added)
    DrawRecord ours;    // this copy's change (Here::Changed)
    DrawRecord theirs;  // the other writer's change (There::Changed)
    // The base record's 0-based place in the run this copy read; -1 for a
    // draw added here.
    int baseIndex = -1;

    // True when this copy's change was left out of the file.
    bool notWritten() const { return there != There::AddedAlike; }
};

// This copy's changes (base -> ours, by ours.origin) applied to the file as
// it is now (theirs). Every draw this copy changed, removed or added lands
// where the other writer left the draw as this copy read it. Where the
// other writer changed or removed that draw too, or changed the file so
// much about it that it cannot be found, the other writer's file stays as
// it is there and the conflict is named; a draw both changed alike, or both
// removed, is no conflict; a draw both added is written once, and said.
struct RecordMerge {
    // Who left theirs as it is: a writer this copy does not know (another
    // copy, another program), or the user, who chose it in place of the
    // database in use (this copy's import over it).
    enum class TheirsBy : quint8 { AnotherWriter, UsersChoice };

    // A file another writer left that keeps none of the draws read, or far
    // fewer than anyone removes by hand, is no copy's edit of the database:
    // it was emptied, cut short or replaced by another database. With n
    // draws read and kept of them found in it (as they were, changed, or
    // not to be told apart), that is kept == 0 (n >= 1), or more removed
    // than kReplacedShare of n and at least kReplacedAtLeast, or more
    // removed than kReplacedAlways.
    static constexpr double kReplacedShare = 0.5;
    static constexpr int kReplacedAtLeast = 10;
    static constexpr int kReplacedAlways = 1000;
    static bool looksReplaced(int read, int kept);

    // Why theirs is no database a copy of the program leaves (bytes that are
    // no whole draw record, records that are no draws): nothing else is
    // filled in then. Empty when it is one.
    QString damage;
    // True when theirs looks replaced (see looksReplaced) and was made by
    // another writer: nothing else is filled in then but the two counts.
    bool replaced = false;
    int readCount = 0; // the draws this copy read (base)
    int keptCount = 0; // how many of them theirs keeps
    RecordRun merged; // merged.origin: per record, the record of theirs it stands for (-1: added here)
    QVector<MergeConflict> conflicts;
    // Where each record of ours stands in merged: the one mapping that the
    // draws held here follow. Changed: the other writer's change of it.
    RecordAlignment follow;

    static RecordMerge of(const RecordRun &base, const RecordRun &ours, const RecordRun &theirs,
                          qint64 theirsTrailingBytes = 0, TheirsBy by = TheirsBy::AnotherWriter);
};

// Why a record another writer left is no draw that a copy of the program
// writes: empty when it is one. A copy writes no control character; a date
// of the 8 characters the entry takes (whatever they are: "31/02/05" typed
// is a draw) or one that reads as a date in either order of day and month,
// as the import writes it; a weekday, whatever was typed, never a blank
// one; and numbers from 0 to 99 (or none).
QString recordDamage(QByteArrayView record);

} // namespace nm
