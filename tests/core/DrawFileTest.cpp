/*
 * Checks the binary draw file and the DrawModel built on it. DrawFile turns records into bytes and
 * back, indexes the whole records of a byte array with their 1-based positions and number values,
 * and hands out field views that point into the bytes. DrawModel opens such a file, appends,
 * replaces and removes draws, saves through a rewrite that leaves a .bak, and reads the file again
 * when another program has changed it, merging what it holds with the file as it now is. Damaged
 * files are followed from the read through every later write: the model must not write over them,
 * and must keep a copy as read before the first write.
 */
#include "DrawFileBuilder.h"
#include "FileBytes.h"
#include "TempProgramFolder.h"

#include "drawdb/DrawFile.h"
#include "drawdb/DrawModel.h"
#include "shell/Weekdays.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>

using namespace nm;

namespace {

// The encoded bytes of example(), 45 in all; the first test pins encodeRecord to them, and the
// other tests repeat or cut them to build files.
const QByteArray kExample = QByteArray::fromHex(
    "0000" "02003035" "02003132" "02003233" "02003334" "02003431" "02003437" "0300536174" "02003039"
    "0800" "30352F30332F3035");

DrawRecord example()
{
    // Reserved is left at its default; tests that need another value set it.
    return test::makeDraw({5, 12, 23, 34, 41, 47}, 9, QStringLiteral("Sat"), QStringLiteral("05/03/05"));
}

} // namespace

// Encoding gives exactly these bytes, and parsing them gives the same record with nothing left
// over.
TEST(DrawFile, ExampleRecordIsByteExact)
{
    ASSERT_EQ(kExample.size(), 45);
    EXPECT_EQ(DrawFile::encodeRecord(example()), kExample);
    const auto parsed = DrawFile::parse(kExample);
    ASSERT_EQ(parsed.records.size(), 1);
    EXPECT_EQ(parsed.records[0], example());
    EXPECT_EQ(parsed.trailingBytes, 0);
}

// Positions count bytes from 1, so draw k of equal 45-byte records starts at 1 + (k - 1) * 45, and
// the tenth at 1 + 9 * 45 = 406.
TEST(DrawFile, TenRecordsAndTheTenthStartsAt406)
{
    const auto parsed = DrawFile::parse(kExample.repeated(10));
    ASSERT_EQ(parsed.records.size(), 10);
    EXPECT_EQ(parsed.positions[9], 406);
    EXPECT_EQ(parsed.positions[0], 1);
}

TEST(DrawFile, EmptyFileHoldsNoDraws)
{
    const auto parsed = DrawFile::parse({});
    EXPECT_TRUE(parsed.records.isEmpty());
    EXPECT_EQ(parsed.trailingBytes, 0);
}

TEST(DrawFile, PartialRecordAtTheEndIsNotADraw)
{
    // Even 44 extra bytes, one short of a record, are no draw: the count stays 1, trailingBytes is
    // the extra count and wholeLength stays 45.
    for (int extra : {1, 2, 10, 44}) {
        const auto parsed = DrawFile::parse(kExample + kExample.left(extra));
        EXPECT_EQ(parsed.records.size(), 1) << extra;
        EXPECT_EQ(parsed.trailingBytes, extra) << extra;
        EXPECT_EQ(parsed.wholeLength, 45) << extra;
    }
}

TEST(DrawFile, IndexReadsTheNumberValuesOfEveryWholeRecord)
{
    // Odd number texts beside plain ones, then a record cut short.
    QByteArray bytes = DrawFile::encodeRecord(example());
    DrawRecord odd = example();
    odd.B1 = QStringLiteral(" 7 ");
    odd.B2 = QString();
    odd.B3 = QStringLiteral("1x");
    odd.B4 = QStringLiteral("100");
    odd.B5 = QStringLiteral("05");
    odd.B6 = QStringLiteral("\t49");
    odd.BB = QStringLiteral("-3");
    bytes += DrawFile::encodeRecord(odd);
    bytes += kExample.left(20);
    QVector<DrawFile::NumberValues> numbers;
    // The index counts only the two whole records; the 20 bytes cut from a third are neither a
    // position nor a row of values.
    const DrawFile::Index idx = DrawFile::index(bytes, &numbers);
    ASSERT_EQ(idx.positions.size(), 2);
    ASSERT_EQ(numbers.size(), 2);
    EXPECT_EQ(numbers[0], (DrawFile::NumberValues{5, 12, 23, 34, 41, 47, 9}));
    const qint8 no = DrawFile::kNotANumber;
    // Blanks and tabs around a number are ignored and an empty text reads 0, while 1x, 100 and -3
    // give kNotANumber.
    EXPECT_EQ(numbers[1], (DrawFile::NumberValues{7, 0, no, no, 5, 49, no}));
    // The same values as the one reader's fields give.
    for (int r = 0; r < 2; ++r) {
        // recordFields takes a 0-based byte offset, hence the position minus 1; the field order
        // puts the day at 6 and the bonus at 7, while NumberValues holds the six balls and then
        // the bonus.
        const auto fields = DrawFile::recordFields(bytes, idx.positions[r] - 1);
        for (size_t j = 0; j < 7; ++j)
            EXPECT_EQ(numbers[r][j], DrawFile::numberFieldValue(fields.texts[j < 6 ? j : 7])) << r << " " << j;
    }
}

TEST(DrawFile, RecordFieldsAreViewsThatStopWhereTheBytesEnd)
{
    const QByteArray bytes = "xy" + kExample;
    const DrawFile::RecordFields whole = DrawFile::recordFields(bytes, 2);
    EXPECT_EQ(whole.texts[6], QByteArrayView("Sat"));
    EXPECT_EQ(whole.texts[8], QByteArrayView("05/03/05"));
    // The first text starts 6 bytes into the array, the 2 of "xy" and 4 bytes into the record, and
    // points into the bytes rather than into a copy.
    EXPECT_EQ(whole.texts[0].data(), bytes.constData() + 6); // no copy
    EXPECT_EQ(DrawFile::recordField(bytes, 2, 7), QByteArrayView("09"));
    // Cut inside the date, then inside the day's count: what is there and no further.
    const QByteArray cut = kExample.left(40);
    // Cut at 40 bytes the date field holds only the 3 bytes present, and decodeRecord gives the
    // same partial text.
    EXPECT_EQ(DrawFile::recordFields(cut, 0).texts[8], QByteArrayView("05/"));
    EXPECT_EQ(DrawFile::decodeRecord(cut, 0).DrawDate, QStringLiteral("05/"));
    // A named array, because the views taken from it must outlive the checks that read them.
    const QByteArray upToTheBonus = kExample.left(27); // the views below point into it
    const DrawFile::RecordFields shorter = DrawFile::recordFields(upToTheBonus, 0);
    EXPECT_EQ(shorter.texts[5], QByteArrayView("47"));
    EXPECT_TRUE(shorter.texts[6].isEmpty());
    EXPECT_TRUE(DrawFile::recordField(kExample.left(27), 0, 8).isEmpty());
    // With only one byte there is no whole Reserved, and it reads 0.
    EXPECT_EQ(DrawFile::recordFields(kExample.left(1), 0).reserved, 0);
}

TEST(DrawFile, ReservedAndWindows1252TextRoundTrip)
{
    DrawRecord r = example();
    // Reserved -2 is written as the two bytes fe ff at the record's start.
    r.Reserved = -2;
    r.DrawDay = QStringLiteral("Sé€");
    const QByteArray bytes = DrawFile::encodeRecord(r);
    EXPECT_EQ(bytes.left(2), QByteArray::fromHex("feff"));
    // The day is written in Windows-1252, one byte per character, behind its length 3.
    EXPECT_TRUE(bytes.contains(QByteArray::fromHex("0300" "53e980")));
    EXPECT_EQ(DrawFile::parse(bytes).records.value(0), r);
    // A character outside Windows-1252 cannot be written, and checkWritable reports it with a
    // message.
    r.DrawDay = QStringLiteral("中");
    EXPECT_FALSE(DrawFile::checkWritable(r).isEmpty());
}

TEST(DrawFile, FieldsEncodeAsTheRecordOrNotAtAll)
{
    const DrawRecord r = example();
    QByteArray out("x");
    // encodeFields adds to what out already holds, in the record's field order with the day before
    // the bonus, and gives bytes equal to encodeRecord's.
    ASSERT_TRUE(DrawFile::encodeFields(0, {r.B1, r.B2, r.B3, r.B4, r.B5, r.B6, r.DrawDay, r.BB, r.DrawDate}, out));
    EXPECT_EQ(out, "x" + kExample);
    const QString windows = QStringLiteral("S\u00e9\u20ac");
    ASSERT_TRUE(DrawFile::encodeFields(-2, {r.B1, r.B2, r.B3, r.B4, r.B5, r.B6, windows, r.BB, r.DrawDate}, out));
    EXPECT_TRUE(out.contains(QByteArray::fromHex("feff")));
    EXPECT_TRUE(out.contains(QByteArray::fromHex("0300" "53e980")));
    const QByteArray before = out;
    const QString chinese = QStringLiteral("\u4e2d");
    // A field that cannot be encoded makes the call return false and leaves out exactly as it was,
    // with no part record added.
    EXPECT_FALSE(DrawFile::encodeFields(0, {r.B1, r.B2, r.B3, r.B4, r.B5, r.B6, chinese, r.BB, r.DrawDate}, out));
    EXPECT_EQ(out, before);
}

class DrawModelTest : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    QString path = folder.path(QStringLiteral("DataBases/Test.dat"));

    // Opens a database of the example draw once for each of these days.
    void openWithDays(const QStringList &days)
    {
        QVector<DrawRecord> draws;
        for (const QString &day : days) {
            DrawRecord r = example();
            r.DrawDay = day;
            draws << r;
        }
        ASSERT_TRUE(test::writeDrawFile(path, draws));
        ASSERT_TRUE(drawModel().open(path).isEmpty());
        ASSERT_EQ(drawModel().count(), days.size());
    }
};

TEST_F(DrawModelTest, AppendToEmptyFileWritesOneRecordAtPositionOne)
{
    // createEmpty makes a file with no bytes, so the first append lands at position 1.
    ASSERT_TRUE(DrawModel::createEmpty(path).isEmpty());
    ASSERT_TRUE(drawModel().open(path).isEmpty());
    EXPECT_EQ(drawModel().count(), 0);
    ASSERT_TRUE(drawModel().append(example()).isEmpty());
    EXPECT_EQ(drawModel().count(), 1);
    EXPECT_EQ(drawModel().recordPositions()[0], 1);
    EXPECT_EQ(test::fileBytes(path), kExample);
    // The append went to disk at once, so the model holds no unsaved change.
    EXPECT_FALSE(drawModel().isChanged());
    // The model knows where the file now ends: the next draw goes after it.
    ASSERT_EQ(drawModel().append(example()), QString());
    EXPECT_EQ(test::fileBytes(path), kExample + kExample);
}

TEST_F(DrawModelTest, EachRecordKeepsItsReservedThroughARewrite)
{
    DrawRecord odd = example();
    odd.Reserved = 7;
    // The file holds a draw with Reserved 7 and one with 0; the append adds a third with 0, and
    // remove(2) drops the second.
    ASSERT_TRUE(test::writeDrawFile(path, {odd, example()}));
    ASSERT_TRUE(drawModel().open(path).isEmpty());
    ASSERT_TRUE(drawModel().append(example()).isEmpty()); // a new record gets 0
    drawModel().remove(2);
    DrawRecord edited = example();
    edited.Reserved = 3; // as read back from the file, the record keeps its own value
    // Draw 2 is now the appended one, and its replacement keeps Reserved 3 through the save.
    ASSERT_TRUE(drawModel().replace(2, edited).isEmpty());
    ASSERT_TRUE(drawModel().save().isEmpty());
    const auto parsed = DrawFile::parse(test::fileBytes(path));
    ASSERT_EQ(parsed.records.size(), 2);
    EXPECT_EQ(parsed.records[0].Reserved, 7);
    EXPECT_EQ(parsed.records[1].Reserved, 3);
    // The second record of 45-byte records starts at 1 + 45 = 46.
    EXPECT_EQ(drawModel().recordPositions()[1], 46);
}

TEST_F(DrawModelTest, RewriteKeepsBackupAndLeavesNoTemporaryFile)
{
    ASSERT_TRUE(test::writeDrawFile(path, {example(), example()}));
    const QByteArray before = test::fileBytes(path);
    ASSERT_TRUE(drawModel().open(path).isEmpty());
    drawModel().remove(1);
    // A remove is held in memory, marking the model changed until save writes it.
    EXPECT_TRUE(drawModel().isChanged());
    ASSERT_TRUE(drawModel().save().isEmpty());
    EXPECT_FALSE(drawModel().isChanged());
    EXPECT_EQ(test::fileBytes(path), kExample);
    EXPECT_EQ(test::fileBytes(path + QStringLiteral(".bak")), before);
    EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("Temp.dat"))));
    // Beside it only its backup and its lock file, left empty for the next write.
    const QString name = QFileInfo(path).fileName();
    // After the rewrite DataBases holds only the database, its .bak and an empty .lock.
    EXPECT_EQ(QDir(folder.path(QStringLiteral("DataBases"))).entryList(QDir::Files),
              (QStringList{name, name + QStringLiteral(".bak"), name + QStringLiteral(".lock")}));
    EXPECT_EQ(test::fileBytes(path + QStringLiteral(".lock")), QByteArray());
}

TEST_F(DrawModelTest, UnwritableDrawIsRefusedAndChangesNothing)
{
    ASSERT_TRUE(test::writeDrawFile(path, {example(), example()}));
    const QByteArray before = test::fileBytes(path);
    ASSERT_TRUE(drawModel().open(path).isEmpty());
    DrawRecord bad = example();
    bad.DrawDay = QStringLiteral("中");
    // The draw holds a character outside Windows-1252, so replace and append must refuse it with a
    // message and leave the model, the draw and the file as they were.
    EXPECT_FALSE(drawModel().replace(2, bad).isEmpty());
    EXPECT_FALSE(drawModel().isChanged());
    EXPECT_EQ(drawModel().draw(2), example());
    EXPECT_EQ(test::fileBytes(path), before);
    EXPECT_FALSE(drawModel().append(bad).isEmpty());
    EXPECT_EQ(drawModel().count(), 2);
}

TEST_F(DrawModelTest, FailedAppendAddsNothing)
{
    ASSERT_TRUE(DrawModel::createEmpty(path).isEmpty());
    ASSERT_TRUE(drawModel().open(path).isEmpty());
    QFile::remove(path);
    // With a folder where the file stood the append's write fails, and the model must not count
    // the draw it could not write.
    QDir().mkpath(path); // a folder where the file was: the write must fail
    EXPECT_FALSE(drawModel().append(example()).isEmpty());
    EXPECT_EQ(drawModel().count(), 0);
}

TEST_F(DrawModelTest, AppendToAFileChangedSinceItWasReadAddsTheDrawToTheFileAsItIsNow)
{
    ASSERT_TRUE(test::writeDrawFile(path, {example(), example()}));
    ASSERT_TRUE(drawModel().open(path).isEmpty());
    // Another program rewrites the file with one draw in place of the two the model read.
    ASSERT_TRUE(test::writeDrawFile(path, {example()})); // one removed behind the program's back
    int readings = 0;
    const QMetaObject::Connection c = QObject::connect(&drawModel(), &DrawModel::modelReset, [&] { ++readings; });
    EXPECT_EQ(drawModel().append(example()), QString());
    QObject::disconnect(c);
    // The other program's change stays (a draw gone), and the new draw is added to it.
    EXPECT_EQ(test::fileBytes(path), kExample + kExample);
    EXPECT_EQ(drawModel().count(), 2);
    // The append reads the file as it now is, which is reported once as a model reset, and adds
    // the new draw after it.
    EXPECT_EQ(readings, 1) << "the views hear of the other program's change as of a reading";
    // One draw read was removed there; the last one standing is the one added here.
    EXPECT_EQ(drawModel().formerDraw(1).draw, 1);
    EXPECT_EQ(drawModel().formerDraw(2).draw, 0);
    EXPECT_EQ(drawModel().formerDraw(3).draw, 2);
    EXPECT_TRUE(drawModel().conflicts().isEmpty());
    EXPECT_FALSE(drawModel().isChanged());
    // The model knows where the file as written ends: the next draw goes after it.
    ASSERT_EQ(drawModel().append(example()), QString());
    EXPECT_EQ(test::fileBytes(path), kExample + kExample + kExample);
}

TEST_F(DrawModelTest, TrailingBytesAreReportedAndKeptInTheBackup)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Three bytes after the record make no whole draw.
    f.write(kExample + QByteArray("\x02\x00\x30", 3));
    f.close();
    ASSERT_TRUE(drawModel().open(path).isEmpty());
    EXPECT_EQ(drawModel().count(), 1);
    EXPECT_EQ(drawModel().trailingBytes(), 3);
    // The append writes its record at 46, in place of the trailing bytes, which survive only in
    // the .bak of 45 + 3 = 48 bytes.
    ASSERT_TRUE(drawModel().append(example()).isEmpty());
    EXPECT_EQ(test::fileBytes(path), kExample + kExample);
    EXPECT_EQ(test::fileBytes(path + QStringLiteral(".bak")).size(), 48);
    EXPECT_EQ(drawModel().recordPositions()[1], 46);
}

TEST_F(DrawModelTest, RealHistoryListsEveryDraw)
{
    // Skips when the shared data is missing, or holds no UK draw history, so the test runs only
    // where that data exists.
    if (const QString missing = test::sharedDataMissing(); !missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    const auto history = test::ukLottoHistory();
    if (history.isEmpty())
        GTEST_SKIP() << "the real draw histories of ../shared/data are not here";
    ASSERT_EQ(history.size(), 3038);
    ASSERT_TRUE(test::writeDrawFile(path, history));
    ASSERT_TRUE(drawModel().open(path).isEmpty());
    EXPECT_EQ(drawModel().count(), 3038);
    EXPECT_EQ(drawModel().draw(1).DrawDate, QStringLiteral("19/11/94"));
    const auto n = drawModel().numbers(1);
    const auto expected = history[0].mainNumbers();
    EXPECT_EQ(n.main, expected);
    EXPECT_EQ(n.bonus, history[0].bonusNumber());
}

// Each draw's weekday, decoded at open and at every change, is the one the
// day filter's rule gives its day: the weekday whose name's first two
// letters begin it, letter case counting.
TEST_F(DrawModelTest, WeekdayFollowsTheDayFiltersRuleThroughEveryChange)
{
    const QStringList days{QStringLiteral("Sat"),    QStringLiteral("Su"),  QStringLiteral("Monday"),
                           QStringLiteral("Tue"),    QStringLiteral("We"),  QStringLiteral("Thu"),
                           QStringLiteral("Fr"),     QStringLiteral("sat"), QStringLiteral("SA"),
                           QStringLiteral("S"),      QString(),             QStringLiteral("S\u00e1b"),
                           QStringLiteral("\u20acSa"), QStringLiteral("Th\u00e9")};
    // The weekday the day filter's rule gives: the first w from 0 that weekdayPasses accepts, else
    // kNoWeekday.
    const auto ruled = [](const QString &day) {
        for (int w = 0; w < kWeekdayCount; ++w)
            if (weekdayPasses(w, day))
                return w;
        return kNoWeekday;
    };
    ASSERT_NO_FATAL_FAILURE(openWithDays(days));
    for (int k = 1; k <= drawModel().count(); ++k)
        EXPECT_EQ(drawModel().weekday(k), ruled(days[k - 1])) << days[k - 1].toStdString();
    // Sat gives 0 and Fr gives 6, so the numbering runs from Saturday to Friday; Wed is 4 in the
    // same numbering.
    EXPECT_EQ(drawModel().weekday(1), 0);
    EXPECT_EQ(drawModel().weekday(7), 6);

    DrawRecord changed = example();
    changed.DrawDay = QStringLiteral("Fri");
    ASSERT_TRUE(drawModel().append(changed).isEmpty());
    EXPECT_EQ(drawModel().weekday(drawModel().count()), 6);
    changed.DrawDay = QStringLiteral("Wed");
    ASSERT_TRUE(drawModel().replace(1, changed).isEmpty());
    EXPECT_EQ(drawModel().weekday(1), 4);
    // Removing draw 2 moves each later draw down one, and each carries its weekday with it: draw 2
    // is now the Monday.
    ASSERT_TRUE(drawModel().remove(2).isEmpty());
    EXPECT_EQ(drawModel().weekday(2), ruled(days[2]));
    EXPECT_EQ(drawModel().weekday(drawModel().count()), 6);
}

// dayPrefix is the stored day's first two characters as they stand: T stays T, empty stays empty,
// and non-ASCII letters are kept.
TEST_F(DrawModelTest, DayPrefixIsTheWeekdaysFirstTwoCharacters)
{
    const QStringList days{QStringLiteral("Sat"), QStringLiteral("We"), QStringLiteral("T"), QString(),
                           QStringLiteral("Thursday"), QStringLiteral("D\u00e9c")};
    ASSERT_NO_FATAL_FAILURE(openWithDays(days));
    for (int k = 1; k <= drawModel().count(); ++k)
        EXPECT_EQ(drawModel().dayPrefix(k), days[k - 1].left(2)) << k;
}

// Another program put something that is no database in place of the file:
// every write and reading again is refused with the file named, the file and
// its backup stay as they are, and so do the draws held and their changes.
// A copy held open reads the file again and again as other programs grow,
// shrink, rewrite and damage it: each reading holds what opening the file
// afresh gives, and what a reader kept of the draws before (a snapshot of
// the records and their positions) stays as it was, however many readings
// later, though a reading takes the memory of the records it replaced for
// the next.
TEST(ReadingAgain, HoldsWhatAFreshOpenHoldsAndLeavesEverySnapshotAsItWas)
{
    // The reading sequence: 2000 draws, then one deleted, restored, one changed, grown, cut to 45
    // * 50 = 2250 bytes, the same plus 20 trailing bytes, emptied, restored and grown by one draw.
    test::TempProgramFolder folder;
    const QString path = folder.path(QStringLiteral("DataBases/Test.dat"));
    const QVector<DrawRecord> draws = test::syntheticDraws(2000);
    QVector<DrawRecord> oneDeleted = draws;
    oneDeleted.removeAt(7);
    QVector<DrawRecord> oneChanged = draws;
    oneChanged[1500].DrawDay = QStringLiteral("Wednesday");
    const QByteArray whole = DrawFile::encodeAll(draws);
    const std::pair<const char *, QByteArray> files[] = {
        {"one deleted", DrawFile::encodeAll(oneDeleted)},
        {"as it was", whole},
        {"one changed", DrawFile::encodeAll(oneChanged)},
        {"grown past the memory at hand", DrawFile::encodeAll(test::syntheticDraws(2600, 39))},
        {"shrunk", whole.left(45 * 50)},
        {"with trailing bytes", whole.left(45 * 50 + 20)},
        {"empty", QByteArray()},
        {"as it was again", whole},
        {"one added", DrawFile::encodeAll(draws + QVector<DrawRecord>{example()})},
    };
    ASSERT_TRUE(test::writeDrawFile(path, draws));
    DrawModel model;
    ASSERT_TRUE(model.open(path).isEmpty());
    struct Snapshot {
        QByteArray bytes;
        QVector<qint32> positions;
        QByteArray bytesAsTaken;
        QVector<qint32> positionsAsTaken;
    };
    std::vector<Snapshot> kept;
    bool snapshot = false;
    for (const auto &[name, bytes] : files) {
        // Every other reading's draws are kept by a reader; the rest are
        // memory the next readings may take.
        snapshot = !snapshot;
        if (snapshot) {
            // Snapshots come from the reading that is about to be replaced, before the file is
            // written again.
            const QByteArray held = model.recordBytes();
            const QVector<qint32> positions = model.recordPositions();
            // The byte array built from the raw data and the vector built from iterators are
            // copies of their own, unlike held and positions, which may share data with the model;
            // comparing the two afterwards shows whether a later reading wrote into memory a
            // snapshot still uses.
            kept.push_back({held, positions, QByteArray(held.constData(), held.size()),
                            QVector<qint32>(positions.cbegin(), positions.cend())});
        }
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(bytes), bytes.size());
        }
        // After each reload the model must match a fresh open of the same bytes: record bytes and
        // positions, trailing bytes, count, and each draw's numbers and weekday; record bytes plus
        // trailing bytes must equal the file's size.
        ASSERT_TRUE(model.reload().isEmpty()) << name;
        DrawModel fresh;
        ASSERT_TRUE(fresh.open(path).isEmpty()) << name;
        EXPECT_EQ(model.recordBytes(), fresh.recordBytes()) << name;
        EXPECT_EQ(model.recordPositions(), fresh.recordPositions()) << name;
        EXPECT_EQ(model.recordBytes().size() + model.trailingBytes(), bytes.size()) << name;
        EXPECT_EQ(model.trailingBytes(), fresh.trailingBytes()) << name;
        ASSERT_EQ(model.count(), fresh.count()) << name;
        for (int k = 1; k <= model.count(); ++k) {
            ASSERT_EQ(model.numbers(k).main, fresh.numbers(k).main) << name << " draw " << k;
            ASSERT_EQ(model.numbers(k).bonus, fresh.numbers(k).bonus) << name << " draw " << k;
            ASSERT_EQ(model.weekday(k), fresh.weekday(k)) << name << " draw " << k;
        }
        for (size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(kept[i].bytes, kept[i].bytesAsTaken) << name << ": snapshot " << i + 1;
            EXPECT_EQ(kept[i].positions, kept[i].positionsAsTaken) << name << ": snapshot " << i + 1;
        }
    }
}

namespace {

struct DecodedWrite {
    const char *name;
    // When set, the file is rewritten with other draws before the write under test.
    bool otherWriter; // another program changed the file first
    std::function<QString(DrawModel &)> write;
};

// The first four merge the held changes with another program's rewrite; the last three run with no
// other writer, one of them dropping the held changes.
const DecodedWrite kDecodedWrites[] = {
    {"SaveMerged", true, [](DrawModel &m) { return m.save(); }},
    {"SaveDrawMerged", true, [](DrawModel &m) { return m.saveDraw(20, example()); }},
    {"AppendMerged", true, [](DrawModel &m) { return m.append(example()); }},
    {"ReloadMerged", true, [](DrawModel &m) { return m.reload(); }},
    {"Save", false, [](DrawModel &m) { return m.save(); }},
    {"SaveDraw", false, [](DrawModel &m) { return m.saveDraw(20, example()); }},
    {"DropChanges", false, [](DrawModel &m) {
         m.dropChanges();
         return QString();
     }},
};

} // namespace

// The numbers and weekday of each draw are decoded once and then carried
// with its bytes: after every write, merge or drop of the changes they are
// those of the draw as it is now, also for the draws another program
// changed in place, moved or added.
class DecodedValues : public ::testing::TestWithParam<DecodedWrite> {};

TEST_P(DecodedValues, AreTheDrawsOwnAfterTheWrite)
{
    test::TempProgramFolder folder;
    const QString path = folder.path(QStringLiteral("DataBases/Test.dat"));
    const QVector<DrawRecord> draws = test::syntheticDraws(300);
    ASSERT_TRUE(test::writeDrawFile(path, draws));
    DrawModel model;
    ASSERT_TRUE(model.open(path).isEmpty());
    // The model holds two changes: draw 10 with a new number and day, and draw 40 removed.
    DrawRecord mine = draws[9];
    mine.B3 = QStringLiteral("48");
    mine.DrawDay = QStringLiteral("Thu");
    ASSERT_TRUE(model.replace(10, mine).isEmpty());
    ASSERT_TRUE(model.remove(40).isEmpty());
    if (GetParam().otherWriter) {
        // Another program changes draw 50's bonus and day and draw 200's first number, removes
        // draw 101 and puts a new draw in as the sixth.
        QVector<DrawRecord> theirs = draws;
        theirs[49].BB = QStringLiteral("44");
        theirs[49].DrawDay = QStringLiteral("Fri");
        theirs[199].B1 = QStringLiteral("01");
        theirs.removeAt(100);
        theirs.insert(5, test::makeDraw({1, 2, 3, 4, 5, 6}, 7, QStringLiteral("Mon"), QStringLiteral("01/01/01")));
        ASSERT_TRUE(test::writeDrawFile(path, theirs));
    }
    ASSERT_TRUE(GetParam().write(model).isEmpty());
    // The model's record bytes are written to another file and opened afresh, so the values the
    // model carried through the write are compared with values decoded from scratch.
    const QString copy = folder.path(QStringLiteral("DataBases/Copy.dat"));
    {
        QFile f(copy);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(model.recordBytes()), model.recordBytes().size());
    }
    DrawModel fresh;
    ASSERT_TRUE(fresh.open(copy).isEmpty());
    ASSERT_EQ(model.count(), fresh.count());
    for (int k = 1; k <= model.count(); ++k) {
        ASSERT_EQ(model.numbers(k).main, fresh.numbers(k).main) << "draw " << k;
        ASSERT_EQ(model.numbers(k).bonus, fresh.numbers(k).bonus) << "draw " << k;
        ASSERT_EQ(model.weekday(k), fresh.weekday(k)) << "draw " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWrite, DecodedValues, ::testing::ValuesIn(kDecodedWrites),
                         [](const auto &info) { return std::string(info.param.name); });

namespace {

struct Damage {
    const char *name;
    QByteArray bytes;
};

QByteArray randomBytes(int n)
{
    // A xorshift generator from a fixed seed, giving the same 500 bytes each run so a failure
    // repeats.
    QByteArray out;
    quint32 x = 2463534242u;
    for (int i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        out.append(static_cast<char>(x & 0xff));
    }
    return out;
}

// Random bytes, NUL bytes, 22 bytes of a record, whole records followed by text, and a
// comma-separated text export each take the database's place.
const Damage kDamages[] = {
    {"RandomBytes", randomBytes(500)},
    {"NulBytes", QByteArray(400, '\0')},
    {"HalfARecord", kExample.left(22)},
    {"JunkAfterTheRecords", kExample.repeated(3) + "junk\r\n"},
    {"TextExport", "Sat,05/03/05,05,12,23,34,41,47,09\r\nWed,09/03/05,01,02,03,04,05,06,07\r\n"},
};

} // namespace

class DamagedDatabase : public ::testing::TestWithParam<Damage> {
protected:
    test::TempProgramFolder folder;
    QString path = folder.path(QStringLiteral("DataBases/Test.dat"));
};

TEST_P(DamagedDatabase, IsNeitherWrittenOverNorReadOverTheChangesHeld)
{
    ASSERT_TRUE(test::writeDrawFile(path, test::syntheticDraws(5)));
    DrawModel model;
    ASSERT_TRUE(model.open(path).isEmpty());
    // A save makes the backup; then a change is held.
    ASSERT_TRUE(model.replace(1, example()).isEmpty());
    ASSERT_TRUE(model.save().isEmpty());
    ASSERT_TRUE(model.remove(2).isEmpty());
    const QByteArray held = model.recordBytes();
    const QByteArray backup = test::fileBytes(path + QStringLiteral(".bak"));
    ASSERT_FALSE(backup.isEmpty());
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(GetParam().bytes), GetParam().bytes.size());
    }
    DrawRecord other = example();
    other.DrawDate = QStringLiteral("12/03/05");
    // The four writes run one after another on the same model; each must be refused the same way,
    // whatever the one before did.
    const std::pair<const char *, std::function<QString()>> writes[] = {
        {"saveDraw", [&] { return model.saveDraw(3, other); }},
        {"save", [&] { return model.save(); }},
        {"append", [&] { return model.append(other); }},
        {"reload", [&] { return model.reload(); }},
    };
    for (const auto &[name, write] : writes) {
        const QString error = write();
        // Each refusal names the file, says the backup is left as it was, and leaves the file, the
        // backup, the held bytes, the count of 4 and the changed flag as they were.
        EXPECT_TRUE(error.contains(QStringLiteral("The database Test.dat is not as a copy of Numerast leaves it")))
            << name << ": " << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("Its backup Test.dat.bak is left as it was."))) << name;
        EXPECT_EQ(test::fileBytes(path), GetParam().bytes) << name;
        EXPECT_EQ(test::fileBytes(path + QStringLiteral(".bak")), backup) << name;
        EXPECT_EQ(model.recordBytes(), held) << name;
        EXPECT_EQ(model.count(), 4) << name;
        EXPECT_TRUE(model.isChanged()) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(InPlaceOfTheDatabase, DamagedDatabase, ::testing::ValuesIn(kDamages),
                         [](const auto &info) { return std::string(info.param.name); });

namespace {

// A file damaged before it was read, and the names beside it already taken
// by files of the user's: the first write keeps the file as read under the
// first free name (or writes nothing when none is free), whatever the
// writes after it do; no file of the user's is touched.
struct DamagedReadCase {
    const char *row;
    int taken;           // "<name>.damaged", "<name>.damaged-2", ... already there
    bool takenAsLink;    // the first of them a link that leads nowhere
    const char *keptAs;  // empty: nothing may be written
};

// Makes gtest show a case by its row text in failure messages.
void PrintTo(const DamagedReadCase &c, std::ostream *os)
{
    *os << c.row;
}

class DamagedReadTest : public ::testing::TestWithParam<DamagedReadCase> {};

const DamagedReadCase kDamagedReads[] = {
    {"no name taken", 0, false, "Test.dat.damaged"},
    {"the name taken by a file of the user's", 1, false, "Test.dat.damaged-2"},
    {"two names taken", 2, false, "Test.dat.damaged-3"},
    {"the name taken by a link that leads nowhere", 1, true, "Test.dat.damaged-2"},
    {"every name taken", 1000, false, ""},
};

} // namespace

TEST_P(DamagedReadTest, TheFileReadAsDamagedIsKeptBesideItBeforeTheFirstWrite)
{
    const DamagedReadCase &c = GetParam();
    test::TempProgramFolder folder;
    const QString path = folder.path(QStringLiteral("DataBases/Test.dat"));
    const QVector<DrawRecord> draws = test::syntheticDraws(4);
    // Draw 3's first length broken: it and draw 4 are no whole record.
    QByteArray broken = DrawFile::encodeRecord(draws[2]) + DrawFile::encodeRecord(draws[3]);
    // Bytes 2 and 3 of draw 3 hold its first length; set to ff ff, it runs past the end, so
    // everything from draw 3 on is unread.
    broken[2] = '\xff';
    broken[3] = '\xff';
    const QByteArray damaged = DrawFile::encodeAll(draws.mid(0, 2)) + broken;
    ASSERT_TRUE(test::writeDrawFile(path, draws.mid(0, 2)));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(damaged), damaged.size());
    }
    QStringList users;
    for (int n = 1; n <= c.taken; ++n) {
        // The first name has no number; the n-th adds -n, so the third is Test.dat.damaged-3.
        const QString name = path + QStringLiteral(".damaged") + (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        if (n == 1 && c.takenAsLink) {
            // A link to a path that does not exist still takes its name.
            ASSERT_TRUE(QFile::link(folder.path(QStringLiteral("nowhere")), name));
            continue;
        }
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("the user's ") + QByteArray::number(n));
        users << name;
    }

    DrawModel model;
    // Opening succeeds with the 2 whole draws; readDamage says how many bytes were not read and
    // under which name the file will be kept, or that no name is free.
    ASSERT_EQ(model.open(path), QString());
    EXPECT_EQ(model.count(), 2);
    const QString said = QStringLiteral("The database Test.dat is damaged: its last %1 bytes are no whole draw "
                                        "record, so they were not read; the 2 draws before them were.")
                             .arg(broken.size());
    if (*c.keptAs) {
        EXPECT_EQ(model.readDamage(), said + QStringLiteral(" The file as it is will be kept whole as %1 when the "
                                                            "database is next written.")
                                                 .arg(QString::fromLatin1(c.keptAs)));
    } else {
        EXPECT_TRUE(model.readDamage().startsWith(said + QStringLiteral(" No name beside it is free")));
    }

    // An Add is never put after the bytes not read; then a second write.
    const QString added = model.append(draws[3]);
    // The second write runs only when the append succeeded; otherwise saved repeats the append's
    // message.
    const QString saved = added.isEmpty() ? model.saveDraw(1, draws[2]) : added;
    if (!*c.keptAs) {
        EXPECT_TRUE(added.startsWith(QStringLiteral("The database Test.dat was damaged when it was read, and the "
                                                    "file as read could not be kept whole beside it: ")))
            << added.toStdString();
        // With no free name nothing is written: the file keeps its damaged bytes, no .bak is made
        // and the count stays 2.
        EXPECT_EQ(test::fileBytes(path), damaged);
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".bak")));
        EXPECT_EQ(model.count(), 2);
    } else {
        EXPECT_EQ(added, QString());
        EXPECT_EQ(saved, QString());
        const QString kept = folder.path(QStringLiteral("DataBases/") + QString::fromLatin1(c.keptAs));
        EXPECT_EQ(model.damagedCopy(), kept);
        EXPECT_EQ(test::fileBytes(kept), damaged) << "what could not be read is still on disk";
        // The copy keeps the damaged bytes with the file's permissions.
        EXPECT_EQ(QFileInfo(kept).permissions(), QFileInfo(path).permissions());
        EXPECT_EQ(test::fileBytes(path), DrawFile::encodeAll({draws[2], draws[1], draws[3]}));
        // The append wrote after the 2 whole draws, not after the unread bytes, and the .bak holds
        // the file as it was before the saveDraw.
        EXPECT_EQ(test::fileBytes(path + QStringLiteral(".bak")), DrawFile::encodeAll(draws.mid(0, 2) << draws[3]));
    }
    // When the first name is a link it is not in users, so the n-th user file holds the number n +
    // 2.
    for (int n = 0; n < users.size(); ++n)
        EXPECT_EQ(test::fileBytes(users[n]),
                  QByteArray("the user's ") + QByteArray::number(n + (c.takenAsLink ? 2 : 1)));
    if (c.takenAsLink) {
        EXPECT_TRUE(QFileInfo(path + QStringLiteral(".damaged")).isSymLink());
    }
}

INSTANTIATE_TEST_SUITE_P(DrawModel, DamagedReadTest, ::testing::ValuesIn(kDamagedReads),
                         [](const auto &info) {
                             std::string name = info.param.row;
                             // Every character other than a letter or digit becomes an underscore,
                             // since a gtest case name may hold only letters, digits and
                             // underscores.
                             std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
                             return name;
                         });
