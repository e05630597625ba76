#include "FrequencyFixtures.h"

#include "frequency/MainSession.h"
#include "shell/StartupValues.h"

#include <gtest/gtest.h>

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

TEST_F(MainSessionTest, BrowsingSaysWhichRowToShowAndWhatItShows)
{
    test::ModelOnDisk db(test::fiveDraws());
    MainSession session(db.model);
    session.activate();
    EXPECT_EQ(session.currentDraw(), 1);
    session.showDraw(1);

    // Forward from row 0, then what draw 2 shows.
    MainSession::BrowseStep step = session.next(0);
    ASSERT_EQ(step.row, 1);
    EXPECT_TRUE(step.message.isEmpty());
    session.showDraw(*step.row + 1);
    EXPECT_EQ(session.currentDraw(), 2);
    EXPECT_EQ(session.drawNumber(), 2);
    const DrawRecord &shown = session.shownRecord();
    EXPECT_EQ((QStringList{shown.B1, shown.B2, shown.B3, shown.B4, shown.B5, shown.B6, shown.BB}),
              (QStringList{"1", "2", "3", "10", "11", "12", "13"}));
    EXPECT_EQ(shown.DrawDay, QStringLiteral("Wed"));
    EXPECT_EQ(shown.DrawDate, QStringLiteral("05/01/05"));

    // Back from row 1, and Back on row 0.
    EXPECT_EQ(session.previous(1).row, 0);
    step = session.previous(0);
    EXPECT_FALSE(step.row.has_value());
    EXPECT_EQ(step.message, QStringLiteral("This is the first record"));

    // Last, then Forward on the last draw.
    step = session.last();
    ASSERT_EQ(step.row, 4);
    session.showDraw(5);
    step = session.next(4);
    EXPECT_FALSE(step.row.has_value());
    EXPECT_EQ(step.message, QStringLiteral("This is the last record"));
    EXPECT_EQ(step.title, QStringLiteral("End of File"));

    // First moves to row 0 unless it is selected; the current draw is 1 either way.
    EXPECT_EQ(session.first(4).row, 0);
    EXPECT_EQ(session.currentDraw(), 1);
    session.showDraw(1);
    EXPECT_FALSE(session.first(0).row.has_value());
    EXPECT_EQ(session.currentDraw(), 1);

    // A record whose number is no number 0 to 255 changes nothing.
    DrawRecord bad = db.model.draw(3);
    bad.B2 = QStringLiteral("300");
    EXPECT_FALSE(session.showRecord(bad));
    EXPECT_EQ(session.currentBalls(), balls({1, 2, 3, 4, 5, 6, 7}));
    // The scan's start draw is shown; the draw number box keeps its number.
    EXPECT_TRUE(session.chooseStartDraw(3));
    EXPECT_EQ(session.currentDraw(), 3);
    EXPECT_EQ(session.drawNumber(), 1);
    EXPECT_EQ(session.currentBalls(), balls({1, 5, 10, 20, 30, 40, 49}));
}

TEST_F(MainSessionTest, AddingNumbersTheNewDrawOnePastTheLast)
{
    test::ModelOnDisk db(test::fiveDraws());
    MainSession session(db.model);
    session.showDraw(5);
    session.beginAdding();
    EXPECT_EQ(session.entryMode(), Mode::Adding);
    session.numberNewDraw();
    EXPECT_EQ(session.currentDraw(), 6);
    EXPECT_EQ(session.next(4).message, QStringLiteral("This is the last record"));
    session.clearNewDraw();
    EXPECT_EQ(session.currentDraw(), 5);
    session.endEntry();
    EXPECT_EQ(session.entryMode(), Mode::Browse);
    session.beginEditing();
    EXPECT_EQ(session.entryMode(), Mode::Editing);
}
