#include "drawdb/RecordMerge.h"

#include "drawdb/DrawEntry.h"
#include "drawdb/DrawFile.h"
#include "shell/DateText.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace nm {

namespace {

constexpr size_t kDayText = 6;
constexpr size_t kDateText = 8;

// A field's text as a message quotes it: at most 20 bytes.
QString quoted(QByteArrayView text)
{
    return QString::fromLatin1(text.first(std::min<qsizetype>(text.size(), 20)));
}

} // namespace

QString recordDamage(QByteArrayView record)
{
    const DrawFile::RecordFields f = DrawFile::recordFields(record, 0);
    for (const QByteArrayView text : f.texts)
        for (const char c : text)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                return QStringLiteral("it holds a control character");
    const QByteArrayView date = f.texts[kDateText].trimmed();
    if (date.isEmpty())
        return QStringLiteral("it holds no date");
    // A copy writes the date as typed, in the 8 characters of "00/00/00"
    // (whatever they are: the entry checks no more), or as the import reads
    // it, a date in either order of day and month.
    if (f.texts[kDateText].size() != kDrawDateLength) {
        const QString dateText = QString::fromLatin1(date);
        if (!readDateText(dateText, DateOrder::DayFirst) && !readDateText(dateText, DateOrder::MonthFirst))
            return QStringLiteral("its date \"%1\" is no date").arg(quoted(date));
    }
    // The entry takes any day typed but none left blank; the import names it.
    if (f.texts[kDayText].trimmed().isEmpty())
        return QStringLiteral("it holds no weekday");
    constexpr std::array<size_t, 7> kNumberTexts{0, 1, 2, 3, 4, 5, 7};
    for (const size_t i : kNumberTexts)
        if (DrawFile::numberFieldValue(f.texts[i]) == DrawFile::kNotANumber)
            return QStringLiteral("a number field holds \"%1\", no number from 0 to 99").arg(quoted(f.texts[i]));
    return {};
}

bool RecordMerge::looksReplaced(int read, int kept)
{
    const int removed = read - kept;
    return (read >= 1 && kept == 0) || (removed > kReplacedShare * read && removed >= kReplacedAtLeast)
           || removed > kReplacedAlways;
}

namespace {

// How this copy's own changes stand against the run it read: per base
// record, its record in ours (-1: removed here) and whether it changed.
struct OwnChanges {
    std::vector<int> to;
    std::vector<char> changed;
};

OwnChanges ownChanges(const RecordRun &base, const RecordRun &ours)
{
    OwnChanges out;
    out.to.assign(static_cast<size_t>(base.count()), -1);
    out.changed.assign(static_cast<size_t>(base.count()), 0);
    for (int j = 0; j < ours.count(); ++j) {
        const int i = ours.originOf(j);
        if (i < 0 || i >= base.count() || out.to[static_cast<size_t>(i)] >= 0)
            continue;
        out.to[static_cast<size_t>(i)] = j;
        out.changed[static_cast<size_t>(i)] = base.record(i) != ours.record(j);
    }
    return out;
}

// Why theirs is no run of draws a copy of the program leaves; empty when it
// is one. Records found unchanged from the base are the user's own.
QString damageOf(const RecordRun &theirs, const RecordAlignment &there, qint64 trailingBytes)
{
    if (trailingBytes > 0)
        return QStringLiteral("its last %1 bytes are no whole draw record").arg(trailingBytes);
    for (int j = 0; j < theirs.count(); ++j) {
        const int i = there.from(j);
        if (i >= 0 && there.kind(i) == RecordAlignment::Kind::Same)
            continue;
        if (const QString why = recordDamage(theirs.record(j)); !why.isEmpty())
            return QStringLiteral("its record %1 is no draw: %2").arg(j + 1).arg(why);
    }
    return {};
}

} // namespace

namespace {

// What the merge makes of theirs: per record of theirs, this copy's record
// in its place or its removal; the draws added here, before which record of
// theirs each goes; and where each record of ours ends up.
struct MergePlan {
    const RecordRun &base;
    const RecordRun &ours;
    const RecordRun &theirs;
    RecordAlignment there; // base in theirs; see bothAdded()
    OwnChanges here;
    std::vector<std::optional<QByteArrayView>> replaced; // per record of theirs
    std::vector<char> removed;                           // the same
    // Per record of ours: the record of theirs it stands for (-1: none), or
    // for one added here the place before which it goes (t: at the end),
    // or the record of theirs the other writer added alike.
    std::vector<int> theirsOf;
    std::vector<int> insertAt;
    QVector<MergeConflict> conflicts;

    MergePlan(const RecordRun &b, const RecordRun &o, const RecordRun &t, RecordAlignment th)
        : base(b), ours(o), theirs(t), there(std::move(th)), here(ownChanges(b, o)),
          replaced(static_cast<size_t>(t.count())), removed(static_cast<size_t>(t.count()), 0),
          theirsOf(static_cast<size_t>(o.count()), -1), insertAt(static_cast<size_t>(o.count()), -1)
    {
    }
    bool kept(int j) const
    {
        const int i = ours.originOf(j);
        return i >= 0 && i < base.count() && here.to[static_cast<size_t>(i)] == j;
    }
    void conflict(int i, MergeConflict::Here h, MergeConflict::There th)
    {
        MergeConflict c;
        c.here = h;
        c.there = th;
        c.baseIndex = i;
        c.stored = DrawFile::decodeRecord(base.bytes, base.positions[i] - 1);
        if (h == MergeConflict::Here::Changed)
            c.ours = DrawFile::decodeRecord(ours.bytes, ours.positions[here.to[static_cast<size_t>(i)]] - 1);
        if (th == MergeConflict::There::Changed)
            c.theirs = DrawFile::decodeRecord(theirs.bytes, theirs.positions[there.to(i)] - 1);
        conflicts.append(c);
    }

    // A record of theirs that this copy added too, byte for byte, and that no
    // record read holds, is the draw both added, even where the search paired
    // it by likeness with a draw read (the other writer removed a mistyped
    // draw and typed the right one, say): that draw read is then not the one
    // it stands for, but one removed there. placeAdds() finds it as added
    // there alike. As many are taken so as this copy added, after those
    // already found as added there.
    void bothAdded()
    {
        std::unordered_map<QByteArrayView, int, RecordBytesHash> wanted; // added here: how many
        for (int j = 0; j < ours.count(); ++j)
            if (!kept(j))
                ++wanted[ours.record(j)];
        if (wanted.empty())
            return;
        std::vector<int> paired; // records of theirs paired by likeness that this copy added too
        for (int p = 0; p < theirs.count(); ++p) {
            const int i = there.from(p);
            if (i >= 0 && there.kind(i) == RecordAlignment::Kind::Same)
                continue;
            const auto found = wanted.find(theirs.record(p));
            if (found == wanted.end())
                continue;
            if (i < 0)
                --found->second; // added there already: placeAdds() takes it
            else
                paired.push_back(p);
        }
        if (paired.empty())
            return;
        for (int i = 0; i < base.count(); ++i)
            if (const auto found = wanted.find(base.record(i)); found != wanted.end())
                found->second = 0; // a draw read: not one both added
        QVector<qint32> to(base.count());
        QVector<RecordAlignment::Kind> kind(base.count());
        for (int i = 0; i < base.count(); ++i) {
            to[i] = there.to(i);
            kind[i] = there.kind(i);
        }
        bool taken = false;
        for (const int p : paired) {
            int &left = wanted.find(theirs.record(p))->second;
            if (left <= 0)
                continue;
            --left;
            const int i = there.from(p);
            to[i] = -1;
            kind[i] = RecordAlignment::Kind::Gone;
            taken = true;
        }
        if (taken)
            there = RecordAlignment::given(theirs.count(), std::move(to), std::move(kind));
    }

    // How many draws read theirs keeps.
    int keptOfBase() const
    {
        int kept = 0;
        for (int i = 0; i < base.count(); ++i)
            kept += there.kind(i) == RecordAlignment::Kind::Gone ? 0 : 1;
        return kept;
    }

    // Each draw this copy changed or removed, onto the draw as the other
    // writer left it, where that writer left it as read.
    void applyOwnChanges()
    {
        using Kind = RecordAlignment::Kind;
        for (int i = 0; i < base.count(); ++i) {
            const int mineAt = here.to[static_cast<size_t>(i)];
            const bool mineChanged = mineAt >= 0 && here.changed[static_cast<size_t>(i)];
            if (mineAt >= 0 && !mineChanged)
                continue;
            const MergeConflict::Here mine = mineChanged ? MergeConflict::Here::Changed : MergeConflict::Here::Removed;
            const int at = there.to(i);
            switch (there.kind(i)) {
            case Kind::Same:
                if (mineChanged)
                    replaced[static_cast<size_t>(at)] = ours.record(mineAt);
                else
                    removed[static_cast<size_t>(at)] = 1;
                break;
            case Kind::Changed:
                // Both changed it alike: nothing to say.
                if (mineChanged && theirs.record(at) == ours.record(mineAt))
                    break;
                conflict(i, mine, MergeConflict::There::Changed);
                break;
            case Kind::Gone:
                // Removed on both sides: the same outcome.
                if (mineChanged)
                    conflict(i, mine, MergeConflict::There::Removed);
                break;
            case Kind::Unknown:
                conflict(i, mine, MergeConflict::There::Unknown);
                break;
            }
        }
    }

    // Draws added here go after the draw they followed here, past what the
    // other writer added there; those added after the last draw read go at
    // the end. One the other writer added alike is not added again.
    void placeAdds()
    {
        std::unordered_map<QByteArrayView, std::vector<int>, RecordBytesHash> addedThere;
        for (int p = theirs.count() - 1; p >= 0; --p)
            if (there.from(p) < 0)
                addedThere[theirs.record(p)].push_back(p);
        int anchor = -1; // the base record the draws added here follow
        for (int j = 0; j < ours.count(); ++j) {
            if (kept(j)) {
                anchor = ours.originOf(j);
                theirsOf[static_cast<size_t>(j)] = there.to(anchor);
                continue;
            }
            if (auto found = addedThere.find(ours.record(j)); found != addedThere.end() && !found->second.empty()) {
                theirsOf[static_cast<size_t>(j)] = found->second.back();
                found->second.pop_back();
                MergeConflict c;
                c.here = MergeConflict::Here::Added;
                c.there = MergeConflict::There::AddedAlike;
                c.stored = DrawFile::decodeRecord(ours.bytes, ours.positions[j] - 1);
                conflicts.append(c);
                continue;
            }
            int place = 0;
            if (anchor == base.count() - 1) {
                place = theirs.count();
            } else {
                for (int a = anchor; a >= 0; --a) {
                    if (there.to(a) >= 0) {
                        place = there.to(a) + 1;
                        break;
                    }
                }
            }
            insertAt[static_cast<size_t>(j)] = place;
        }
    }

    // The merged run, and the one mapping: where each draw held here stands in it.
    void build(RecordMerge &out) const
    {
        using Kind = RecordAlignment::Kind;
        const int t = theirs.count();
        std::vector<std::vector<int>> inserted(static_cast<size_t>(t + 1)); // records of ours, before theirs[p]
        for (int j = 0; j < ours.count(); ++j)
            if (const int p = insertAt[static_cast<size_t>(j)]; p >= 0)
                inserted[static_cast<size_t>(p)].push_back(j);
        QVector<QByteArrayView> records;
        QVector<qint32> origin;
        records.reserve(t + ours.count());
        origin.reserve(t + ours.count());
        std::vector<int> placeOfTheirs(static_cast<size_t>(t), -1);
        QVector<qint32> followTo(ours.count(), -1);
        QVector<Kind> followKind(ours.count(), Kind::Gone);
        for (int p = 0; p <= t; ++p) {
            for (const int j : inserted[static_cast<size_t>(p)]) {
                followTo[j] = static_cast<qint32>(records.size());
                followKind[j] = Kind::Same;
                records.append(ours.record(j));
                origin.append(-1);
            }
            if (p == t || removed[static_cast<size_t>(p)])
                continue;
            placeOfTheirs[static_cast<size_t>(p)] = static_cast<int>(records.size());
            records.append(replaced[static_cast<size_t>(p)].value_or(theirs.record(p)));
            origin.append(p);
        }
        out.merged = RecordRun::of(records);
        out.merged.origin = std::move(origin);
        for (int j = 0; j < ours.count(); ++j) {
            if (insertAt[static_cast<size_t>(j)] >= 0)
                continue;
            if (!kept(j)) {
                // Added alike by the other writer: that record is this one.
                followTo[j] = placeOfTheirs[static_cast<size_t>(theirsOf[static_cast<size_t>(j)])];
                followKind[j] = Kind::Same;
                continue;
            }
            const Kind k = there.kind(ours.originOf(j));
            if (k == Kind::Gone || k == Kind::Unknown) {
                followKind[j] = k;
                continue;
            }
            followTo[j] = placeOfTheirs[static_cast<size_t>(theirsOf[static_cast<size_t>(j)])];
            // What stands there is this copy's own record, unless the other
            // writer's change of the draw stayed.
            followKind[j] = out.merged.record(followTo[j]) == ours.record(j) ? Kind::Same : Kind::Changed;
        }
        out.follow = RecordAlignment::given(out.merged.count(), std::move(followTo), std::move(followKind));
    }
};

} // namespace

RecordMerge RecordMerge::of(const RecordRun &base, const RecordRun &ours, const RecordRun &theirs,
                            qint64 theirsTrailingBytes, TheirsBy by)
{
    RecordMerge out;
    RecordAlignment there = RecordAlignment::of(base, theirs);
    out.damage = damageOf(theirs, there, theirsTrailingBytes);
    if (!out.damage.isEmpty())
        return out;
    MergePlan plan(base, ours, theirs, std::move(there));
    plan.bothAdded();
    out.readCount = base.count();
    out.keptCount = plan.keptOfBase();
    if (by == TheirsBy::AnotherWriter && looksReplaced(out.readCount, out.keptCount)) {
        out.replaced = true;
        return out;
    }
    plan.applyOwnChanges();
    plan.placeAdds();
    plan.build(out);
    out.conflicts = std::move(plan.conflicts);
    return out;
}

} // namespace nm
