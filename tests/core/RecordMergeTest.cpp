// A draw is its stored record: how the draws of one reading are found in the
// next, and how this copy's changes go onto a file another writer changed.

#include "DrawFileBuilder.h"

#include "drawdb/DrawFile.h"
#include "drawdb/MergeWords.h"
#include "drawdb/RecordMerge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace nm;

namespace {

// Draw "a".."z" as a record of its own: date and numbers from its letter;
// "A" is draw "a" with its second number changed, "a2" another draw of a's
// date, "a*" draw "a" corrected heavily (another date, three numbers changed).
DrawRecord letterDraw(const std::string &name)
{
    const int base = std::tolower(name[0]) - 'a' + 1;
    const QString date = QStringLiteral("%1/01/05").arg(base, 2, 10, QChar(u'0'));
    if (name.size() > 1 && name[1] == '*')
        return test::makeDraw({base, base + 1, base + 2, base + 33, base + 34, base + 35}, 7, QStringLiteral("Sat"),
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
        MergeCase{"the file emptied", {"a", "b"}, {"a", "b", "x"}, {}, {"x"}, 0},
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

} // namespace
