/*
 * Tests SliceDriver, which runs a callback one slice at a time from the event loop until it
 * returns Done or Failed or is stopped, emitting progress and then a single ended signal carrying
 * Finished, Stopped or Failed. Each test counts slices through variables captured by reference and
 * waits with QSignalSpy and QTRY, since no slice runs before control returns to the event loop.
 * The cases cover the start and stop text on a button, stopping before a slice, inside one and
 * from a progress handler, following an outside state with follow(), a slice that runs its own
 * event loop, and refusing a window close while running, with and without a message.
 */
#include "ui/widgets/SliceDriver.h"
#include "ui/widgets/Prompts.h"

#include <QEventLoop>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace nm;

class SliceDriverTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The slice reports progress n of 3 and returns More until its third call. The test expects
    // three slices, three progress signals with the last being (3, 3), a Finished end, and the
    // button text back on "Scan".
    void runsSliceBySliceUntilDoneAndShowsItOnTheButton()
    {
        SliceDriver driver;
        QLabel button;
        driver.showStateOn(&button, QStringLiteral("Scan"), QStringLiteral("Stop"));
        QCOMPARE(button.text(), QStringLiteral("Scan"));
        QSignalSpy progress(&driver, &SliceDriver::progress);
        QSignalSpy ended(&driver, &SliceDriver::ended);
        int slices = 0;
        driver.start([&](const QDeadlineTimer &) {
            ++slices;
            driver.setProgress(slices, 3);
            return slices < 3 ? SliceDriver::Step::More : SliceDriver::Step::Done;
        });
        QVERIFY(driver.isRunning());
        QCOMPARE(button.text(), QStringLiteral("Stop"));
        QCOMPARE(slices, 0); // the first slice waits for the event loop
        QTRY_COMPARE(ended.count(), 1);
        // ended carries the End as its first argument; the first emission's first argument is
        // read.
        QCOMPARE(ended.first().first().value<SliceDriver::End>(), SliceDriver::End::Finished);
        QCOMPARE(slices, 3);
        QCOMPARE(progress.count(), 3);
        QCOMPARE(progress.last().at(0).toLongLong(), 3);
        QCOMPARE(progress.last().at(1).toLongLong(), 3);
        QVERIFY(!driver.isRunning());
        QCOMPARE(button.text(), QStringLiteral("Scan"));
    }

    // A stop before the event loop runs emits ended inside stop itself, and the queued first slice
    // never runs, even after waiting 20 ms.
    void stopBetweenSlicesEndsAtOnce()
    {
        SliceDriver driver;
        QSignalSpy ended(&driver, &SliceDriver::ended);
        int slices = 0;
        driver.start([&](const QDeadlineTimer &) {
            ++slices;
            return SliceDriver::Step::More;
        });
        driver.stop();
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.first().first().value<SliceDriver::End>(), SliceDriver::End::Stopped);
        QTest::qWait(20);
        QCOMPARE(slices, 0);
    }

    // A stop called inside a slice does not end the run there: endedInside stays 0 and ended comes
    // after the slice returns, even though it returned More, with no second slice.
    void stopFromInsideASliceEndsWhenItReturns()
    {
        SliceDriver driver;
        QSignalSpy ended(&driver, &SliceDriver::ended);
        int slices = 0;
        qsizetype endedInside = -1;
        driver.start([&](const QDeadlineTimer &) {
            ++slices;
            driver.stop();
            endedInside = ended.count();
            return SliceDriver::Step::More;
        });
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(endedInside, 0);
        QCOMPARE(ended.first().first().value<SliceDriver::End>(), SliceDriver::End::Stopped);
        QTest::qWait(20);
        QCOMPARE(slices, 1);
    }

    // A stop pressed while the window shows a slice's progress ends the run
    // once, as stopped, even when that slice was the last.
    void stopFromAProgressHandlerEndsTheRunOnce()
    {
        SliceDriver driver;
        QSignalSpy ended(&driver, &SliceDriver::ended);
        // The slice never calls setProgress, yet the run must end once and as Stopped rather than
        // Finished, although its only slice returns Done.
        connect(&driver, &SliceDriver::progress, &driver, [&] { driver.stop(); });
        int slices = 0;
        driver.start([&](const QDeadlineTimer &) {
            ++slices;
            return SliceDriver::Step::Done;
        });
        QTRY_COMPARE(ended.count(), 1);
        QTest::qWait(20);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.first().first().value<SliceDriver::End>(), SliceDriver::End::Stopped);
        QCOMPARE(slices, 1);
        QVERIFY(!driver.isRunning());
    }

    // A driver that follows a state held elsewhere starts once when it says
    // the work runs, goes on through the same word again, and ends when it
    // says the work does not.
    void followStartsOnceAndStopsWithTheState()
    {
        SliceDriver driver;
        QSignalSpy ended(&driver, &SliceDriver::ended);
        int first = 0;
        int second = 0;
        // follow(false) on an idle driver starts nothing and emits nothing.
        driver.follow(false, [&](const QDeadlineTimer &) { return SliceDriver::Step::More; });
        QVERIFY(!driver.isRunning());
        driver.follow(true, [&](const QDeadlineTimer &) {
            ++first;
            return SliceDriver::Step::More;
        });
        // A second follow(true) while running keeps the first callback: first keeps counting and
        // second stays 0.
        driver.follow(true, [&](const QDeadlineTimer &) {
            ++second;
            return SliceDriver::Step::More;
        });
        QTRY_VERIFY(first > 1);
        QCOMPARE(second, 0);
        QCOMPARE(ended.count(), 0);
        // follow(false) stops at once, even with an empty callback, and emits ended before it
        // returns.
        driver.follow(false, {});
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.first().first().value<SliceDriver::End>(), SliceDriver::End::Stopped);
        QVERIFY(!driver.isRunning());
    }

    void aFailedSliceEndsTheRun()
    {
        SliceDriver driver;
        QSignalSpy ended(&driver, &SliceDriver::ended);
        // A Failed step ends the run with End::Failed.
        driver.start([](const QDeadlineTimer &) { return SliceDriver::Step::Failed; });
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(ended.first().first().value<SliceDriver::End>(), SliceDriver::End::Failed);
    }

    // A slice that waits for the user (a message box runs its own event
    // loop) never lets another slice start under it.
    void aQuestionInsideASliceHoldsTheNextSlice()
    {
        SliceDriver driver;
        QSignalSpy ended(&driver, &SliceDriver::ended);
        int inside = 0;
        int most = 0;
        int slices = 0;
        driver.start([&](const QDeadlineTimer &) {
            ++inside;
            most = std::max(most, inside);
            // The local loop runs for 15 ms and handles events, as a message box would; most
            // staying 1 shows that no slice began while another was waiting.
            QEventLoop question;
            QTimer::singleShot(15, &question, &QEventLoop::quit);
            question.exec();
            --inside;
            return ++slices < 3 ? SliceDriver::Step::More : SliceDriver::Step::Done;
        });
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(most, 1);
        QCOMPARE(slices, 3);
    }

    void theWindowStaysWhileTheWorkRuns()
    {
        SliceDriver driver;
        QWidget window;
        window.show();
        // While running, close() returns false and the window stays visible; after stop() the same
        // close is accepted.
        driver.refuseCloseWhileRunning(&window);
        driver.start([](const QDeadlineTimer &) { return SliceDriver::Step::More; });
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        driver.stop();
        QVERIFY(window.close());
    }

    void aRefusalWithAMessageSaysWhy()
    {
        // Test mode makes Prompts record its messages rather than show them, and the list is
        // cleared so that earlier messages do not count.
        Prompts::setTestMode(true);
        Prompts::clearShown();
        SliceDriver driver;
        QWidget window;
        window.show();
        driver.refuseCloseWhileRunning(&window, QStringLiteral("Please wait for scan to complete"));
        // With nothing running the close is accepted and no message is recorded.
        QVERIFY(window.close());
        QVERIFY2(Prompts::shown().isEmpty(), "nothing runs: no refusal, no message");
        window.show();
        driver.start([](const QDeadlineTimer &) { return SliceDriver::Step::More; });
        QVERIFY(!window.close());
        // While running, the refusal records exactly one message, the text given to
        // refuseCloseWhileRunning.
        QCOMPARE(Prompts::shown().size(), 1);
        QCOMPARE(Prompts::lastShown().text, QStringLiteral("Please wait for scan to complete"));
        driver.stop();
        Prompts::setTestMode(false);
    }
};

QTEST_MAIN(SliceDriverTest)
#include "SliceDriverTest.moc"
