/*
 * Checks the rules that turn the texts of the draw entry boxes into a stored draw. CheckNewDraw
 * and CheckEditedDraw give an EntryCheck that holds the record to store or a message, title and
 * box to focus, together with the box texts as they read after the check. The file also covers day
 * completion and normalisation, EntryFields::sameValue, the paste of a whole line into B1 through
 * PasteLine, and the writing of checked records through a DrawModel opened on made-up draws. The
 * order of the checks matters, because the boxes show the edits made before a check refused the
 * draw.
 */
#include "DrawFileBuilder.h"
#include "FileBytes.h"
#include "TempProgramFolder.h"

#include "drawdb/DrawEntry.h"
#include "drawdb/DrawFile.h"
#include "drawdb/DrawModel.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace nm;

namespace {

QString q(const char *s)
{
    return QString::fromUtf8(s);
}

// Arguments follow the box order: six ball texts, then bonus, day and date.
EntryFields boxes(std::array<const char *, 6> balls, const char *bonus, const char *day, const char *date)
{
    EntryFields f;
    for (size_t i = 0; i < 6; ++i)
        f.balls[i] = q(balls[i]);
    f.bonus = q(bonus);
    f.day = q(day);
    f.date = q(date);
    return f;
}

// The six numbers are joined with single blanks so a case compares as one string; an empty ball
// shows as an extra blank, as in " 12 23 34 41 45".
QString ballsOf(const DrawRecord &r)
{
    QStringList out;
    for (int i = 0; i < 6; ++i)
        out << r.ball(i);
    return out.join(u' ');
}

QString ballsOf(const EntryFields &f)
{
    QStringList out;
    for (const QString &b : f.balls)
        out << b;
    return out.join(u' ');
}

// ---- Save of a new draw: the draws that are written ----

struct SavedCase {
    // The texts as typed; the other fields hold what must be stored from them.
    EntryFields in;
    const char *balls; // B1..B6 as stored
    const char *bonus;
    const char *day;
};

class NewDrawSaved : public testing::TestWithParam<SavedCase> {};

// A saved draw holds every number zero-filled to two digits, the date exactly as typed and
// Reserved 0, and its boxes are set to what is stored.
TEST_P(NewDrawSaved, StoresZeroFilledSortedNumbersAndTheNormalisedDay)
{
    const SavedCase &c = GetParam();
    const EntryCheck check = CheckNewDraw(c.in);
    ASSERT_TRUE(check.ok()) << check.message.toStdString();
    EXPECT_EQ(ballsOf(check.record), q(c.balls));
    EXPECT_EQ(check.record.BB, q(c.bonus));
    EXPECT_EQ(check.record.DrawDay, q(c.day));
    EXPECT_EQ(check.record.DrawDate, c.in.date);
    EXPECT_EQ(check.record.Reserved, 0);
    EXPECT_EQ(ballsOf(check.boxes), q(c.balls)); // the boxes show what is stored
}

// Weekday names in lower case, capitalised or in capitals become two letters such as Sa, while
// mixed case like sA and unknown text like Xmas are kept. An empty bonus becomes 00, blanks are
// trimmed before zero-filling, and duplicates stay. The rows with 00 among the numbers pin the
// order CheckNewDraw gives them, which is not a plain ascending sort.
INSTANTIATE_TEST_SUITE_P(
    Table, NewDrawSaved,
    testing::Values(
        SavedCase{boxes({"23", "05", "41", "12", "09", "33"}, "07", "Sat", "12/05/04"), "05 09 12 23 33 41", "07", "Sa"},
        SavedCase{boxes({"23", "05", "41", "12", "09", "33"}, "07", "sat", "12/05/04"), "05 09 12 23 33 41", "07", "Sa"},
        SavedCase{boxes({"23", "05", "41", "12", "09", "33"}, "07", "Saturday", "12/05/04"), "05 09 12 23 33 41", "07", "Sa"},
        SavedCase{boxes({"23", "05", "41", "12", "09", "33"}, "07", "SATURDAY", "12/05/04"), "05 09 12 23 33 41", "07", "Sa"},
        SavedCase{boxes({"23", "05", "41", "12", "09", "33"}, "07", "sA", "12/05/04"), "05 09 12 23 33 41", "07", "sA"},
        SavedCase{boxes({"23", "05", "41", "12", "09", "33"}, "07", "Xmas", "12/05/04"), "05 09 12 23 33 41", "07", "Xmas"},
        SavedCase{boxes({"7", "12", "23", "34", "41", "45"}, "", "Wed", "12/05/04"), "07 12 23 34 41 45", "00", "We"},
        SavedCase{boxes({"09", "07", "23", "34", "41", "45"}, "3", "mo", "12/05/04"), "07 09 23 34 41 45", "03", "Mo"},
        SavedCase{boxes({"41", "12", "33", "05", "09", "00"}, "99", "TU", "12/05/04"), "05 09 12 33 41 00", "99", "Tu"},
        SavedCase{boxes({"41", "12", "00", "33", "05", "09"}, "01", "th", "12/05/04"), "12 41 00 05 09 33", "01", "Th"},
        SavedCase{boxes({"05", "00", "23", "34", "41", "45"}, "02", "Fr", "12/05/04"), "00 05 23 34 41 45", "02", "Fr"},
        SavedCase{boxes({"40", "30", "00", "20", "00", "10"}, "02", "Su", "12/05/04"), "30 40 00 20 00 10", "02", "Su"},
        SavedCase{boxes({"34", "12", "12", "05", "41", "23"}, "0", "Su", "12/05/04"), "05 12 12 23 34 41", "00", "Su"},
        SavedCase{boxes({" 5", "12 ", "23", "34", "41", "45"}, " 9", "Su", "12/05/04"), "05 12 23 34 41 45", "09", "Su"}));

// ---- Save of a new draw: the checks that stop it ----

struct RefusedCase {
    EntryFields in;
    const char *message;
    // An empty text stands for the application title; only the date-format refusal has its own
    // title, Note!.
    const char *title; // "" = the application title
    // The box index to focus, EntryFields::kBonus or kDate for those boxes, or -1 when no box is
    // focused.
    int focus;
    const char *boxesAfter; // B1..B6 as the boxes read after the message
};

class NewDrawRefused : public testing::TestWithParam<RefusedCase> {};

// Beyond the message, title and focus, the boxes after a refusal show which edits had already been
// made before the failing check.
TEST_P(NewDrawRefused, ShowsTheMessageAndWritesNothing)
{
    const RefusedCase &c = GetParam();
    const EntryCheck check = CheckNewDraw(c.in);
    EXPECT_FALSE(check.ok());
    EXPECT_EQ(check.message, q(c.message));
    EXPECT_EQ(check.title, q(c.title));
    EXPECT_EQ(check.focus, c.focus);
    EXPECT_EQ(ballsOf(check.boxes), q(c.boxesAfter));
}

// The order of checks shows in the boxes: a one-character ball is zero-filled before the
// whole-number check, so x reads 0x; 100 and 300 are refused as too high, while 12.5 and the three
// digits of 007 are not whole numbers. An empty date is refused before the sort, but a date of the
// wrong length only after it.
INSTANTIATE_TEST_SUITE_P(
    Table, NewDrawRefused,
    testing::Values(
        RefusedCase{boxes({"", "12", "23", "34", "41", "45"}, "", "Sat", "12/05/04"),
                    "Please type a number into textbox B1", "", 0, " 12 23 34 41 45"},
        RefusedCase{boxes({"05", "12", "23", "100", "41", "45"}, "", "Sat", "12/05/04"),
                    "Value to high do not exceed 99", "", 3, "05 12 23 100 41 45"},
        RefusedCase{boxes({"05", "12", "23", "34", "41", "300"}, "", "Sat", "12/05/04"),
                    "Value to high do not exceed 99", "", 5, "05 12 23 34 41 300"},
        RefusedCase{boxes({"05", "12.5", "23", "34", "41", "45"}, "", "Sat", "12/05/04"),
                    "Please type a whole number from 0 to 99 into textbox B2", "", 1, "05 12.5 23 34 41 45"},
        RefusedCase{boxes({"05", "12", "007", "34", "41", "45"}, "", "Sat", "12/05/04"),
                    "Please type a whole number from 0 to 99 into textbox B3", "", 2, "05 12 007 34 41 45"},
        RefusedCase{boxes({"05", "12", "23", "x", "41", "45"}, "", "Sat", "12/05/04"),
                    "Please type a whole number from 0 to 99 into textbox B4", "", 3, "05 12 23 0x 41 45"},
        RefusedCase{boxes({"5", "12", "23", "34", "41", "45"}, "", "", "12/05/04"),
                    "Please type the day of the draw", "", -1, "05 12 23 34 41 45"},
        RefusedCase{boxes({"05", "12", "23", "34", "41", "45"}, "09 17", "Sat", "12/05/04"),
                    "Please type a whole number from 0 to 99 into textbox BB", "", EntryFields::kBonus,
                    "05 12 23 34 41 45"},
        RefusedCase{boxes({"05", "12", "23", "34", "41", "45"}, "256", "Sat", "12/05/04"),
                    "Value to high do not exceed 99", "", EntryFields::kBonus, "05 12 23 34 41 45"},
        RefusedCase{boxes({"41", "12", "23", "34", "05", "45"}, "", "Sat", ""),
                    "Please type the draw date into the date field.", "", EntryFields::kDate, "41 12 23 34 05 45"},
        // The date's length is checked after the sort: the numbers stay sorted.
        RefusedCase{boxes({"41", "12", "23", "34", "05", "45"}, "", "Sat", "1/2/05"),
                    "Date field is incorrect please enter in this format 00/00/00", "Note!", -1,
                    "05 12 23 34 41 45"},
        RefusedCase{boxes({"41", "12", "23", "34", "05", "45"}, "", "Sat", "12/05/2004"),
                    "Date field is incorrect please enter in this format 00/00/00", "Note!", -1,
                    "05 12 23 34 41 45"}));

TEST(NewDraw, EmptyBonusBecomes00BeforeTheDateCheck)
{
    // The empty bonus is set to 00 and B1 zero-filled even though the date check then refuses the
    // draw.
    const EntryCheck check = CheckNewDraw(boxes({"5", "12", "23", "34", "41", "45"}, "", "Sat", "1/2/05"));
    EXPECT_FALSE(check.ok());
    EXPECT_EQ(check.boxes.bonus, QStringLiteral("00"));
    EXPECT_EQ(check.boxes.balls[0], QStringLiteral("05"));
}

// ---- Save of a changed draw ----

TEST(EditedDraw, KeepsOrderAndReservedAndNormalisesTheDay)
{
    // An edited draw keeps the numbers in the order typed, only zero-filled, normalises the day
    // and carries over the Reserved value it is given, here 7.
    const EntryCheck check = CheckEditedDraw(boxes({"41", "5", "23", "34", "12", "45"}, "9", "Saturday", "12/05/04"), 7);
    ASSERT_TRUE(check.ok());
    EXPECT_EQ(ballsOf(check.record), QStringLiteral("41 05 23 34 12 45"));
    EXPECT_EQ(check.record.BB, QStringLiteral("09"));
    EXPECT_EQ(check.record.DrawDay, QStringLiteral("Sa"));
    EXPECT_EQ(check.record.Reserved, 7);
}

TEST(EditedDraw, RefusesWhatAddRefusesWithItsOwnDateMessage)
{
    // Every date problem, including an empty date or a four-digit year, gives the single edit
    // message, and an edit refusal never has its own title.
    const std::pair<EntryFields, const char *> cases[] = {
        {boxes({"05", "12", "23", "34", "41", "45"}, "09", "Sat", "12/05/0"), "Please check the date is in this format 00/00/00"},
        {boxes({"05", "12", "23", "34", "41", "45"}, "09", "Sat", "12/05/2004"), "Please check the date is in this format 00/00/00"},
        {boxes({"05", "12", "23", "34", "41", "45"}, "09", "Sat", ""), "Please check the date is in this format 00/00/00"},
        {boxes({"05", "300", "23", "34", "41", "45"}, "09", "Sat", "12/05/04"), "Value to high do not exceed 99"},
        {boxes({"05", "12", "23", "34", "41", "45"}, "1.5", "Sat", "12/05/04"), "Please type a whole number from 0 to 99 into textbox BB"},
        {boxes({"05", "", "23", "34", "41", "45"}, "09", "Sat", "12/05/04"), "Please type a number into textbox B2"},
        {boxes({"05", "12", "23", "34", "41", "45"}, "09", "", "12/05/04"), "Please type the day of the draw"},
    };
    for (const auto &[in, message] : cases) {
        const EntryCheck check = CheckEditedDraw(in, 0);
        EXPECT_EQ(check.message, q(message)) << ballsOf(in).toStdString();
        EXPECT_TRUE(check.title.isEmpty());
    }
}

// ---- Day texts ----

TEST(DayBox, CompletesOnlyTheFormsItKnows)
{
    // Only m and w complete from one letter; t, f and S stay as typed. Two letters complete when
    // in lower case or capitalised, capitals and mixed case stay, a full name shortens to three
    // letters, and digits or an empty text pass unchanged.
    const std::pair<const char *, const char *> cases[] = {
        {"m", "Mon"}, {"M", "Mon"}, {"Mo", "Mon"}, {"Mon", "Mon"}, {"Monday", "Mon"},
        {"t", "t"},   {"T", "T"},   {"Tu", "Tue"}, {"tu", "Tue"}, {"TU", "TU"}, {"tU", "tU"},
        {"w", "Wed"}, {"W", "Wed"}, {"th", "Thu"}, {"Th", "Thu"}, {"TH", "TH"},
        {"f", "f"},   {"fr", "Fri"}, {"Fr", "Fri"}, {"FR", "FR"},
        {"S", "S"},   {"sa", "Sat"}, {"Saturday", "Sat"}, {"SA", "SA"}, {"su", "Sun"}, {"Su", "Sun"},
        {"", ""},     {"05", "05"}};
    for (const auto &[typed, shown] : cases)
        EXPECT_EQ(CompleteWeekday(q(typed)), q(shown)) << typed;
}

TEST(DayBox, StoredDayIsTheCapitalisedPair)
{
    // Three-letter and full names in lower case, capitals or capitalised become two capitalised
    // letters; mixed case, a single letter, digits and empty text are stored as typed.
    const std::pair<const char *, const char *> cases[] = {
        {"mon", "Mo"}, {"MONDAY", "Mo"}, {"Tue", "Tu"}, {"we", "We"}, {"THU", "Th"}, {"fri", "Fr"},
        {"Sat", "Sa"}, {"sun", "Su"},    {"sA", "sA"},  {"sAt", "sAt"}, {"S", "S"}, {"", ""}, {"00", "00"}};
    for (const auto &[typed, stored] : cases)
        EXPECT_EQ(NormaliseDrawDay(q(typed)), q(stored)) << typed;
}

// ---- A box's value against the value it showed ----

struct SameValueCase {
    const char *name;
    // Either an index 0 to 5 for B1 to B6 or one of EntryFields' named indexes.
    int box; // EntryFields index
    const char *now;
    const char *before;
    bool same;
};

class SameValue : public testing::TestWithParam<SameValueCase> {};

// Each case is checked both ways round, so sameValue must not depend on which text is the current
// one.
TEST_P(SameValue, NumberBoxesCompareNumbersAndTheOthersTheirText)
{
    const SameValueCase &c = GetParam();
    EXPECT_EQ(EntryFields::sameValue(c.box, q(c.now), q(c.before)), c.same);
    EXPECT_EQ(EntryFields::sameValue(c.box, q(c.before), q(c.now)), c.same) << "either way round";
}

// Number boxes compare the numbers read: 3 equals 03, a blank-padded 7 equals 07, and an empty box
// equals 0, or 00 for the bonus. Texts that are no number, 100 among them, match only as identical
// text. The day and date boxes compare text alone, so an empty day differs from 0.
INSTANTIATE_TEST_SUITE_P(
    Boxes, SameValue,
    testing::Values(SameValueCase{"ZeroFilled", 0, "3", "03", true},
                    SameValueCase{"BlanksAround", 5, " 7", "07", true},
                    SameValueCase{"EmptyIsNoNumber", 2, "", "0", true},
                    SameValueCase{"EmptyBonusIs00", EntryFields::kBonus, "", "00", true},
                    SameValueCase{"AnotherNumber", 1, "3", "4", false},
                    SameValueCase{"ADigitAdded", 1, "3", "30", false},
                    SameValueCase{"EmptyAgainstANumber", EntryFields::kBonus, "", "1", false},
                    SameValueCase{"TheSameTextThatIsNoNumber", 3, "x", "x", true},
                    SameValueCase{"TwoTextsThatAreNoNumbers", 3, "x", "0x", false},
                    SameValueCase{"ANumberAgainstNoNumber", 4, "3", "x", false},
                    SameValueCase{"OverTheHighestNumber", 4, "100", "0100", false},
                    SameValueCase{"TheSameDay", EntryFields::kDay, "Sat", "Sat", true},
                    SameValueCase{"ADayIsText", EntryFields::kDay, "Sat", "Sa", false},
                    SameValueCase{"DigitsInTheDayAreText", EntryFields::kDay, "03", "3", false},
                    SameValueCase{"EmptyDayIsNoZero", EntryFields::kDay, "", "0", false},
                    SameValueCase{"TheSameDate", EntryFields::kDate, "09/03/05", "09/03/05", true},
                    SameValueCase{"ADateIsText", EntryFields::kDate, "9/03/05", "09/03/05", false},
                    SameValueCase{"EmptyDateIsNoZero", EntryFields::kDate, "", "0", false}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- The paste of a whole line into B1 ----

struct PasteCase {
    const char *line;
    const char *dateFormat;
    const char *balls; // B1..B6 after the paste
    const char *bonus;
    const char *date;
    const char *day;
};

class Paste : public testing::TestWithParam<PasteCase> {};

// The whole line goes into B1 with every other box empty, and the date order comes from the format
// text, so 12/05/04 gives Wed as DD/MM/YY and Sun as MM/DD/YY.
TEST_P(Paste, FillsTheBoxesByWhereTheDateStands)
{
    const PasteCase &c = GetParam();
    EntryFields before;
    before.balls[0] = q(c.line);
    const EntryFields after = PasteLine(before, dateOrderFromText(q(c.dateFormat)));
    EXPECT_EQ(ballsOf(after), q(c.balls));
    EXPECT_EQ(after.bonus, q(c.bonus));
    EXPECT_EQ(after.date, q(c.date));
    EXPECT_EQ(after.day, q(c.day));
}

// A four-digit year is cut to two digits, a missing bonus becomes 00 and the day comes from the
// date found. Commas and tabs separate parts like blanks, and the numbers are placed as pasted, 5
// staying 5, leaving zero-filling to Save.
INSTANTIATE_TEST_SUITE_P(
    Table, Paste,
    testing::Values(
        // date first (position 0)
        PasteCase{"12/05/04 05 12 23 34 41 48 09", "DD/MM/YY", "05 12 23 34 41 48", "09", "12/05/04", "Wed"},
        PasteCase{"12/05/04 05 12 23 34 41 48 09", "MM/DD/YY", "05 12 23 34 41 48", "09", "12/05/04", "Sun"},
        PasteCase{"12/05/2004 05 12 23 34 41 48", "DD/MM/YY", "05 12 23 34 41 48", "00", "12/05/04", "Wed"},
        PasteCase{"Sat, 5/3/2005,\t5, 12, 23, 34, 41, 47, 9", "DD/MM/YY", "5 12 23 34 41 47", "9", "05/03/05", "Sat"},
        // nine parts: the bonus holds the rest of the line (Save refuses it)
        PasteCase{"12/05/04 05 12 23 34 41 48 09 17", "DD/MM/YY", "05 12 23 34 41 48", "09 17", "12/05/04", "Wed"},
        // date at positions 4 to 7
        PasteCase{"05 12 23 34 12/05/2004", "DD/MM/YY", "05 12 23 34 00 00", "00", "12/05/04", "Wed"},
        PasteCase{"05 12 23 34 41 12/05/2004", "DD/MM/YY", "05 12 23 34 41 00", "00", "12/05/04", "Wed"},
        PasteCase{"05 12 23 34 41 48 12/05/2004", "DD/MM/YY", "05 12 23 34 41 48", "00", "12/05/04", "Wed"},
        PasteCase{"05 12 23 34 41 48 09 12/05/2004", "DD/MM/YY", "05 12 23 34 41 48", "09", "12/05/04", "Wed"},
        // date at positions 1 to 3: no numbers placed, B1 keeps the cleaned line
        PasteCase{"05 12/05/2004 23 34", "DD/MM/YY", "05 12/05/2004 23 34 00 00 00 00 00", "00", "12/05/04", "Wed"},
        PasteCase{"05 12 23 12/05/2004 41", "DD/MM/YY", "05 12 23 12/05/2004 41 00 00 00 00 00", "00", "12/05/04", "Wed"},
        // no date: the "-" become blanks, six parts, part 0 is the date box's
        PasteCase{"05-12-23 34 41 48", "DD/MM/YY", "12 23 34 41 48 00", "00", "05", ""},
        // a date of 6 characters is not looked for, but part 0 is still written as a date
        PasteCase{"1/2/05 05 12 23 34 41 48 09", "DD/MM/YY", "05 12 23 34 41 48", "09", "01/02/05", "Tue"},
        // no such day: kept as it is
        PasteCase{"31/02/04 05 12 23 34 41 48 09", "DD/MM/YY", "05 12 23 34 41 48", "09", "31/02/04", ""},
        // fewer than three parts: the whole cleaned line is part 0
        PasteCase{"12/05/04 7", "DD/MM/YY", "12/05/04 7 00 00 00 00 00", "00", "12/05/04 7", ""},
        PasteCase{"12/05/2004", "DD/MM/YY", "12/05/2004 00 00 00 00 00", "00", "12/05/04", "Wed"}));

TEST(Paste, ShortTextChangesNothing)
{
    EntryFields before;
    // Four characters in B1 are too few to count as a pasted line, so every box must come back
    // equal.
    before.balls[0] = QStringLiteral("1234");
    before.day = QStringLiteral("Mon");
    EXPECT_EQ(PasteLine(before, DateOrder::DayFirst), before);
}

TEST(Paste, BoxesThatGetNoPartKeepTheirText)
{
    // B1 holds a line whose date stands second, so no numbers are placed: the other boxes keep
    // their text, the empty B3 turns into 00, and the date and day are still taken from the line.
    EntryFields before = boxes({"05 12/05/2004 23 34", "12", "", "34", "41", "45"}, "09", "Sat", "01/01/01");
    const EntryFields after = PasteLine(before, DateOrder::DayFirst);
    EXPECT_EQ(ballsOf(after), QStringLiteral("05 12/05/2004 23 34 12 00 34 41 45"));
    EXPECT_EQ(after.bonus, QStringLiteral("09"));
    EXPECT_EQ(after.date, QStringLiteral("12/05/04"));
    EXPECT_EQ(after.day, QStringLiteral("Wed"));
}

TEST(Paste, APastedLineSavesOnlyWhenItsNumbersAreWhole)
{
    EntryFields pasted;
    pasted.balls[0] = QStringLiteral("12/05/04 48 12 23 5 41 34 9");
    // A pasted line goes through Save like typed boxes: the numbers are sorted, the bonus
    // zero-filled and the day Wed stored as We.
    EntryCheck check = CheckNewDraw(PasteLine(pasted, DateOrder::DayFirst));
    ASSERT_TRUE(check.ok());
    EXPECT_EQ(ballsOf(check.record), QStringLiteral("05 12 23 34 41 48"));
    EXPECT_EQ(check.record.BB, QStringLiteral("09"));
    EXPECT_EQ(check.record.DrawDay, QStringLiteral("We"));

    // An eighth number joins the bonus text, which then is no whole number, so Save refuses it.
    pasted.balls[0] = QStringLiteral("12/05/04 48 12 23 5 41 34 9 10");
    check = CheckNewDraw(PasteLine(pasted, DateOrder::DayFirst));
    EXPECT_EQ(check.message, QStringLiteral("Please type a whole number from 0 to 99 into textbox BB"));
}

// ---- Writing through the draw model ----

// A database of made-up draws, open in a model of its own.
class DrawEntryWrite : public testing::Test {
protected:
    // Writes the made-up draws, keeps the file's bytes as old before any change, then opens the
    // model on the file.
    void open(int draws)
    {
        path = folder.path(QStringLiteral("DataBases/UK-Test.dat"));
        written = test::syntheticDraws(draws);
        ASSERT_TRUE(test::writeDrawFile(path, written));
        old = test::fileBytes(path);
        ASSERT_TRUE(model.open(path).isEmpty());
    }

    test::TempProgramFolder folder;
    QString path;
    QVector<DrawRecord> written;
    // The file's bytes before the test's writes, for checking what an append added and what the
    // backup holds.
    QByteArray old;
    DrawModel model;
};

TEST_F(DrawEntryWrite, SaveAppendsExactlyOneRecordOf44Bytes)
{
    open(3);
    // The day normalises to Sa, one byte shorter than the Sat of the made-up draws, so this record
    // is 44 bytes against their 45.
    const EntryCheck check = CheckNewDraw(boxes({"23", "05", "41", "12", "09", "33"}, "", "Saturday", "12/05/04"));
    ASSERT_TRUE(check.ok());
    ASSERT_TRUE(model.append(check.record).isEmpty());

    const QByteArray now = test::fileBytes(path);
    ASSERT_EQ(now.size(), old.size() + 44);
    // The draws already there must be left byte for byte; only the new record is added at the end.
    EXPECT_EQ(now.left(old.size()), old);
    EXPECT_EQ(now.mid(old.size()), QByteArray::fromHex("0000" "02003035" "02003039" "02003132" "02003233" "02003333"
                                                       "02003431" "02005361" "02003030" "0800" "31322F30352F3034"));
    EXPECT_EQ(model.count(), 4);
}

TEST_F(DrawEntryWrite, EditOfOneDrawChangesOnlyThatDrawOnDisk)
{
    open(5);
    EntryFields shown = EntryFields::fromRecord(model.draw(3));
    shown.balls[1] = QStringLiteral("99");
    // The check is given the draw's own Reserved so the edited record keeps it through the
    // rewrite.
    const EntryCheck check = CheckEditedDraw(shown, model.draw(3).Reserved);
    ASSERT_TRUE(check.ok());
    ASSERT_TRUE(model.replace(3, check.record).isEmpty());
    ASSERT_TRUE(model.save().isEmpty());

    DrawModel reread;
    ASSERT_TRUE(reread.open(path).isEmpty());
    ASSERT_EQ(reread.count(), 5);
    // k counts draws from 1 as the model does, while written counts from 0.
    for (int k = 1; k <= 5; ++k) {
        DrawRecord expected = written[k - 1];
        if (k == 3) {
            expected.B2 = QStringLiteral("99");
            // The edited draw comes back with its day normalised as CheckEditedDraw stores it;
            // every other draw must equal what was written.
            expected.DrawDay = NormaliseDrawDay(expected.DrawDay);
        }
        EXPECT_EQ(reread.draw(k), expected) << k;
    }
    // The rewrite leaves the file as it was before in the .bak, and no Temp.dat in the program
    // folder or in DataBases.
    EXPECT_EQ(test::fileBytes(path + QStringLiteral(".bak")), old);
    EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("Temp.dat"))));
    EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("DataBases/Temp.dat"))));
}

} // namespace
