// The merge of a file another writer changed, over any bytes: the file this
// copy read, the file as it is now, and the changes made here, as the model
// holds them (each draw with the stored draw it stands for).
//
// The input: a byte with the number of edits (0..31), two bytes (little
// endian) where the file read ends and the file as it is now begins, the
// edits, then the two files. An edit byte's low two bits say what it does to
// the draws held (remove one, change its first number, add one, make one a
// record of the file as it is now), its other six bits which draw and how.

#include "FuzzCheck.h"

#include "drawdb/DrawFile.h"
#include "drawdb/MergeWords.h"
#include "drawdb/RecordMerge.h"

#include <algorithm>
#include <set>
#include <vector>

using namespace nm;
using Kind = RecordAlignment::Kind;

namespace {

RecordRun runOf(const QByteArray &bytes, qint64 *trailing = nullptr)
{
    const DrawFile::Index idx = DrawFile::index(bytes);
    if (trailing)
        *trailing = idx.trailingBytes;
    return RecordRun{bytes.first(idx.wholeLength), idx.positions, {}};
}

QString two(int n)
{
    return QStringLiteral("%1").arg(n % 100, 2, 10, QChar(u'0'));
}

// A draw typed here, from the edit's six bits.
QByteArray typedDraw(int k)
{
    DrawRecord r;
    for (int i = 0; i < 6; ++i)
        r.ball(i) = two(k % 49 + 1 + i);
    r.BB = two(k % 7 + 1);
    r.DrawDay = QStringLiteral("Sat");
    r.DrawDate = QStringLiteral("%1/01/05").arg(two(k % 28 + 1));
    return DrawFile::encodeRecord(r);
}

// One of the draws held with its first number changed, as the entry form
// would write it; a record that cannot be written so is typed anew.
QByteArray changedDraw(QByteArrayView record, int k)
{
    DrawRecord r = DrawFile::decodeRecord(record.toByteArray(), 0);
    r.B1 = two(k);
    return DrawFile::checkWritable(r).isEmpty() ? DrawFile::encodeRecord(r) : typedDraw(k);
}

struct Held {
    QByteArray record;
    int origin;
};

void checkAlignment(const RecordAlignment &a, const RecordRun &before, const RecordRun &after)
{
    NM_FUZZ_CHECK(a.firstCount() == before.count());
    std::set<int> targets;
    for (int i = 0; i < before.count(); ++i) {
        const int to = a.to(i);
        const Kind k = a.kind(i);
        NM_FUZZ_CHECK(to >= -1 && to < after.count());
        NM_FUZZ_CHECK((to >= 0) == (k == Kind::Same || k == Kind::Changed));
        if (to < 0)
            continue;
        NM_FUZZ_CHECK(targets.insert(to).second);
        NM_FUZZ_CHECK(a.from(to) == i);
        NM_FUZZ_CHECK((k == Kind::Same) == (before.record(i) == after.record(to)));
    }
    for (int j = 0; j < after.count(); ++j) {
        const int from = a.from(j);
        NM_FUZZ_CHECK(from >= -1 && from < before.count());
        NM_FUZZ_CHECK(from < 0 || a.to(from) == j);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    const size_t edits = std::min<size_t>(data[0] % 32, size - 3);
    const QByteArray files = fuzz::bytesOf(data + 3 + edits, size - 3 - edits);
    const qsizetype split = std::min<qsizetype>(data[1] | (data[2] << 8), files.size());
    const RecordRun base = runOf(files.first(split));
    qint64 trailing = 0;
    const RecordRun theirs = runOf(files.sliced(split), &trailing);

    // The draws held: the file read with the edits made, each with its origin.
    std::vector<Held> held;
    for (int i = 0; i < base.count(); ++i)
        held.push_back({base.record(i).toByteArray(), i});
    for (size_t e = 0; e < edits; ++e) {
        const int op = data[3 + e] & 3;
        const int k = data[3 + e] >> 2;
        const int count = static_cast<int>(held.size());
        if (op == 0 && count > 0)
            held.erase(held.begin() + k % count);
        else if (op == 1 && count > 0)
            held[static_cast<size_t>(k % count)].record = changedDraw(held[static_cast<size_t>(k % count)].record, k);
        else if (op == 2 && k % 2 && theirs.count() > 0) // as the other writer added it
            held.insert(held.begin() + k % (count + 1), Held{theirs.record(k % theirs.count()).toByteArray(), -1});
        else if (op == 2)
            held.insert(held.begin() + k % (count + 1), Held{typedDraw(k), -1});
        else if (op == 3 && count > 0 && theirs.count() > 0)
            held[static_cast<size_t>(k % count)].record = theirs.record(k % theirs.count()).toByteArray();
    }
    QVector<QByteArrayView> records;
    QVector<qint32> origin;
    for (const Held &h : held) {
        records.append(h.record);
        origin.append(h.origin);
    }
    RecordRun ours = RecordRun::of(records);
    ours.origin = origin;

    const RecordAlignment there = RecordAlignment::of(base, theirs);
    checkAlignment(there, base, theirs);
    checkAlignment(RecordAlignment::of(base, ours), base, ours);

    const RecordMerge m = RecordMerge::of(base, ours, theirs, trailing);
    if (trailing > 0)
        NM_FUZZ_CHECK(!m.damage.isEmpty());
    if (!m.damage.isEmpty()) {
        NM_FUZZ_CHECK(m.merged.count() == 0 && m.conflicts.isEmpty());
        return 0;
    }
    // A merge that names no damage took in no record the check calls
    // damaged: each record of theirs not found as read is a draw.
    for (int p = 0; p < theirs.count(); ++p) {
        const int i = there.from(p);
        if (i < 0 || there.kind(i) != Kind::Same)
            NM_FUZZ_CHECK(recordDamage(theirs.record(p)).isEmpty());
    }
    // A file that keeps too few of the draws read is refused whole; any
    // other is merged.
    NM_FUZZ_CHECK(m.readCount == base.count() && m.keptCount >= 0 && m.keptCount <= base.count());
    NM_FUZZ_CHECK(m.replaced == RecordMerge::looksReplaced(m.readCount, m.keptCount));
    if (m.replaced) {
        NM_FUZZ_CHECK(m.merged.count() == 0 && m.conflicts.isEmpty());
        return 0;
    }
    // The merged run is whole records, each of theirs in its order.
    NM_FUZZ_CHECK(DrawFile::index(m.merged.bytes).positions == m.merged.positions);
    NM_FUZZ_CHECK(m.merged.origin.size() == m.merged.count());
    std::vector<char> kept(static_cast<size_t>(theirs.count()), 0);
    std::vector<char> removedHere(static_cast<size_t>(base.count()), 1);
    for (const Held &h : held)
        if (h.origin >= 0)
            removedHere[static_cast<size_t>(h.origin)] = 0;
    int last = -1;
    int addedHere = 0;
    for (int q = 0; q < m.merged.count(); ++q) {
        const int p = m.merged.origin[q];
        if (p < 0) {
            ++addedHere;
            continue;
        }
        NM_FUZZ_CHECK(p > last && p < theirs.count());
        last = p;
        kept[static_cast<size_t>(p)] = 1;
        // A record of theirs stands as it is, or as changed here when the
        // other writer left it as read.
        const int i = there.from(p);
        NM_FUZZ_CHECK(m.merged.record(q) == theirs.record(p) || (i >= 0 && there.kind(i) == Kind::Same));
    }
    // Every record of theirs stands but one this copy removed as the other
    // writer left it.
    for (int p = 0; p < theirs.count(); ++p) {
        const int i = there.from(p);
        NM_FUZZ_CHECK(kept[static_cast<size_t>(p)]
                      || (i >= 0 && there.kind(i) == Kind::Same && removedHere[static_cast<size_t>(i)]));
    }
    // Every draw added here is written once, or named as added there alike.
    int alike = 0;
    for (const MergeConflict &c : m.conflicts) {
        NM_FUZZ_CHECK(c.baseIndex >= -1 && c.baseIndex < base.count());
        alike += c.there == MergeConflict::There::AddedAlike ? 1 : 0;
        NM_FUZZ_CHECK(!describeConflict(c).isEmpty());
    }
    int addsHeld = 0;
    for (const Held &h : held)
        addsHeld += h.origin < 0 ? 1 : 0;
    NM_FUZZ_CHECK(addedHere + alike == addsHeld);

    // Each draw held follows to a place of its own, as held or as the other
    // writer changed it.
    NM_FUZZ_CHECK(m.follow.firstCount() == ours.count());
    std::set<int> followed;
    for (int j = 0; j < ours.count(); ++j) {
        const int q = m.follow.to(j);
        const Kind k = m.follow.kind(j);
        NM_FUZZ_CHECK(q >= -1 && q < m.merged.count());
        NM_FUZZ_CHECK((q >= 0) == (k == Kind::Same || k == Kind::Changed));
        if (q < 0)
            continue;
        NM_FUZZ_CHECK(followed.insert(q).second);
        NM_FUZZ_CHECK((k == Kind::Same) == (m.merged.record(q) == ours.record(j)));
    }
    return 0;
}
