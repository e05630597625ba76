// A draw is its stored record: how the draws of one reading are found in the
// next, and how this copy's changes go onto a file another writer changed.

#include "DrawFileBuilder.h"
#include "FileBytes.h"

#include "drawdb/DrawFile.h"
#include "drawdb/DrawModel.h"
#include "drawdb/MergeWords.h"
#include "drawdb/RecordMerge.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <iostream>
#include <string>
#include <vector>

using namespace nm;

namespace {

// Draw "a".."z" as a record of its own: date and numbers from its letter;
// "A" is draw "a" with its second number changed, "a2" another draw of a's
// date, "a*" draw "a" corrected heavily (another date, two numbers changed,
// its weekday and bonus kept). A name of edgeDraw() is draw "a" at the edge
// of the rule that makes a record that draw changed.
DrawRecord edgeDraw(const std::string &name);

DrawRecord letterDraw(const std::string &name)
{
    const int base = std::tolower(name[0]) - 'a' + 1;
    const QString date = QStringLiteral("%1/01/05").arg(base, 2, 10, QChar(u'0'));
    if (name.size() > 2)
        return edgeDraw(name);
    if (name.size() > 1 && name[1] == '*')
        return test::makeDraw({base, base + 1, base + 2, base + 3, base + 34, base + 35}, 7, QStringLiteral("Sat"),
                              QStringLiteral("%1/02/05").arg(base, 2, 10, QChar(u'0')));
    if (name.size() > 1)
        return test::makeDraw({40, 41, 42, 43, 44, 45}, 9, QStringLiteral("Sat"), date);
    const int second = std::isupper(name[0]) ? base + 30 : base + 1;
    return test::makeDraw({base, second, base + 2, base + 3, base + 4, base + 5}, 7, QStringLiteral("Sat"), date);
}

RecordRun runOf(const std::vector<std::string> &names)
{
    QVector<DrawRecord> records;
    for (const std::string &n : names)
        records << letterDraw(n);
    const QByteArray bytes = DrawFile::encodeAll(records);
    return RecordRun{bytes, DrawFile::index(bytes).positions, {}};
}

// This copy's draws, each standing for the draw of base of its name (a
// capital for its letter changed), as the model keeps them; others are new.
RecordRun oursOf(const std::vector<std::string> &base, const std::vector<std::string> &ours)
{
    RecordRun run = runOf(ours);
    for (const std::string &n : ours) {
        int origin = -1;
        for (size_t i = 0; i < base.size(); ++i) {
            const bool sameLetter = n.size() == 1 && base[i].size() == 1 && std::tolower(n[0]) == base[i][0];
            if (base[i] == n || sameLetter)
                origin = static_cast<int>(i);
        }
        run.origin.append(origin);
    }
    return run;
}

std::vector<std::string> namesOf(const RecordRun &run, const std::vector<std::string> &alphabet)
{
    std::vector<std::string> out;
    for (int i = 0; i < run.count(); ++i) {
        const DrawRecord r = DrawFile::decodeRecord(run.bytes, run.positions[i] - 1);
        std::string found = "?";
        for (const std::string &n : alphabet)
            if (letterDraw(n) == r)
                found = n;
        out.push_back(found);
    }
    return out;
}

// A case's name as a test name: letters and digits, the rest "_".
template <class Info> std::string caseName(const Info &info)
{
    std::string n = info.param.name;
    for (char &ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
}

struct AlignCase {
    const char *name;
    std::vector<std::string> before, after;
    std::vector<int> to; // per draw before: its draw after (1-based), 0 gone; negative: changed
};

class Alignment : public ::testing::TestWithParam<AlignCase> {};

TEST_P(Alignment, FindsEachDrawByItsRecord)
{
    const AlignCase &c = GetParam();
    const RecordAlignment a = RecordAlignment::of(runOf(c.before), runOf(c.after));
    std::vector<int> to;
    for (int i = 0; i < a.firstCount(); ++i)
        to.push_back(a.kind(i) == RecordAlignment::Kind::Changed ? -(a.to(i) + 1) : a.to(i) + 1);
    EXPECT_EQ(to, c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Alignment,
    ::testing::Values(
        AlignCase{"unchanged", {"a", "b", "c"}, {"a", "b", "c"}, {1, 2, 3}},
        AlignCase{"one removed before", {"a", "b", "c"}, {"a", "c"}, {1, 0, 2}},
        AlignCase{"one added in front", {"a", "b"}, {"z", "a", "b"}, {2, 3}},
        AlignCase{"one changed and one removed", {"a", "b", "c", "d", "e"}, {"a", "c", "D", "e"}, {1, 0, 2, -3, 4}},
        // Another draw of the same date is another draw, not the one removed.
        AlignCase{"two of a date, the first removed", {"a", "a2", "b"}, {"a2", "b"}, {0, 1, 2}},
        AlignCase{"two of a date, the second removed", {"a", "a2", "b"}, {"a", "b"}, {1, 0, 2}},
        AlignCase{"a changed beside a removed of its date", {"a", "a2", "b"}, {"A", "b"}, {-1, 0, 2}},
        // A draw moved is the same draw, wherever it stands.
        AlignCase{"moved", {"a", "b", "c", "d"}, {"a", "d", "b", "c"}, {1, 3, 4, 2}},
        AlignCase{"sorted the other way", {"a", "b", "c", "d"}, {"d", "c", "b", "a"}, {4, 3, 2, 1}},
        AlignCase{"moved and changed", {"a", "b", "c", "d"}, {"B", "a", "c", "d"}, {2, -1, 3, 4}},
        // A draw corrected heavily is found between its two neighbours, in
        // either order.
        AlignCase{"corrected heavily", {"a", "b", "c", "d"}, {"a", "b*", "c", "d"}, {1, -2, 3, 4}},
        AlignCase{"sorted the other way, one corrected heavily", {"a", "b", "c", "d"}, {"d", "c", "b*", "a"},
                  {4, -3, 2, 1}},
        // The one record left on each side is the draw changed only when
        // they share more than a weekday or a number.
        AlignCase{"one removed, another added in its place", {"a", "b", "c"}, {"a", "y", "c"}, {1, 0, 3}},
        AlignCase{"all replaced", {"a", "b"}, {"y", "z"}, {0, 0}},
        AlignCase{"emptied", {"a", "b"}, {}, {0, 0}}),
    [](const auto &info) { return caseName(info); });

// Draw "b" (02/01/05, Sat, 02 03 04 05 06 07, bonus 07) as another writer
// left it at the edge of the rule: of its k = 6 numbers the record holds s;
// the two are alike at s >= k-1, or at s = k-2 with the same bonus and
// weekday; alike is that draw changed under its own date, or found alone
// between two draws found, and another draw otherwise.
DrawRecord edgeDraw(const std::string &name)
{
    const QString sat = QStringLiteral("Sat");
    const QString feb = QStringLiteral("09/02/05");
    if (name == "b-1") // another date, weekday and bonus, one number changed
        return test::makeDraw({2, 3, 4, 5, 6, 40}, 9, QStringLiteral("Sun"), QStringLiteral("13/02/05"));
    if (name == "b-2") // another date, two numbers changed, bonus and weekday kept
        return test::makeDraw({2, 3, 4, 5, 40, 41}, 7, sat, feb);
    if (name == "b-2b") // the same with another bonus
        return test::makeDraw({2, 3, 4, 5, 40, 41}, 9, sat, feb);
    if (name == "b-2d") // the same on another weekday
        return test::makeDraw({2, 3, 4, 5, 40, 41}, 7, QStringLiteral("Sun"), QStringLiteral("13/02/05"));
    if (name == "b-3") // three numbers changed, bonus and weekday kept
        return test::makeDraw({2, 3, 4, 40, 41, 42}, 7, sat, feb);
    if (name == "b=4") // its date, two numbers changed
        return test::makeDraw({2, 3, 4, 5, 40, 41}, 7, sat, QStringLiteral("02/01/05"));
    if (name == "b=4b") // its date, two numbers and the bonus changed
        return test::makeDraw({2, 3, 4, 5, 40, 41}, 9, sat, QStringLiteral("02/01/05"));
    if (name == "b=3") // another draw of its date sharing three numbers and the bonus
        return test::makeDraw({2, 3, 4, 40, 41, 42}, 7, sat, QStringLiteral("02/01/05"));
    // "b+7": next week's draw, sharing three numbers, another bonus
    return test::makeDraw({2, 3, 4, 40, 41, 42}, 9, sat, QStringLiteral("09/01/05"));
}

// The rule's edges: by place (alone between two draws found) and by date
// (moved, so that only its date finds it).
INSTANTIATE_TEST_SUITE_P(
    RuleEdges, Alignment,
    ::testing::Values(AlignCase{"one number changed", {"a", "b", "c"}, {"a", "b-1", "c"}, {1, -2, 3}},
                      AlignCase{"two changed, bonus and weekday kept", {"a", "b", "c"}, {"a", "b-2", "c"}, {1, -2, 3}},
                      AlignCase{"two changed and the bonus", {"a", "b", "c"}, {"a", "b-2b", "c"}, {1, 0, 3}},
                      AlignCase{"two changed and the weekday", {"a", "b", "c"}, {"a", "b-2d", "c"}, {1, 0, 3}},
                      AlignCase{"three changed", {"a", "b", "c"}, {"a", "b-3", "c"}, {1, 0, 3}},
                      AlignCase{"next week's draw sharing three", {"a", "b", "c"}, {"a", "b+7", "c"}, {1, 0, 3}},
                      AlignCase{"its date, two changed", {"a", "b", "c"}, {"a", "c", "b=4"}, {1, -3, 2}},
                      AlignCase{"its date, two changed and the bonus", {"a", "b", "c"}, {"a", "c", "b=4b"}, {1, 0, 2}},
                      AlignCase{"its date, sharing three and the bonus", {"a", "b", "c"}, {"a", "c", "b=3"}, {1, 0, 2}}),
    [](const auto &info) { return caseName(info); });

// The draw changed here that the other writer removed, adding next week's
// draw sharing three of its numbers in its place: the change is not written
// into that draw, the draw held here is gone, and the conflict says removed.
TEST(RuleEdges, TheDrawRemovedThereIsNotNextWeeksDrawAddedThere)
{
    const RecordMerge m =
        RecordMerge::of(runOf({"a", "b", "c"}), oursOf({"a", "b", "c"}, {"a", "B", "c"}), runOf({"a", "b+7", "c"}));
    EXPECT_EQ(namesOf(m.merged, {"a", "b+7", "c"}), (std::vector<std::string>{"a", "b+7", "c"}));
    ASSERT_EQ(m.conflicts.size(), 1);
    EXPECT_EQ(m.conflicts[0].there, MergeConflict::There::Removed);
    EXPECT_EQ(m.follow.kind(1), RecordAlignment::Kind::Gone);
    EXPECT_EQ(m.follow.to(1), -1);
}

// A file of two draws in turn, one record each typed again and again, with
// 1,200 of them changed by another writer (one number, a number and the
// weekday, two numbers, or three: past the rule): no draw is gone, as none
// was removed; each is found as it is, or changed, or said not to be told
// apart.
TEST(CopiesPastTheirBucket, AreNeverGone)
{
    const int n = 4000;
    const DrawRecord one = test::makeDraw({1, 2, 3, 4, 5, 6}, 7, QStringLiteral("Sat"), QStringLiteral("01/01/05"));
    const DrawRecord two =
        test::makeDraw({11, 12, 13, 14, 15, 16}, 17, QStringLiteral("Wed"), QStringLiteral("05/01/05"));
    QVector<DrawRecord> read;
    for (int i = 0; i < n; ++i)
        read << (i % 2 ? two : one);
    QVector<DrawRecord> now = read;
    std::vector<char> changed(n, 0);
    for (int k = 0; k < 1200; ++k) {
        const int i = (k * 7919) % n;
        DrawRecord &r = now[i];
        r.B6 = QStringLiteral("%1").arg(40 + k % 9);
        if (k % 4 == 1)
            r.DrawDay = QStringLiteral("Thu");
        if (k % 4 >= 2)
            r.B5 = QStringLiteral("%1").arg(30 + k % 9);
        if (k % 4 == 3)
            r.B4 = QStringLiteral("%1").arg(20 + k % 9);
        changed[i] = 1;
    }
    const QByteArray readBytes = DrawFile::encodeAll(read);
    const QByteArray nowBytes = DrawFile::encodeAll(now);
    const RecordRun base{readBytes, DrawFile::index(readBytes).positions, {}};
    const RecordRun theirs{nowBytes, DrawFile::index(nowBytes).positions, {}};
    const RecordAlignment a = RecordAlignment::of(base, theirs);
    int unknown = 0;
    for (int i = 0; i < n; ++i) {
        const RecordAlignment::Kind k = a.kind(i);
        ASSERT_NE(k, RecordAlignment::Kind::Gone) << "draw " << i;
        if (!changed[i]) {
            EXPECT_EQ(k, RecordAlignment::Kind::Same) << "draw " << i;
        } else if (k == RecordAlignment::Kind::Changed) {
            EXPECT_EQ(a.to(i), i) << "draw " << i;
        }
        unknown += k == RecordAlignment::Kind::Unknown ? 1 : 0;
    }
    std::cout << "unknown: " << unknown << " of 1200 changed\n";
    EXPECT_GT(unknown, 0);
    // This copy changed a draw of each: no draw held is followed as gone.
    RecordRun ours = base;
    ours.origin.resize(n);
    for (int i = 0; i < n; ++i)
        ours.origin[i] = i;
    const RecordMerge m = RecordMerge::of(base, ours, theirs);
    for (int j = 0; j < n; ++j)
        ASSERT_NE(m.follow.kind(j), RecordAlignment::Kind::Gone) << "draw held " << j;
}

struct MergeCase {
    const char *name;
    std::vector<std::string> base, ours, theirs, merged;
    int conflicts;
};

class Merge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(Merge, AppliesThisCopysChangesToTheFileAsItIsNow)
{
    const MergeCase &c = GetParam();
    const RecordMerge m = RecordMerge::of(runOf(c.base), oursOf(c.base, c.ours), runOf(c.theirs));
    const std::vector<std::string> alphabet{"a", "b", "c", "d", "e", "f", "x", "y", "z", "A", "B", "C", "D", "a2"};
    EXPECT_EQ(namesOf(m.merged, alphabet), c.merged);
    EXPECT_EQ(m.conflicts.size(), c.conflicts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Merge,
    ::testing::Values(
        MergeCase{"nothing elsewhere", {"a", "b"}, {"a", "B", "x"}, {"a", "b"}, {"a", "B", "x"}, 0},
        MergeCase{"both added", {"a", "b"}, {"a", "b", "x"}, {"a", "b", "y"}, {"a", "b", "y", "x"}, 0},
        MergeCase{"changed here, removed before it there", {"a", "b", "c"}, {"a", "b", "C"}, {"a", "c"},
                  {"a", "C"}, 0},
        MergeCase{"removed here, added there", {"a", "b", "c"}, {"a", "c"}, {"a", "b", "c", "y"}, {"a", "c", "y"}, 0},
        MergeCase{"removed on both sides", {"a", "b", "c"}, {"a", "c"}, {"a", "c"}, {"a", "c"}, 0},
        MergeCase{"changed alike", {"a", "b"}, {"a", "B"}, {"a", "B"}, {"a", "B"}, 0},
        MergeCase{"changed here, removed there", {"a", "b", "c"}, {"a", "B", "c"}, {"a", "c"}, {"a", "c"}, 1},
        MergeCase{"removed here, changed there", {"a", "b", "c"}, {"a", "c"}, {"a", "B", "c"}, {"a", "B", "c"}, 1},
        MergeCase{"two of a date: each change on its own draw", {"a", "a2", "b"}, {"A", "a2", "b"}, {"a", "b"},
                  {"A", "b"}, 0},
        // A draw is its record wherever the other writer put it.
        MergeCase{"removed here, moved there", {"a", "b", "c", "d"}, {"a", "c", "d"}, {"b", "a", "c", "d"},
                  {"a", "c", "d"}, 0},
        MergeCase{"changed here, sorted the other way there", {"a", "b", "c"}, {"a", "B", "c"}, {"c", "b", "a"},
                  {"c", "B", "a"}, 0},
        // Removed there and another draw added in its place: not the draw changed.
        MergeCase{"changed here, replaced there", {"a", "b", "c"}, {"a", "b", "C"}, {"a", "b", "y"},
                  {"a", "b", "y"}, 1},
        // Both added tonight's draw: it is written once, and said.
        MergeCase{"added alike on both sides", {"a", "b"}, {"a", "b", "x"}, {"a", "b", "x"}, {"a", "b", "x"}, 1}),
    [](const auto &info) { return caseName(info); });

TEST(MergeConflicts, SayWhichDrawAndWhatTheOtherWriterDid)
{
    const RecordMerge m = RecordMerge::of(runOf({"a", "b"}), oursOf({"a", "b"}, {"a", "B"}), runOf({"a"}));
    ASSERT_EQ(m.conflicts.size(), 1);
    EXPECT_EQ(describeConflict(m.conflicts[0]).toStdString(),
              "The draw 02/01/05 (02 03 04 05 06 07, bonus 07) was removed by another program (another copy of "
              "Numerast, perhaps); the change made here, to 02/01/05 (02 32 04 05 06 07, bonus 07), was not saved "
              "over it.");
}

// --- A draw both added, the other writer's paired by likeness with one it removed ---

// The other copy deleted a mistyped draw ("c") and typed the right one ("C",
// alike enough to pass for "c" changed); this copy typed the right one too.
// The right one is in the file once, said; "c" is removed there.
TEST(BothAdded, ADrawAddedHereThatTheFileHoldsAndNoDrawReadHeldIsWrittenOnce)
{
    const RecordRun base = runOf({"a", "b", "c"});
    RecordRun ours = runOf({"a", "b", "c", "C"});
    ours.origin = {0, 1, 2, -1};
    const RecordRun theirs = runOf({"a", "b", "C"});
    ASSERT_EQ(RecordAlignment::of(base, theirs).kind(2), RecordAlignment::Kind::Changed) << "paired by likeness";
    const RecordMerge m = RecordMerge::of(base, ours, theirs);
    EXPECT_EQ(namesOf(m.merged, {"a", "b", "c", "C"}), (std::vector<std::string>{"a", "b", "C"}));
    ASSERT_EQ(m.conflicts.size(), 1);
    EXPECT_EQ(m.conflicts[0].there, MergeConflict::There::AddedAlike);
    // Each draw held follows to a place of its own: "c" is gone, "C" is the one standing.
    EXPECT_EQ(m.follow.kind(2), RecordAlignment::Kind::Gone);
    EXPECT_EQ(m.follow.to(3), 2);
    EXPECT_EQ(m.follow.kind(3), RecordAlignment::Kind::Same);
}

// A draw added here that a draw read holds already is a second copy the
// user typed: it is added, and the other writer's change stays a change.
TEST(BothAdded, ADrawAddedHereThatADrawReadHeldIsAddedAgain)
{
    const RecordRun base = runOf({"a", "C", "c"});
    RecordRun ours = runOf({"a", "C", "c", "C"});
    ours.origin = {0, 1, 2, -1};
    const RecordRun theirs = runOf({"a", "C", "C"});
    const RecordMerge m = RecordMerge::of(base, ours, theirs);
    EXPECT_EQ(namesOf(m.merged, {"a", "c", "C"}), (std::vector<std::string>{"a", "C", "C", "C"}));
    EXPECT_TRUE(m.conflicts.isEmpty());
}

// --- A file emptied or replaced ---

// Draw i of a run of many, each of its own date; from 20,000 on, draws of
// another lottery, which share at most one number with the first.
DrawRecord nthDraw(int i)
{
    const QDate date = QDate(1994, 11, 19).addDays(7 * i);
    const QString text = date.toString(QStringLiteral("dd/MM/yy"));
    const int k = i % 43;
    if (i < 20000)
        return test::makeDraw({1 + k, 2 + k, 3 + k, 4 + k, 5 + k, 6 + k}, 49, QStringLiteral("Sat"), text);
    const int w = i % 7;
    return test::makeDraw({1 + w, 8 + w, 15 + w, 22 + w, 29 + w, 36 + w}, 49, QStringLiteral("Sat"), text);
}

RecordRun runOfDraws(int from, int count)
{
    QVector<DrawRecord> records;
    for (int i = from; i < from + count; ++i)
        records << nthDraw(i);
    const QByteArray bytes = DrawFile::encodeAll(records);
    return RecordRun{bytes, DrawFile::index(bytes).positions, {}};
}

struct ReplacedCase {
    const char *name;
    int read;        // draws this copy read
    int kept;        // the first of them the file keeps
    int others;      // draws of another database after them
    RecordMerge::TheirsBy by;
    bool refused;
};

class Replaced : public ::testing::TestWithParam<ReplacedCase> {};

TEST_P(Replaced, AFileThatKeepsTooFewOfTheDrawsReadIsNoEdit)
{
    const ReplacedCase &c = GetParam();
    const RecordRun base = runOfDraws(0, c.read);
    // This copy holds one draw added.
    const QByteArray added = DrawFile::encodeRecord(nthDraw(50000));
    QVector<QByteArrayView> records;
    for (int i = 0; i < base.count(); ++i)
        records << base.record(i);
    records << added;
    RecordRun ours = RecordRun::of(records);
    for (int i = 0; i < base.count(); ++i)
        ours.origin << i;
    ours.origin << -1;
    const QByteArray theirsBytes = runOfDraws(0, c.kept).bytes + runOfDraws(20000, c.others).bytes;
    const RecordRun theirs{theirsBytes, DrawFile::index(theirsBytes).positions, {}};
    const RecordMerge m = RecordMerge::of(base, ours, theirs, 0, c.by);
    EXPECT_TRUE(m.damage.isEmpty());
    EXPECT_EQ(m.replaced, c.refused);
    EXPECT_EQ(m.readCount, c.read);
    EXPECT_EQ(m.keptCount, c.kept);
    if (c.refused) {
        EXPECT_EQ(m.merged.count(), 0);
    } else {
        ASSERT_EQ(m.merged.count(), c.kept + c.others + 1);
        EXPECT_EQ(m.merged.record(m.merged.count() - 1), QByteArrayView(added));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Replaced,
    ::testing::Values(
        ReplacedCase{"emptied", 2, 0, 0, RecordMerge::TheirsBy::AnotherWriter, true},
        ReplacedCase{"the one draw read removed", 1, 0, 0, RecordMerge::TheirsBy::AnotherWriter, true},
        ReplacedCase{"another database", 5, 0, 5, RecordMerge::TheirsBy::AnotherWriter, true},
        ReplacedCase{"emptied by the user's choice", 2, 0, 0, RecordMerge::TheirsBy::UsersChoice, false},
        ReplacedCase{"another database by the user's choice", 5, 0, 5, RecordMerge::TheirsBy::UsersChoice, false},
        ReplacedCase{"nothing read", 0, 0, 3, RecordMerge::TheirsBy::AnotherWriter, false},
        ReplacedCase{"half of 20 removed", 20, 10, 0, RecordMerge::TheirsBy::AnotherWriter, false},
        ReplacedCase{"more than half of 20 removed", 20, 9, 0, RecordMerge::TheirsBy::AnotherWriter, true},
        ReplacedCase{"more than half but 8 removed", 9, 1, 0, RecordMerge::TheirsBy::AnotherWriter, false},
        ReplacedCase{"1,000 removed", 3000, 2000, 0, RecordMerge::TheirsBy::AnotherWriter, false},
        ReplacedCase{"1,001 removed", 3000, 1999, 0, RecordMerge::TheirsBy::AnotherWriter, true}),
    [](const auto &info) { return caseName(info); });

// Every write that merges, and a reading with changes held, refuses a file
// another writer emptied: nothing is written or read over the draws held.
// The import's own file (the writer named) is the user's choice, and a
// reading with nothing held takes the file as it is.
struct EmptiedCase {
    const char *name;
    bool holds;         // a change held before the file is emptied
    const char *writer; // the reading's writer named; empty: another program, by a write
    const char *route;  // "append", "save", "saveDraw", "reload"
    bool refused;
};

class EmptiedFile : public ::testing::TestWithParam<EmptiedCase> {};

TEST_P(EmptiedFile, IsNotWrittenOverNorReadOverChangesHeld)
{
    const EmptiedCase &c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("UK.dat"));
    const auto put = [&](const QByteArray &bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size());
    };
    put(runOf({"a", "b", "c"}).bytes);
    DrawModel model;
    ASSERT_EQ(model.open(path), QString());
    if (c.holds) {
        ASSERT_EQ(model.remove(2), QString());
    }
    put({});
    const std::string route = c.route;
    QString error;
    if (route == "append")
        error = model.append(letterDraw("x"));
    else if (route == "save")
        error = model.save();
    else if (route == "saveDraw")
        error = model.saveDraw(1, letterDraw("A"));
    else
        error = *c.writer ? model.reload(QString::fromLatin1(c.writer)) : model.reload();
    if (c.refused) {
        EXPECT_EQ(error.toStdString(),
                  "The database UK.dat holds none of the 3 draws this copy read: another program emptied it, cut it "
                  "short or put another database in its place. "
                  + std::string(route == "reload" ? "It was not read" : "Nothing was written to it")
                  + "; the draws held here are kept.");
        EXPECT_EQ(test::fileBytes(path), QByteArray());
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".bak")));
        EXPECT_EQ(model.count(), c.holds ? 2 : 3);
        EXPECT_TRUE(model.isChanged() || !c.holds);
    } else {
        EXPECT_EQ(error, QString());
        EXPECT_EQ(model.count(), route == "append" ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EmptiedFile,
    ::testing::Values(EmptiedCase{"append", false, "", "append", true},
                      EmptiedCase{"append with a change held", true, "", "append", true},
                      EmptiedCase{"save", true, "", "save", true},
                      EmptiedCase{"saveDraw", false, "", "saveDraw", true},
                      EmptiedCase{"reading with a change held", true, "", "reload", true},
                      EmptiedCase{"reading with nothing held", false, "", "reload", false},
                      EmptiedCase{"the import's file with a change held", true, "the import", "reload", false}),
    [](const auto &info) { return caseName(info); });

// --- The damage check: one row per reason ---

struct DamageCase {
    const char *name;
    int field;         // the field of the other writer's new draw made bad (file order), -1 none
    const char *text;  // its text
    int trailingBytes; // bytes of no whole record after it
    const char *damage;
};

class Damage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(Damage, ARecordNoCopyOfTheProgramWritesIsNamed)
{
    const DamageCase &c = GetParam();
    DrawRecord added = letterDraw("x");
    if (c.field >= 0)
        added.field(c.field) = QString::fromLatin1(c.text);
    QByteArray bytes = DrawFile::encodeAll({letterDraw("a"), letterDraw("b"), added});
    const RecordRun theirs{bytes, DrawFile::index(bytes).positions, {}};
    ASSERT_EQ(theirs.count(), 3);
    const RecordMerge m = RecordMerge::of(runOf({"a", "b"}), oursOf({"a", "b"}, {"a", "B"}), theirs, c.trailingBytes);
    EXPECT_EQ(m.damage.toStdString(), c.damage);
    EXPECT_EQ(recordDamage(theirs.record(2)).isEmpty(), c.trailingBytes > 0 || std::string(c.damage).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Damage,
    ::testing::Values(
        DamageCase{"a draw", -1, "", 0, ""},
        DamageCase{"trailing bytes", -1, "", 3, "its last 3 bytes are no whole draw record"},
        DamageCase{"no date", 8, "  ", 0, "its record 3 is no draw: it holds no date"},
        DamageCase{"a control character", 6, "Sa\t", 0, "its record 3 is no draw: it holds a control character"},
        DamageCase{"a number field that is no number", 2, "x7", 0,
                   "its record 3 is no draw: a number field holds \"x7\", no number from 0 to 99"},
        DamageCase{"a number over 99", 7, "100", 0,
                   "its record 3 is no draw: a number field holds \"100\", no number from 0 to 99"},
        // The entry takes any 8 characters as the date and any day typed, so
        // what it writes that reads as no date or day is a draw all the same.
        DamageCase{"a date typed of no day", 8, "31/02/05", 0, ""},
        DamageCase{"a date typed in other characters", 8, "zq/#x/!!", 0, ""},
        DamageCase{"a date longer than typed that reads as none", 8, "zq/#x/!!!", 0,
                   "its record 3 is no draw: its date \"zq/#x/!!!\" is no date"},
        DamageCase{"a date shorter than typed that reads as none", 8, "99/99", 0,
                   "its record 3 is no draw: its date \"99/99\" is no date"},
        DamageCase{"a date month first", 8, "01/13/05", 0, ""},
        DamageCase{"a date as the import may keep it", 8, "2005-01-13", 0, ""},
        DamageCase{"a day typed as no day's name", 6, "~#%", 0, ""},
        DamageCase{"a day of one letter", 6, "S", 0, ""},
        DamageCase{"no weekday", 6, "", 0, "its record 3 is no draw: it holds no weekday"},
        DamageCase{"a weekday of blanks", 6, "  ", 0, "its record 3 is no draw: it holds no weekday"},
        DamageCase{"a weekday in full", 6, "Saturday", 0, ""},
        DamageCase{"a weekday in capitals", 6, "TUE", 0, ""},
        DamageCase{"a weekday pair", 6, "Th", 0, ""}),
    [](const auto &info) { return caseName(info); });

// --- The words of a conflict when both sides read the same ---

struct WordsCase {
    const char *name;
    int field;        // the field the other writer's (or this copy's) draw differs in, -1 the Reserved
    const char *text; // its text there
    MergeConflict::Here here;
    MergeConflict::There there;
    const char *words;
};

class ConflictWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(ConflictWords, SayWhatChangedWhenTheDrawsReadTheSame)
{
    const WordsCase &c = GetParam();
    MergeConflict conflict;
    conflict.here = c.here;
    conflict.there = c.there;
    conflict.stored = test::makeDraw({3, 14, 20, 27, 33, 41}, 7, QStringLiteral("Tu"), QStringLiteral("04/01/05"));
    DrawRecord other = conflict.stored;
    if (c.field >= 0)
        other.field(c.field) = QString::fromLatin1(c.text);
    else
        other.Reserved = 5;
    (c.there == MergeConflict::There::Changed ? conflict.theirs : conflict.ours) = other;
    EXPECT_EQ(describeConflict(conflict, QStringLiteral("the import")).toStdString(), c.words);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConflictWords,
    ::testing::Values(
        WordsCase{"a weekday written in full", 6, "Tue", MergeConflict::Here::Removed, MergeConflict::There::Changed,
                  "The draw 04/01/05 (03 14 20 27 33 41, bonus 07) was changed by the import to 04/01/05 (03 14 20 "
                  "27 33 41, bonus 07) (its weekday \"Tu\" became \"Tue\"); it was not deleted here."},
        WordsCase{"a number's spacing", 1, "14 ", MergeConflict::Here::Removed, MergeConflict::There::Changed,
                  "The draw 04/01/05 (03 14 20 27 33 41, bonus 07) was changed by the import to 04/01/05 (03 14 20 "
                  "27 33 41, bonus 07) (its number 2 \"14\" became \"14 \"); it was not deleted here."},
        WordsCase{"a value not shown", -1, "", MergeConflict::Here::Removed, MergeConflict::There::Changed,
                  "The draw 04/01/05 (03 14 20 27 33 41, bonus 07) was changed by the import to 04/01/05 (03 14 20 "
                  "27 33 41, bonus 07) (a value the program does not show went from 0 to 5); it was not deleted "
                  "here."},
        WordsCase{"a change here that reads the same", 6, "Tuesday", MergeConflict::Here::Changed,
                  MergeConflict::There::Removed,
                  "The draw 04/01/05 (03 14 20 27 33 41, bonus 07) was removed by the import; the change made here, "
                  "to 04/01/05 (03 14 20 27 33 41, bonus 07) (its weekday \"Tu\" became \"Tuesday\"), was not saved "
                  "over it."},
        WordsCase{"a change that shows", 8, "11/01/05", MergeConflict::Here::Removed, MergeConflict::There::Changed,
                  "The draw 04/01/05 (03 14 20 27 33 41, bonus 07) was changed by the import to 11/01/05 (03 14 20 "
                  "27 33 41, bonus 07); it was not deleted here."}),
    [](const auto &info) { return caseName(info); });

// --- end of the merge plan's own cases ---

} // namespace
