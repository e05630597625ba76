#include "FrequencyFixtures.h"

#include "frequency/MainSession.h"
#include "shell/StartupValues.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>

using namespace nm;
using Status = FrequencyScanner::Status;
using Mode = MainSession::EntryMode;

namespace {

class MainSessionTest : public ::testing::Test {
protected:
    void SetUp() override { startupValues().PromptOnRangeChange = true; }
    void TearDown() override { startupValues().PromptOnRangeChange = true; }
};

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
    EXPECT_EQ(session.currentBalls(), balls({1, 2, 3, 10, 11, 12, 13}));
    EXPECT_EQ(session.view().bar(1).count, 2);
    EXPECT_EQ(session.stepScan(INT_MAX), Status::Finished);
    session.endScan();

    // The last draw counted is the current draw, shown as the boxes show it.
    EXPECT_EQ(session.currentDraw(), 5);
    EXPECT_EQ(session.drawNumber(), 5);
    EXPECT_EQ(session.currentBalls(), balls({3, 6, 9, 12, 15, 18, 21}));
    EXPECT_EQ(session.shownRecord().ball(0), QStringLiteral("3"));
    EXPECT_EQ(session.currentDay(), QStringLiteral("Sat"));
    EXPECT_EQ(session.currentDate(), QStringLiteral("15/01/05"));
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

    // The scan's start draw is the current draw; the draw number box keeps its number.
    EXPECT_TRUE(session.chooseStartDraw(3));
    EXPECT_FALSE(session.chooseStartDraw(6));
    EXPECT_EQ(session.currentDraw(), 3);
    EXPECT_EQ(session.drawNumber(), 4);
    EXPECT_EQ(session.currentBalls(), balls({1, 5, 10, 20, 30, 40, 49}));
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
    // Nothing moves the new draw onto a stored one while it is typed.
    session.showDraw(2);
    session.activate();
    EXPECT_EQ(session.currentDraw(), 6);
    // Left unsaved: back on the last draw, shown.
    session.endEntry();
    EXPECT_EQ(session.entryMode(), Mode::Browse);
    EXPECT_EQ(session.currentDraw(), 5);
    EXPECT_EQ(session.currentBall(0), 3);
    session.beginEditing();
    EXPECT_EQ(session.entryMode(), Mode::Editing);
    EXPECT_TRUE(session.onStoredDraw());
}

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
    [](const ::testing::TestParamInfo<DatabaseChangeCase> &info) {
        std::string name;
        for (const char *c = info.param.name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });
