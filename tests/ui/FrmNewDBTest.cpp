/*
 * Qt Test cases that drive the new-database dialog FrmNewDB. Each case fills in its name, region
 * and caption boxes, either by typed keys or by setText, and then presses Create. It then checks
 * the file made under DataBases, the prompt shown, and the settings written in that database's
 * section and as DataBaseName. Every case builds its own test::UiFixture before any window, and
 * the checks read the folder, settings and prompt record through that fixture.
 */
#include "support/UiFixture.h"

#include "DrawFileBuilder.h"
#include "FileBytes.h"

#include "shell/SettingsKeys.h"
#include "ui/drawdb/DataBaseWindow.h"
#include "ui/drawdb/FrmNewDB.h"
#include "ui/shell/frmMain.h"
#include "ui/widgets/EntryBoxes.h"
#include "ui/widgets/Prompts.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace nm;

namespace {

// Collects the caption label texts in the order captionLabels() returns them; the tests expect
// seven, by default B1 to B6 and then BB.
QStringList captionTexts(FrmNewDB &d)
{
    QStringList out;
    for (QLabel *l : d.captionLabels())
        out << l->text();
    return out;
}

// Reads one key from the settings section named after a database file, e.g.
// section("UK-Lotto.dat", "Hd1") gives the first column caption stored for that database.
QString section(const QString &name, const QString &key)
{
    return readSetting(SettingKey{kAppQuorvale, name, key, {}});
}

// "Create" for the database "UK-Lotto.dat", its first caption "Nw".
void createUkLotto()
{
    FrmNewDB d;
    d.Text1->setText(QStringLiteral("Lotto"));
    d.Text2->setText(QStringLiteral("UK"));
    d.TxtBall01->setText(QStringLiteral("Nw"));
    // Called directly rather than by a click, with region "UK" and name "Lotto", so the target
    // file is UK-Lotto.dat, as the other cases show.
    d.Command1_Click();
}

} // namespace

class FrmNewDBTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each caption stands just over its box, whatever the window's height.
    void captionsSitOnTheirBoxes()
    {
        test::UiFixture fx;
        FrmNewDB w;
        w.resize(700, 480);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Label and box names alternate in one flat list, so the loop steps by two and takes each
        // label with the box after it.
        const QStringList pairs{QStringLiteral("Label7(12)"), QStringLiteral("TxtBall01"), QStringLiteral("Label7(5)"),
                                QStringLiteral("TxtBallBB"), QStringLiteral("Label7(14)"), QStringLiteral("txtDate")};
        for (int i = 0; i < pairs.size(); i += 2) {
            QWidget *label = test::findNamed(&w, pairs[i]);
            QWidget *box = test::findNamed(&w, pairs[i + 1]);
            QVERIFY(label && box);
            // QRect::bottom() is the last pixel row inside the label, so a box starting on the
            // very next row gives a gap of 1; the check accepts 0 to 12.
            const int gap = box->geometry().top() - label->geometry().bottom();
            QVERIFY2(gap >= 0 && gap <= 12, qPrintable(QStringLiteral("%1: %2 px").arg(pairs[i]).arg(gap)));
        }
    }

    void createsTheEmptyFileWithItsCaptions()
    {
        test::UiFixture fx;
        FrmNewDB d;
        QCOMPARE(d.windowTitle(), QStringLiteral("DERe3 New DataBase"));
        QCOMPARE(captionTexts(d), (QStringList{"B1", "B2", "B3", "B4", "B5", "B6", "BB"}));
        // The first date option is checked on opening, and it leads to UsOrUKdate "False" once
        // created.
        QVERIFY(d.Option1->isChecked());
        QTest::keyClicks(d.Text1, QStringLiteral("Lotto"));
        QTest::keyClicks(d.Text2, QStringLiteral("uk"));
        QTest::keyClicks(d.TxtBall01, QStringLiteral("N1"));
        QTest::keyClicks(d.TxtBallBB, QStringLiteral("+"));
        // Typing X and then erasing it leaves the sixth box empty, and its caption follows as an
        // empty string rather than going back to B6.
        QTest::keyClicks(d.TxtBall06, QStringLiteral("X"));
        QTest::keyClick(d.TxtBall06, Qt::Key_Backspace);
        // Captions track their boxes as keys are typed, before anything is created.
        QCOMPARE(captionTexts(d), (QStringList{"N1", "B2", "B3", "B4", "B5", "", "+"}));
        QTest::mouseClick(d.Command1, Qt::LeftButton);

        // The region was typed as "uk" but the file name shows "UK", with the region before the
        // name.
        const QString path = fx.folder().path(QStringLiteral("DataBases/UK-Lotto.dat"));
        QVERIFY(QFile::exists(path));
        // Create makes an empty file; draws are added elsewhere.
        QCOMPARE(QFile(path).size(), 0);
        QCOMPARE(Prompts::lastShown().text, QStringLiteral("New database created"));
        QCOMPARE(Prompts::lastShown().title, QStringLiteral("New Database"));
        const QStringList expected = {"N1", "B2", "B3", "B4", "B5", "", "+"};
        // Hd1 to Hd7 hold the captions in box order, the empty sixth one included.
        for (int i = 1; i <= 7; ++i)
            QCOMPARE(section(QStringLiteral("UK-Lotto.dat"), QStringLiteral("Hd%1").arg(i)), expected[i - 1]);
        QCOMPARE(section(QStringLiteral("UK-Lotto.dat"), QStringLiteral("UsOrUKdate")), QStringLiteral("False"));
        // Creating also makes the new file the database in use.
        QCOMPARE(readSetting(keys::DataBaseName), QStringLiteral("UK-Lotto.dat"));
    }

    void badNamesCreateNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("message");
        // One-character name or region is too short; "../x" and "Lot to" fail the
        // letters-and-digits rule; "u/" has two characters but they are not both letters.
        QTest::newRow("short name") << "L" << "uk" << "The lottery name field is not long enough!";
        QTest::newRow("short region") << "Lotto" << "u" << "The regions field is not long enough!";
        QTest::newRow("pasted path") << "../x" << "uk"
                                     << "The lottery name may hold only the letters A to Z and the digits 0 to 9.";
        QTest::newRow("pasted blank") << "Lot to" << "uk"
                                      << "The lottery name may hold only the letters A to Z and the digits 0 to 9.";
        QTest::newRow("pasted region") << "Lotto" << "u/" << "The region must be two letters, for example UK, US or AU.";
    }
    void badNamesCreateNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, region);
        QFETCH(QString, message);
        test::UiFixture fx;
        FrmNewDB d;
        d.Text1->setText(name); // as pasted: no key filter
        d.Text2->setText(region);
        d.Command1_Click();
        // Exactly one prompt appears, no file is made in DataBases, and DataBaseName stays unset.
        QCOMPARE(Prompts::shown().size(), 1);
        QCOMPARE(Prompts::lastShown().text, message);
        QVERIFY(QDir(fx.folder().path(QStringLiteral("DataBases"))).isEmpty());
        QVERIFY(readSetting(keys::DataBaseName).isEmpty());
    }

    void keyFiltersDropRefusedCharacters()
    {
        test::UiFixture fx;
        int beeps = 0;
        // Counts each refused keystroke through the beep hook instead of sounding it.
        NumerastFunctions::setBeepHandler([&beeps] { ++beeps; });
        FrmNewDB d;
        QTest::keyClicks(d.Text1, QStringLiteral("Lo t!to9"));
        // In "Lo t!to9" the blank and '!' are refused, giving two beeps, while the digit 9 is
        // kept.
        QCOMPARE(beeps, 2);
        QCOMPARE(d.Text1->text(), QStringLiteral("Lotto9"));
        QTest::keyClick(d.Text1, Qt::Key_Backspace);
        QCOMPARE(d.Text1->text(), QStringLiteral("Lotto"));
        QTest::keyClicks(d.Text2, QStringLiteral("u1kx"));
        QCOMPARE(d.Text2->text(), QStringLiteral("uk"));
        QTest::keyClicks(d.TxtBall01, QStringLiteral("!a"));
        QCOMPARE(d.TxtBall01->text(), QStringLiteral("a"));
        QTest::keyClicks(d.TxtBall06, QStringLiteral("!?"));
        QCOMPARE(d.TxtBall06->text(), QStringLiteral("!?"));
        // The count goes from 2 to 4 over the region and caption typing: '1' and 'x' are both
        // dropped from "u1kx", '!' is dropped from the first caption box, and the sixth caption
        // box keeps "!?" as typed.
        QCOMPARE(beeps, 4);
        // Clears the hook so later keystrokes are not counted.
        NumerastFunctions::setBeepHandler({});
        // The seventh caption box cannot be edited, and the date column caption is the fixed text
        // "Draw Date".
        QVERIFY(!d.TxtBall07->isEnabled());
        QCOMPARE(d.txtDate->text(), QStringLiteral("Draw Date"));
    }

    void anExistingDatabaseIsKept()
    {
        test::UiFixture fx;
        const QString path = fx.folder().path(QStringLiteral("DataBases/UK-Lotto.dat"));
        // A real draw file of four draws stands at the target name; its bytes are kept to show
        // Create leaves it untouched.
        QVERIFY(test::writeDrawFile(path, test::syntheticDraws(4)));
        const QByteArray before = test::fileBytes(path);
        // A caption already stored for that database must not be overwritten with "Nw".
        writeSetting(keys::columnCaption(QStringLiteral("UK-Lotto.dat"), 1), QStringLiteral("Old"));
        createUkLotto();
        QCOMPARE(Prompts::lastShown().text,
                 QStringLiteral("The database UK-Lotto.dat already exists. Nothing was created; choose another name."));
        QCOMPARE(test::fileBytes(path), before);
        QCOMPARE(readSetting(keys::columnCaption(QStringLiteral("UK-Lotto.dat"), 1)), QStringLiteral("Old"));
    }

    // A link to a file that is gone, at the new database's place: named as
    // such, and left as it is.
    void aDanglingLinkAtTheNameIsNamedSo()
    {
        test::UiFixture fx;
        const QString path = fx.folder().path(QStringLiteral("DataBases/UK-Lotto.dat"));
        const QString target = fx.folder().path(QStringLiteral("gone.dat"));
        // Makes path a symbolic link to gone.dat, which does not exist, so the name is taken
        // although no file is behind it.
        QVERIFY(QFile::link(target, path));
        createUkLotto();
        QCOMPARE(Prompts::lastShown().text,
                 QStringLiteral("The database UK-Lotto.dat could not be created: it is a link to %1, a file that does "
                                "not exist. Nothing was created; choose another name.")
                     .arg(QDir::toNativeSeparators(target)));
        // The link and its missing target are both left as they were.
        QCOMPARE(QFileInfo(path).symLinkTarget(), target);
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(readSetting(keys::columnCaption(QStringLiteral("UK-Lotto.dat"), 1)) != QStringLiteral("Nw"));
    }

    void startsFromTheCaptionsOfTheDatabaseInUse()
    {
        test::UiFixture fx;
        // With US-Power.dat in use and captions P1 to P7, a new dialog starts from those captions
        // instead of B1 to BB.
        writeSetting(keys::DataBaseName, QStringLiteral("US-Power.dat"));
        for (int i = 1; i <= 7; ++i)
            writeSetting(keys::columnCaption(QStringLiteral("US-Power.dat"), i), QStringLiteral("P%1").arg(i));
        FrmNewDB d;
        QCOMPARE(captionTexts(d), (QStringList{"P1", "P2", "P3", "P4", "P5", "P6", "P7"}));
        d.Option2->setChecked(true);
        d.Text1->setText(QStringLiteral("Mega"));
        d.Text2->setText(QStringLiteral("us"));
        d.Command1_Click();
        // P7 is stored as Hd7 even though the seventh box cannot be edited.
        QCOMPARE(section(QStringLiteral("US-Mega.dat"), QStringLiteral("Hd7")), QStringLiteral("P7"));
        // The second date option gives UsOrUKdate "True".
        QCOMPARE(section(QStringLiteral("US-Mega.dat"), QStringLiteral("UsOrUKdate")), QStringLiteral("True"));
    }

    void creatingInTheFrameRefreshesTheDatabaseList()
    {
        test::UiFixture fx;
        auto *frame = new frmMain;
        frame->show();
        DataBaseWindow *databases = frame->registry().show<DataBaseWindow>();
        // Opens the new-database dialog from the database list window, inside the main frame.
        databases->Command11_Click();
        QPointer<FrmNewDB> d = frame->childWindow<FrmNewDB>(false);
        QVERIFY(d);
        d->Text1->setText(QStringLiteral("Lotto"));
        d->Text2->setText(QStringLiteral("uk"));
        d->Command1_Click();
        // After creating, the list in File1 already shows the new file, with no separate refresh.
        QVERIFY(!databases->File1->findItems(QStringLiteral("UK-Lotto.dat"), Qt::MatchExactly).isEmpty());
        // The dialog removes itself after a successful create; QTRY_VERIFY keeps the event loop
        // running until the QPointer turns null.
        QTRY_VERIFY(d.isNull());
        frame->close();
        delete frame;
    }
};

QTEST_MAIN(FrmNewDBTest)
#include "FrmNewDBTest.moc"
