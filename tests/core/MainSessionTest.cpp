#include "FrequencyFixtures.h"

#include "frequency/MainSession.h"
#include "shell/StartupValues.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <vector>

using namespace nm;
using Status = FrequencyScanner::Status;
using Mode = MainSession::EntryMode;

namespace {

class MainSessionTest : public ::testing::Test {
protected:
    void SetUp() override { startupValues().PromptOnRangeChange = true; }
    void TearDown() override { startupValues().PromptOnRangeChange = true; }
};

// A case of a table, named by its name with every other character than a
// letter or digit as "_".
template <class Case> std::string caseName(const ::testing::TestParamInfo<Case> &info)
{
    std::string name;
    for (const char *c = info.param.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

std::array<int, 7> ballsOf(const MainSession &session)
{
    std::array<int, 7> out{};
    for (int i = 0; i < 7; ++i)
        out[static_cast<size_t>(i)] = session.currentBall(i);
    return out;
}

std::array<int, 7> balls(std::initializer_list<int> numbers)
{
    std::array<int, 7> out{};
    std::copy(numbers.begin(), numbers.end(), out.begin());
    return out;
}

} // namespace

TEST_F(MainSessionTest, AWholeScanShowsItsCountsRankingAndLastDraw)
{
    test::ModelOnDisk db(test::fiveDraws());
    MainSession session(db.model);
    session.activate();
    session.showDraw(1);
    ASSERT_EQ(session.scanPressAction({}), FrequencyScanner::PressAction::StartNew);
    session.startScan({});
    EXPECT_EQ(session.stepScan(2), Status::Running);
    session.followScan();
    EXPECT_EQ(session.drawNumber(), 2) << "the draw number box counts the draws read";
    EXPECT_EQ(ballsOf(session), balls({1, 2, 3, 10, 11, 12, 13}));
    EXPECT_EQ(session.view().bar(1).count, 2);
    EXPECT_EQ(session.stepScan(INT_MAX), Status::Finished);
    session.endScan();

    // The last draw counted is the current draw, shown as the boxes show it.
    EXPECT_EQ(session.currentDraw(), 5);
    EXPECT_EQ(session.drawNumber(), 5);
    EXPECT_EQ(ballsOf(session), balls({3, 6, 9, 12, 15, 18, 21}));
    EXPECT_EQ(session.shownRecord().ball(0), QStringLiteral("3"));
    EXPECT_EQ(session.currentDay(), QStringLiteral("Sat"));
    EXPECT_EQ(session.shownRecord().DrawDate, QStringLiteral("15/01/05"));
    // Each bar on its own number with its count, scaled to the highest count.
    for (int n : {1, 2, 3, 6, 10, 12})
        EXPECT_EQ(session.view().bar(n).count, 3) << n;
    EXPECT_EQ(session.view().bar(4).count, 2);
    EXPECT_EQ(session.view().maximum(20), 3.0f);
    // The ranking, least common first, and its bands on the bars.
    ASSERT_FALSE(session.ranking().empty());
    EXPECT_EQ(session.ranking().rows().back().count, 3);
    EXPECT_EQ(session.view().bar(12).band, Band::Hot);
    EXPECT_EQ(session.view().bar(16).band, Band::Cold); // never drawn, early in text order
    // The shown draw's numbers carry their gaps; others do not.
    EXPECT_TRUE(session.view().bar(12).gapText.has_value());
    EXPECT_FALSE(session.view().bar(20).gapText.has_value());

    EXPECT_EQ(session.scanPressAction({}), FrequencyScanner::PressAction::AskNewScan);
    session.resetScan();
    EXPECT_TRUE(session.ranking().empty());
    EXPECT_EQ(session.view().bar(1).count, 0);
    EXPECT_EQ(session.scanPressAction({}), FrequencyScanner::PressAction::StartNew);
}

struct RangeChangeCase {
    bool zeroCounts;
    int drawsCounted; // at the end
    int firstDraw;
};

class RangeChange : public MainSessionTest, public ::testing::WithParamInterface<RangeChangeCase> {};

TEST_P(RangeChange, AHigherNumberInTheFirstDrawsAsksAndTheAnswerDecides)
{
    // Draws up to 198 hold numbers to 49; from draw 199 on the sixth reaches 50 to 59.
    QVector<DrawRecord> draws = test::syntheticDraws(300, 49);
    for (int k = 199; k <= 300; ++k)
        draws[k - 1].B6 = QString::number(50 + k % 10);
    test::ModelOnDisk db(draws);
    MainSession session(db.model);
    session.startScan({});
    ASSERT_EQ(session.stepScan(INT_MAX), Status::RangeChange);
    EXPECT_EQ(session.scanner().rangeChangeDraw(), 199);
    session.followScan();
    EXPECT_EQ(session.drawNumber(), 198);
    EXPECT_EQ(session.result().drawsCounted, 198);
    for (int n = 1; n < GraphView::kBars; ++n)
        ASSERT_EQ(session.view().bar(n).count, session.result().count(n)) << "the counts so far are on bar " << n;

    session.answerRangeChange(GetParam().zeroCounts);
    if (GetParam().zeroCounts) {
        for (int n = 1; n < GraphView::kBars; ++n)
            EXPECT_EQ(session.view().bar(n).count, 0) << n;
    }
    EXPECT_EQ(session.stepScan(INT_MAX), Status::Finished) << "asked once";
    session.endScan();
    EXPECT_EQ(session.result().drawsCounted, GetParam().drawsCounted);
    EXPECT_EQ(session.result().firstDraw, GetParam().firstDraw);
    EXPECT_EQ(session.currentDraw(), 300);
    EXPECT_EQ(session.view().bar(59).count, session.result().count(59));
}

INSTANTIATE_TEST_SUITE_P(Answers, RangeChange,
                         ::testing::Values(RangeChangeCase{true, 102, 199}, RangeChangeCase{false, 300, 1}));

TEST_F(MainSessionTest, BrowsingSaysWhichDrawToShowAndWhatItShows)
{
    test::ModelOnDisk db(test::fiveDraws());
    MainSession session(db.model);
    session.activate();
    EXPECT_EQ(session.currentDraw(), 1);
    EXPECT_EQ(session.drawNumber(), 1);

    // Forward from draw 1, then what draw 2 shows.
    MainSession::BrowseStep step = session.next();
    ASSERT_EQ(step.draw, 2);
    EXPECT_TRUE(step.message.isEmpty());
    session.showDraw(step.draw);
    EXPECT_EQ(session.currentDraw(), 2);
    EXPECT_EQ(session.drawNumber(), 2);
    const DrawRecord &shown = session.shownRecord();
    EXPECT_EQ((QStringList{shown.B1, shown.B2, shown.B3, shown.B4, shown.B5, shown.B6, shown.BB}),
              (QStringList{"1", "2", "3", "10", "11", "12", "13"}));
    EXPECT_EQ(shown.DrawDay, QStringLiteral("Wed"));
    EXPECT_EQ(shown.DrawDate, QStringLiteral("05/01/05"));

    // Back from draw 2, and Back on draw 1.
    EXPECT_EQ(session.previous().draw, 1);
    session.showDraw(1);
    step = session.previous();
    EXPECT_EQ(step.draw, 0);
    EXPECT_EQ(step.message, QStringLiteral("This is the first record"));

    // Last, then Forward on the last draw.
    step = session.last();
    ASSERT_EQ(step.draw, 5);
    session.showDraw(5);
    step = session.next();
    EXPECT_EQ(step.draw, 0);
    EXPECT_EQ(step.message, QStringLiteral("This is the last record"));
    EXPECT_EQ(step.title, QStringLiteral("End of File"));

    // First moves to draw 1 unless it is shown already.
    EXPECT_EQ(session.first().draw, 1);
    session.showDraw(1);
    EXPECT_EQ(session.first().draw, 0);
    EXPECT_TRUE(session.first().message.isEmpty());

    // Activation stays on the draw shown, and "Draw Number" shows it.
    session.showDraw(4);
    session.activate();
    EXPECT_EQ(session.currentDraw(), 4);
    EXPECT_EQ(session.drawNumber(), 4);

    // The scan's start draw is the current draw, and "Draw Number" names it.
    EXPECT_TRUE(session.chooseStartDraw(3));
    EXPECT_FALSE(session.chooseStartDraw(6));
    EXPECT_EQ(session.currentDraw(), 3);
    EXPECT_EQ(session.startDraw(), 3);
    EXPECT_EQ(session.drawNumber(), 3);
    EXPECT_EQ(ballsOf(session), balls({1, 5, 10, 20, 30, 40, 49}));
}

TEST_F(MainSessionTest, AFieldThatIsNoNumberShowsAsStoredAndCountsAsNone)
{
    QVector<DrawRecord> draws = test::fiveDraws();
    draws[2].B2 = QStringLiteral("xx");
    test::ModelOnDisk db(draws);
    MainSession session(db.model);
    EXPECT_TRUE(session.chooseStartDraw(3));
    EXPECT_EQ(session.currentDraw(), 3);
    EXPECT_EQ(session.shownRecord().B2, QStringLiteral("xx"));
    EXPECT_EQ(session.currentBall(1), 0);
}

TEST_F(MainSessionTest, AddingNumbersTheNewDrawOnePastTheLast)
{
    test::ModelOnDisk db(test::fiveDraws());
    MainSession session(db.model);
    session.showDraw(5);
    session.beginAdding();
    EXPECT_EQ(session.entryMode(), Mode::Adding);
    EXPECT_EQ(session.currentDraw(), 6);
    EXPECT_FALSE(session.onStoredDraw());
    EXPECT_EQ(session.next().message, QStringLiteral("This is the last record"));
    EXPECT_EQ(session.drawNumber(), 6) << "the new draw's number";
    // Nothing moves the new draw onto a stored one while it is typed: a
    // picked line is the start draw only.
    session.showDraw(2);
    session.activate();
    EXPECT_FALSE(session.rewind());
    EXPECT_TRUE(session.chooseStartDraw(3));
    EXPECT_EQ(session.startDraw(), 3);
    EXPECT_EQ(session.currentDraw(), 6);
    // Left unsaved: back on the last draw, shown.
    session.endEntry();
    EXPECT_EQ(session.entryMode(), Mode::Browse);
    EXPECT_EQ(session.currentDraw(), 5);
    EXPECT_EQ(session.currentBall(0), 3);
    session.beginEditing();
    EXPECT_EQ(session.entryMode(), Mode::Editing);
    EXPECT_TRUE(session.onStoredDraw());
    // Nor while the draw is edited; showing the edited draw again is allowed.
    session.showDraw(2);
    session.chooseStartDraw(2);
    EXPECT_EQ(session.currentDraw(), 5);
    session.showDraw(5);
    EXPECT_EQ(session.currentDraw(), 5);
}

TEST_F(MainSessionTest, EditingNeedsAStoredDraw)
{
    test::ModelOnDisk db({});
    MainSession session(db.model);
    session.activate();
    session.beginEditing();
    EXPECT_EQ(session.entryMode(), Mode::Browse);
    EXPECT_EQ(session.drawNumber(), 0);
    // A new draw begun and left: still no draw.
    session.beginAdding();
    EXPECT_EQ(session.drawNumber(), 1);
    session.endEntry();
    EXPECT_EQ(session.currentDraw(), 0);
    EXPECT_EQ(session.drawNumber(), 0);
}

// The copy of the current draw follows every change of it, in every mode:
// what an edit saved elsewhere (the row editor) is what a later edit starts from.
TEST_F(MainSessionTest, TheCopyOfTheCurrentDrawFollowsItsChangesInEveryMode)
{
    for (const bool editing : {false, true}) {
        test::ModelOnDisk db(test::fiveDraws());
        MainSession session(db.model);
        session.showDraw(3);
        if (editing)
            session.beginEditing();
        DrawRecord changed = db.model.draw(3);
        changed.B2 = QStringLiteral("77");
        ASSERT_TRUE(db.model.replace(3, changed).isEmpty());
        session.drawChanged(3);
        EXPECT_EQ(session.currentBall(1), 77) << editing;
        EXPECT_EQ(session.shownRecord().B2, QStringLiteral("77")) << editing;
        EXPECT_EQ(session.entryMode(), editing ? Mode::Editing : Mode::Browse);
    }
}

// The scan's start draw is a draw: removals and additions before and after
// it keep it on the same draw, and the current draw moves with it.
TEST_F(MainSessionTest, TheStartDrawFollowsRemovalsAndAdditions)
{
    test::ModelOnDisk db(test::fiveDraws());
    MainSession session(db.model);
    ASSERT_TRUE(session.chooseStartDraw(4)); // 12/01/05
    ASSERT_TRUE(db.model.remove(2).isEmpty());
    session.drawRemoved(2);
    EXPECT_EQ(session.startDraw(), 3);
    EXPECT_EQ(session.currentDraw(), 3);
    EXPECT_EQ(db.model.draw(session.startDraw()).DrawDate, QStringLiteral("12/01/05"));
    EXPECT_EQ(session.drawNumber(), 3);
    ASSERT_TRUE(db.model.append(test::makeDraw({7, 8, 9, 10, 11, 12}, 1, QStringLiteral("Sat"),
                                               QStringLiteral("22/01/05"))).isEmpty());
    session.drawAppended(5);
    ASSERT_TRUE(db.model.remove(4).isEmpty()); // after it
    session.drawRemoved(4);
    EXPECT_EQ(session.startDraw(), 3);
    // Its own removal: the draw that followed it.
    ASSERT_TRUE(db.model.remove(3).isEmpty());
    session.drawRemoved(3);
    EXPECT_EQ(session.startDraw(), 3);
    EXPECT_EQ(db.model.draw(3).DrawDate, QStringLiteral("22/01/05"));
    // Typed: a number past the last is none.
    session.setStartDraw(9);
    EXPECT_EQ(session.startDraw(), 0);
}

// After the file is read again (another copy changed it) the window stays on
// the same draw where it still is, and says so when it is gone.
struct ReloadCase {
    const char *name;
    int shown;                 // the current draw before, of the five
    std::vector<int> kept;     // the draws the file holds afterwards, of the five
    bool editedHere;           // its B2 changed here, in memory, before the reading
    int after;                 // the current draw after
    const char *afterDate;
    bool sameDraw;
};

class AfterTheFileIsReadAgain : public ::testing::TestWithParam<ReloadCase> {};

TEST_P(AfterTheFileIsReadAgain, TheSameDrawIsShownOrTheNoticeSaysWhichIs)
{
    const ReloadCase &c = GetParam();
    test::ModelOnDisk db(test::fiveDraws());
    MainSession session(db.model);
    session.showDraw(c.shown);
    ASSERT_TRUE(session.chooseStartDraw(c.shown));
    if (c.editedHere) {
        DrawRecord d = db.model.draw(c.shown);
        d.B2 = QStringLiteral("44");
        ASSERT_TRUE(db.model.replace(c.shown, d).isEmpty());
        session.drawChanged(c.shown);
    }
    QVector<DrawRecord> file;
    for (int k : c.kept)
        file << test::fiveDraws()[k - 1];
    test::writeDrawFile(db.model.path(), file);
    ASSERT_TRUE(db.model.reload().isEmpty());
    const MainSession::Reload reload = session.drawsReloaded();

    EXPECT_EQ(reload.sameDraw, c.sameDraw);
    EXPECT_EQ(session.currentDraw(), c.after);
    EXPECT_EQ(session.drawNumber(), c.after);
    EXPECT_EQ(session.startDraw(), c.after) << "the start draw follows the same way";
    EXPECT_EQ(session.shownRecord().DrawDate, QString::fromLatin1(c.afterDate));
    EXPECT_EQ(session.currentBall(0), db.model.numbers(c.after).main[0]);
    if (c.sameDraw) {
        EXPECT_TRUE(reload.notice.isEmpty()) << reload.notice.toStdString();
    } else {
        EXPECT_EQ(reload.notice, QStringLiteral("The draw of %1 that was shown is no longer in the database. Draw %2, "
                                                "of %3, is shown now.")
                                     .arg(test::fiveDraws()[c.shown - 1].DrawDate)
                                     .arg(c.after)
                                     .arg(QString::fromLatin1(c.afterDate)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reloads, AfterTheFileIsReadAgain,
    ::testing::Values(ReloadCase{"an earlier draw deleted elsewhere", 4, {1, 3, 4, 5}, false, 3, "12/01/05", true},
                      ReloadCase{"a draw inserted before it", 2, {1, 4, 2, 3, 5}, false, 3, "05/01/05", true},
                      ReloadCase{"its change here dropped", 4, {1, 3, 4, 5}, true, 3, "12/01/05", true},
                      ReloadCase{"it was deleted elsewhere", 3, {1, 2, 4, 5}, false, 3, "12/01/05", false},
                      ReloadCase{"it and the next deleted", 3, {1, 2, 5}, false, 3, "15/01/05", false},
                      ReloadCase{"the last deleted", 5, {1, 2, 3, 4}, false, 4, "12/01/05", false}),
    caseName<ReloadCase>);

// How the current draw follows a change of the database's draws.
struct DatabaseChangeCase {
    const char *name;
    int shown;        // the current draw before
    int removed;      // the draw removed, 0 for none
    int changed;      // the draw changed, 0 for none
    int keptDraws;    // the draws a reload finds, -1 for no reload
    int currentAfter; // the current draw after
    int firstAfter;   // and its B1 as shown
};

class CurrentDrawFollowsTheDatabase : public ::testing::TestWithParam<DatabaseChangeCase> {};

TEST_P(CurrentDrawFollowsTheDatabase, AndShowsTheDrawOfThatNumber)
{
    const DatabaseChangeCase &c = GetParam();
    test::ModelOnDisk db(test::fiveDraws());
    MainSession session(db.model);
    session.showDraw(c.shown);
    if (c.removed > 0) {
        ASSERT_TRUE(db.model.remove(c.removed).isEmpty());
        session.drawRemoved(c.removed);
    }
    if (c.changed > 0) {
        DrawRecord d = db.model.draw(c.changed);
        d.B1 = QStringLiteral("09");
        ASSERT_TRUE(db.model.replace(c.changed, d).isEmpty());
        session.drawChanged(c.changed);
    }
    if (c.keptDraws >= 0) {
        test::writeDrawFile(db.model.path(), test::fiveDraws().mid(0, c.keptDraws));
        ASSERT_TRUE(db.model.reload().isEmpty());
        session.drawsReloaded();
    }
    EXPECT_EQ(session.currentDraw(), c.currentAfter);
    const int k = session.currentDraw();
    if (k > 0) {
        EXPECT_EQ(session.currentBall(0), c.firstAfter);
        EXPECT_EQ(session.currentBall(0), db.model.numbers(k).main[0]);
        EXPECT_EQ(session.drawNumber(), k);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CurrentDrawFollowsTheDatabase,
    ::testing::Values(DatabaseChangeCase{"an earlier draw removed", 4, 2, 0, -1, 3, 2},
                      DatabaseChangeCase{"a later draw removed", 2, 4, 0, -1, 2, 1},
                      DatabaseChangeCase{"the shown draw removed: the next one", 2, 2, 0, -1, 2, 1},
                      DatabaseChangeCase{"the last draw removed: the new last", 5, 5, 0, -1, 4, 2},
                      DatabaseChangeCase{"the shown draw changed", 3, 0, 3, -1, 3, 9},
                      DatabaseChangeCase{"another draw changed", 3, 0, 1, -1, 3, 1},
                      DatabaseChangeCase{"read again with as many draws", 3, 0, 0, 5, 3, 1},
                      DatabaseChangeCase{"read again with fewer", 5, 0, 0, 2, 2, 1},
                      DatabaseChangeCase{"read again empty", 5, 0, 0, 0, 0, 0}),
    caseName<DatabaseChangeCase>);

namespace {

// A press of "Scan" as the main window makes it: a new scan, or the
// stopped one continued, as the session says.
void pressScan(MainSession &session)
{
    if (session.scanPressAction({}) == FrequencyScanner::PressAction::Continue)
        session.continueScan();
    else
        session.startScan({});
}

// How the draws change after ten of forty draws were counted.
struct ScanChangeCase {
    const char *name;
    bool stopped; // Stop was pressed before the change; else the scan still runs
    void (*change)(DrawModel &model, MainSession &session);
};

void removeEarlier(DrawModel &model, MainSession &session)
{
    ASSERT_TRUE(model.remove(4).isEmpty());
    session.drawRemoved(4);
}

void removeLater(DrawModel &model, MainSession &session)
{
    ASSERT_TRUE(model.remove(30).isEmpty());
    session.drawRemoved(30);
}

void changeEarlier(DrawModel &model, MainSession &session)
{
    ASSERT_TRUE(model.replace(3, test::makeDraw({44, 45, 46, 47, 48, 49}, 43, QStringLiteral("Sat"),
                                                QStringLiteral("01/02/05")))
                    .isEmpty());
    session.drawChanged(3);
}

void append(DrawModel &model, MainSession &session)
{
    ASSERT_TRUE(model.append(test::makeDraw({1, 2, 3, 4, 5, 6}, 7, QStringLiteral("Sat"), QStringLiteral("01/02/05")))
                    .isEmpty());
    session.drawAppended(model.count());
}

void readAgain(DrawModel &model, MainSession &session)
{
    QVector<DrawRecord> file = test::syntheticDraws(40);
    file.remove(1, 2);
    ASSERT_TRUE(test::writeDrawFile(model.path(), file));
    ASSERT_TRUE(model.reload().isEmpty());
    session.drawsReloaded();
}

class AfterAChangeOfTheDraws : public MainSessionTest, public ::testing::WithParamInterface<ScanChangeCase> {};

// A scan stopped (or running) when the draws change is not continued over
// them: the next Scan counts the draws as they are, as a fresh scan does.
TEST_P(AfterAChangeOfTheDraws, ScanCountsTheDrawsAsTheyAre)
{
    const ScanChangeCase &c = GetParam();
    test::ModelOnDisk db(test::syntheticDraws(40));
    MainSession session(db.model);
    session.activate();
    pressScan(session);
    ASSERT_EQ(session.stepScan(10), Status::Running);
    session.followScan();
    if (c.stopped) {
        session.stopScan();
        session.endScan();
    }
    c.change(db.model, session);
    EXPECT_FALSE(session.scanRunning()) << "a running scan stops at the change";
    EXPECT_EQ(session.stepScan(INT_MAX), Status::Stopped) << "and reads nothing more";
    EXPECT_EQ(session.scanPressAction({}), FrequencyScanner::PressAction::StartNew);

    pressScan(session);
    ASSERT_EQ(session.stepScan(INT_MAX), Status::Finished);
    session.endScan();
    const ScanResult fresh = test::scanAll(db.model);
    EXPECT_EQ(session.result().counts, fresh.counts);
    EXPECT_EQ(session.result().drawsCounted, fresh.drawsCounted);
    EXPECT_EQ(session.result().firstDraw, 1);
    EXPECT_EQ(session.result().lastDraw, db.model.count());
    EXPECT_EQ(session.currentDraw(), db.model.count());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, AfterAChangeOfTheDraws,
    ::testing::Values(ScanChangeCase{"an earlier draw deleted", true, removeEarlier},
                      ScanChangeCase{"a later draw deleted", true, removeLater},
                      ScanChangeCase{"an earlier draw edited", true, changeEarlier},
                      ScanChangeCase{"a draw added", true, append},
                      ScanChangeCase{"the file read again", true, readAgain},
                      ScanChangeCase{"an earlier draw deleted while it runs", false, removeEarlier},
                      ScanChangeCase{"an earlier draw edited while it runs", false, changeEarlier},
                      ScanChangeCase{"a draw added while it runs", false, append}),
    caseName<ScanChangeCase>);

// What begins to hold a draw while a scan runs.
struct HoldCase {
    const char *name;
    bool (*begin)(MainSession &session); // true when it was taken
};

class WhileAScanRuns : public MainSessionTest, public ::testing::WithParamInterface<HoldCase> {};

// While a scan runs (reading draws, or waiting for the answer to the
// range-change question) nothing begins to hold a draw; once it has
// stopped, each is taken.
TEST_P(WhileAScanRuns, NothingBeginsToHoldADraw)
{
    QVector<DrawRecord> draws = test::syntheticDraws(300, 49);
    draws[249].B6 = QStringLiteral("59"); // a range change at draw 250
    for (const bool waitingForAnswer : {false, true}) {
        test::ModelOnDisk db(draws);
        MainSession session(db.model);
        session.activate();
        ASSERT_TRUE(session.openRowEditor());
        session.startScan({});
        ASSERT_EQ(session.stepScan(waitingForAnswer ? INT_MAX : 10),
                  waitingForAnswer ? Status::RangeChange : Status::Running);
        session.followScan();
        const int shown = session.currentDraw();
        ASSERT_TRUE(session.scanRunning());
        EXPECT_FALSE(session.mayHoldDraw());
        EXPECT_FALSE(GetParam().begin(session)) << waitingForAnswer;
        EXPECT_EQ(session.entryMode(), Mode::Browse);
        EXPECT_FALSE(session.rowEditorChanged());
        EXPECT_TRUE(session.canMove());
        EXPECT_EQ(session.currentDraw(), shown);

        session.stopScan();
        session.endScan();
        EXPECT_FALSE(session.scanRunning());
        EXPECT_TRUE(session.mayHoldDraw());
        EXPECT_TRUE(GetParam().begin(session)) << waitingForAnswer;
        EXPECT_FALSE(session.canMove());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Holds, WhileAScanRuns,
    ::testing::Values(HoldCase{"Add", [](MainSession &s) { return s.beginAdding(); }},
                      HoldCase{"Edit", [](MainSession &s) { return s.beginEditing(); }},
                      HoldCase{"typing in the row editor", [](MainSession &s) { return s.setRowEditorChanged(true); }}),
    caseName<HoldCase>);

} // namespace

namespace {

// What the session shows and holds, to tell that a refused operation
// changed nothing.
struct SessionState {
    Mode mode;
    int currentDraw;
    int drawNumber;
    int startDraw;
    int rowEditorDraw;
    bool rowEditorChanged;
    Status scan;
    int nextDraw;
    int drawsCounted;
    std::array<int, 7> balls;
    DrawRecord shown;
    std::vector<int> bars;

    static SessionState of(const MainSession &s)
    {
        std::vector<int> bars;
        for (int i = 0; i < GraphView::kBars; ++i) {
            bars.push_back(s.view().bar(i).number);
            bars.push_back(s.view().bar(i).count);
        }
        return {s.entryMode(), s.currentDraw(), s.drawNumber(), s.startDraw(), s.rowEditorDraw(),
                s.rowEditorChanged(), s.scanner().status(), s.scanner().nextDraw(), s.result().drawsCounted,
                ballsOf(s), s.shownRecord(), bars};
    }
    bool operator==(const SessionState &) const = default;
};

// A state the session is brought to, and an operation its rules refuse there.
struct RefusalCase {
    const char *name;
    void (*state)(MainSession &session);
    bool (*action)(MainSession &session); // true when it was taken
};

// A scan counted four draws and was stopped: the next press carries it on.
void scanStopped(MainSession &session)
{
    ASSERT_TRUE(session.startScan({}));
    ASSERT_EQ(session.stepScan(4), Status::Running);
    session.followScan();
    session.stopScan();
    session.endScan();
    session.showDraw(3);
}

void editing(MainSession &session)
{
    session.showDraw(3);
    ASSERT_TRUE(session.beginEditing());
}

void adding(MainSession &session)
{
    ASSERT_TRUE(session.beginAdding());
}

void rowEditorTyped(MainSession &session)
{
    session.showDraw(3);
    ASSERT_TRUE(session.openRowEditor());
    ASSERT_TRUE(session.setRowEditorChanged(true));
}

void scanning(MainSession &session)
{
    ASSERT_TRUE(session.openRowEditor());
    ASSERT_TRUE(session.startScan({}));
    ASSERT_EQ(session.stepScan(4), Status::Running);
    session.followScan();
}

void PrintTo(const RefusalCase &c, std::ostream *os)
{
    *os << c.name;
}

bool add(MainSession &s) { return s.beginAdding(); }
bool edit(MainSession &s) { return s.beginEditing(); }
bool typeInRowEditor(MainSession &s) { return s.setRowEditorChanged(true); }
bool scan(MainSession &s) { return s.startScan({}); }
bool carryOn(MainSession &s) { return s.continueScan(); }

class RefusedBySession : public MainSessionTest, public ::testing::WithParamInterface<RefusalCase> {};

// The session's rules for the draw being worked on are the session's own:
// whatever the window's buttons show, an operation its rules forbid is
// refused and changes nothing.
TEST_P(RefusedBySession, AndNothingChanges)
{
    test::ModelOnDisk db(test::syntheticDraws(40));
    MainSession session(db.model);
    session.activate();
    if (GetParam().action == carryOn)
        scanStopped(session);
    GetParam().state(session);
    if (HasFatalFailure())
        return;
    const SessionState before = SessionState::of(session);
    EXPECT_FALSE(GetParam().action(session));
    EXPECT_TRUE(SessionState::of(session) == before) << "the refusal changed the session";
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RefusedBySession,
    ::testing::Values(RefusalCase{"Add while a draw is edited", editing, add},
                      RefusalCase{"Add while the row editor holds typing", rowEditorTyped, add},
                      RefusalCase{"Scan while a new draw is typed", adding, scan},
                      RefusalCase{"Scan while a draw is edited", editing, scan},
                      RefusalCase{"Scan while the row editor holds typing", rowEditorTyped, scan},
                      RefusalCase{"Scan carried on while a new draw is typed", adding, carryOn},
                      RefusalCase{"Scan carried on while a draw is edited", editing, carryOn},
                      RefusalCase{"Add while a scan runs", scanning, add},
                      RefusalCase{"Edit while a scan runs", scanning, edit},
                      RefusalCase{"typing in the row editor while a scan runs", scanning, typeInRowEditor}),
    caseName<RefusalCase>);

} // namespace
