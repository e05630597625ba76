#include "support/UiFixture.h"

#include "DrawFileBuilder.h"
#include "drawdb/DrawModel.h"
#include "platform/Printer.h"
#include "shell/ProgramFolder.h"
#include "shell/SettingsKeys.h"
#include "ui/reporting/DirectorySort.h"
#include "ui/reporting/PrintWindow.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Prompts.h"
#include "ui/shell/frmMain.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

using namespace nm;

class PrintWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsWithTheInstructions()
    {
        test::UiFixture fx;
        frmMain frame;
        PrintWindow *w = frame.childWindow<PrintWindow>();
        QCOMPARE(w->windowTitle(), QStringLiteral("DERe3 Reports Window"));
        QCOMPARE(w->reportText(),
                 QStringLiteral("Click generate report to produce a detailed list of draw information. You can also "
                                "choose the year for the report and even the day.\r\nBy choosing a day or year "
                                "Numerast will filter out all but the selected and then run the calculations based "
                                "upon the filtered selections.\r\n"));
        QVERIFY(test::findNamed<QPlainTextEdit>(w, QStringLiteral("Text1(1)")));
        QVERIFY(!w->Command14->isEnabled());
    }

    void firstAndLastDrawDates()
    {
        test::UiFixture fx;
        const QString path = ProgramFolder::databasePath(QStringLiteral("UK-National-Lottery.dat"));
        QVERIFY(test::writeDrawFile(path, {test::makeDraw({1, 2, 3, 4, 5, 6}, 7, QStringLiteral("Sat"), QStringLiteral("19/11/94")),
                                           test::makeDraw({8, 9, 10, 11, 12, 13}, 14, QStringLiteral("Wed"), QStringLiteral("05/02/97")),
                                           test::makeDraw({15, 16, 17, 18, 19, 20}, 21, QStringLiteral("Sat"), QStringLiteral("08/02/97"))}));
        QCOMPARE(drawModel().open(path), QString());
        frmMain frame;
        PrintWindow *w = frame.childWindow<PrintWindow>();
        QCOMPARE(w->Label21->text(), QStringLiteral("19/11/94"));
        QCOMPARE(w->Label22->text(), QStringLiteral("08/02/97"));
        QCOMPARE(w->txtRecNum->text(), QStringLiteral("1"));
    }

    void emptyDatabaseLoadsWithoutDates()
    {
        test::UiFixture fx;
        frmMain frame;
        PrintWindow *w = frame.childWindow<PrintWindow>();
        QCOMPARE(w->Label21->text(), QString());
        QCOMPARE(w->txtRecNum->text(), QStringLiteral("0"));
    }

    void activationFollowsTheDateOrderSetting_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("database");
        QTest::addColumn<bool>("us");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("after");
        QTest::newRow("never saved") << "" << "US-Powerball.dat" << false << "DERe3 Reports Window" << "";
        QTest::newRow("UK database") << "True" << "UK-National-Lottery.dat" << false
                                     << "Reports UK-National-Lottery.dat" << "True";
        QTest::newRow("other database") << "False" << "US-Powerball.dat" << true << "Reports US-Powerball.dat" << "True";
    }
    void activationFollowsTheDateOrderSetting()
    {
        QFETCH(QString, stored);
        QFETCH(QString, database);
        QFETCH(bool, us);
        QFETCH(QString, caption);
        QFETCH(QString, after);
        test::UiFixture fx;
        if (!stored.isEmpty())
            writeSetting(keys::UsOrUKdateChec, stored);
        writeSetting(keys::DataBaseName, database);
        frmMain frame;
        frame.show();
        PrintWindow *w = frame.childWindow<PrintWindow>();
        frame.showChild(w);
        QTRY_COMPARE(frame.Label3->backColour(), colourFromBgr(0xE0E0E0));
        QCOMPARE(w->Option3->isChecked(), us);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(readSetting(keys::UsOrUKdateChec), after);
    }

    void optionClicksStoreTheSetting()
    {
        test::UiFixture fx;
        frmMain frame;
        PrintWindow *w = frame.childWindow<PrintWindow>();
        w->Option3->click();
        QCOMPARE(readSetting(keys::UsOrUKdateChec), QStringLiteral("True"));
        w->Option5->click();
        QCOMPARE(readSetting(keys::UsOrUKdateChec), QStringLiteral("False"));
    }

    void printRefusesTenCharactersOrFewer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("prompted");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("ten") << "0123456789" << false;
        QTest::newRow("eleven") << "0123456789A" << true;
        QTest::newRow("two lines of ten") << "0123\r\n4567" << false;
    }
    void printRefusesTenCharactersOrFewer()
    {
        QFETCH(QString, text);
        QFETCH(bool, prompted);
        test::UiFixture fx;
        frmMain frame;
        PrintWindow *w = frame.childWindow<PrintWindow>();
        w->setReportText(text);
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        const auto shown = Prompts::shown();
        if (!prompted) {
            QCOMPARE(shown.size(), 1);
            QCOMPARE(shown[0].text, QStringLiteral("Nothing to print, please press generate report button first"));
            QCOMPARE(shown[0].title, QStringLiteral("!Note"));
            QCOMPARE(w->reportText(), text);
            return;
        }
        QCOMPARE(shown.size(), 2); // the printer prompt answered Cancel
        QCOMPARE(shown[0].text,
                 QStringLiteral("Please ensure your printer is turned on, click Ok to continue or Cancel to quit "));
        QCOMPARE(shown[0].title, QStringLiteral("RUVe3.9"));
        QCOMPARE(shown[1].text, QStringLiteral("Print cancelled"));
    }

    void printOkWritesThePages()
    {
        test::UiFixture fx;
        const QString pdf = fx.folder().path(QStringLiteral("report.pdf"));
        setPrintToFile(pdf);
        frmMain frame;
        PrintWindow *w = frame.childWindow<PrintWindow>();
        QString longReport;
        for (int i = 1; i <= 150; ++i)
            longReport += QStringLiteral("Line %1\tof the report\r\n").arg(i);
        w->setReportText(longReport);
        Prompts::setNextAnswer(Prompts::Answer::Ok);
        w->MnuPrint->trigger();
        setPrintToFile({});
        QCOMPARE(Prompts::shown().size(), 1);
        QVERIFY(!w->Picture2->isVisible());
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        const auto pages = QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")));
        QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    }

    void printFailureIsReported()
    {
        test::UiFixture fx;
        setPrintToFile(fx.folder().path(QStringLiteral("no/such/folder/report.pdf")));
        frmMain frame;
        PrintWindow *w = frame.childWindow<PrintWindow>();
        Prompts::setNextAnswer(Prompts::Answer::Ok);
        w->Command2_Click();
        setPrintToFile({});
        QCOMPARE(Prompts::shown().size(), 2);
        QCOMPARE(Prompts::lastShown().text,
                 QStringLiteral("The printer could not be started, so the report was not printed."));
    }

    void showReportCreatesTheWindowAndSuggestsAName()
    {
        test::UiFixture fx;
        frmMain frame;
        frame.show();
        QVERIFY(!frame.childWindow<PrintWindow>(false));
        PrintWindow *w = PrintWindow::showReport(QStringLiteral("Most common\r\n01 02"), QStringLiteral("UK-FreqReport-1122024"));
        QCOMPARE(frame.childWindow<PrintWindow>(false), w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->reportText(), QStringLiteral("Most common\r\n01 02"));
        QCOMPARE(DirectorySort::suggestedName(), QStringLiteral("UK-FreqReport-1122024"));
        QVERIFY(!DirectorySort::instance()->isVisible());
        delete DirectorySort::instance(false);
    }
};

QTEST_MAIN(PrintWindowTest)
#include "PrintWindowTest.moc"
