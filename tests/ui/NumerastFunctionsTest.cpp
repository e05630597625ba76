/*
 * Tests of the entry-box key filters, the box and list helpers, and the error and tip prompts of
 * NumerastFunctions. Beeps are counted through a handler set in init and removed in cleanup, so
 * each test starts at zero. Boxes builds a shown window of line edits, each with its own
 * EntryFieldFilter keys, and focusFirst must succeed before keys are sent. The shell-open handler
 * is replaced so the error tests get the link ReportError hands on and choose what that call
 * returns.
 */
#include "support/UiFixture.h"

#include "platform/ShellOpen.h"
#include "shell/SettingsKeys.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/EntryBoxes.h"
#include "ui/widgets/EntryFieldFilter.h"
#include "ui/widgets/ErrorMail.h"
#include "ui/widgets/ListBoxes.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/UsageTips.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QtTest>

using namespace nm;

namespace {

// A window of entry boxes, each with its own key rules.
struct Boxes {
    // Owns the boxes: each is made as this window's child, so they go when the window does.
    QWidget window;
    QList<QLineEdit *> box;
    // The boxes are named Box(0), Box(1) and so on, in the order the keys are given. The window is
    // shown and activated at once so key events can reach them.
    explicit Boxes(std::initializer_list<EntryFieldFilter::Keys> keys)
    {
        auto *layout = new QVBoxLayout(&window);
        int i = 0;
        for (EntryFieldFilter::Keys k : keys) {
            auto *b = new QLineEdit(&window);
            b->setObjectName(QStringLiteral("Box(%1)").arg(i++));
            layout->addWidget(b);
            EntryFieldFilter::install(b, k);
            box << b;
        }
        window.show();
        window.activateWindow();
    }
    // Waits for the window and puts the focus in the first box.
    bool focusFirst()
    {
        // Returns false if the window never becomes active or the first box never reports focus;
        // after setFocus it waits until the box has it.
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        box[0]->setFocus();
        return QTest::qWaitFor([this] { return box[0]->hasFocus(); });
    }
};

} // namespace

// m_beeps counts beeps since init, and each test compares it with the beeps its keys should cause.
class NumerastFunctionsTest : public QObject {
    Q_OBJECT
    int m_beeps = 0;

private Q_SLOTS:
    void init()
    {
        m_beeps = 0;
        // The handler only counts; it makes no sound.
        NumerastFunctions::setBeepHandler([this] { ++m_beeps; });
    }
    void cleanup() { NumerastFunctions::setBeepHandler({}); }

    void numberBoxesAdvanceAfterTheSecondDigit()
    {
        using K = EntryFieldFilter::Keys;
        Boxes w{K::BallField, K::BallField, K::BallField};
        QVERIFY(w.focusFirst());

        QTest::keyClick(w.box[0], Qt::Key_1);
        // Delivering the posted events lets any queued focus move happen, so the focus is proved
        // to stay after one digit.
        QCoreApplication::sendPostedEvents();
        QVERIFY(w.box[0]->hasFocus());
        QTest::keyClick(w.box[0], Qt::Key_7);
        QCOMPARE(w.box[0]->text(), QStringLiteral("17"));
        // The move after the second digit may come later, so it is waited for, and two valid
        // digits cause no beep.
        QTRY_VERIFY(w.box[1]->hasFocus());
        QCOMPARE(m_beeps, 0);

        // A letter in an empty box: refused with a beep, the focus stays.
        QTest::keyClick(w.box[1], Qt::Key_A);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(w.box[1]->text(), QString());
        QVERIFY(w.box[1]->hasFocus());
        QVERIFY(m_beeps > 0);

        // A letter in a box holding a digit: refused, and the focus moves on.
        QTest::keyClick(w.box[1], Qt::Key_4);
        // Reset so that only the beep from the letter is counted.
        m_beeps = 0;
        QTest::keyClick(w.box[1], Qt::Key_A);
        QCOMPARE(w.box[1]->text(), QStringLiteral("4"));
        QVERIFY(m_beeps > 0);
        QTRY_VERIFY(w.box[2]->hasFocus());

        // Backspace never moves on.
        QTest::keyClicks(w.box[2], QStringLiteral("5"));
        QTest::keyClick(w.box[2], Qt::Key_Backspace);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(w.box[2]->text(), QString());
        QVERIFY(w.box[2]->hasFocus());
    }

    void dateBoxEnterMovesOnWithABeep()
    {
        using K = EntryFieldFilter::Keys;
        Boxes w{K::Date, K::Any};
        QVERIFY(w.focusFirst());
        // The x is refused with one beep, while the digits and the slash pass.
        QTest::keyClicks(w.box[0], QStringLiteral("1/2x"));
        QCOMPARE(w.box[0]->text(), QStringLiteral("1/2"));
        QCOMPARE(m_beeps, 1);
        // Return beeps too, moves to the next box and leaves the text as typed.
        QTest::keyClick(w.box[0], Qt::Key_Return);
        QCOMPARE(m_beeps, 2);
        QTRY_VERIFY(w.box[1]->hasFocus());
        QCOMPARE(w.box[0]->text(), QStringLiteral("1/2"));
    }

    void dayBoxMovesOnAfterTheSecondCharacter()
    {
        using K = EntryFieldFilter::Keys;
        // AutoTab takes letters and moves on after the second one, without a beep.
        Boxes w{K::AutoTab, K::Any};
        QVERIFY(w.focusFirst());
        QTest::keyClick(w.box[0], Qt::Key_T);
        QCoreApplication::sendPostedEvents();
        QVERIFY(w.box[0]->hasFocus());
        QTest::keyClick(w.box[0], Qt::Key_H);
        QTRY_VERIFY(w.box[1]->hasFocus());
        QCOMPARE(w.box[0]->text(), QStringLiteral("th"));
        QCOMPARE(m_beeps, 0);
    }

    void focusLookColoursTheBox()
    {
        using K = EntryFieldFilter::Keys;
        Boxes w{K::Any, K::Any};
        QVERIFY(w.focusFirst());
        // The focused box gets the 0xFFFFC0 background and Appearance 0; the box that loses focus
        // goes back to white and Appearance 1.
        QCOMPARE(w.box[0]->palette().color(QPalette::Base), colourFromBgr(0xFFFFC0));
        QCOMPARE(w.box[0]->property("Appearance").toInt(), 0);
        w.box[1]->setFocus();
        QTRY_VERIFY(w.box[1]->hasFocus());
        QCOMPARE(w.box[0]->palette().color(QPalette::Base), colourFromBgr(0xFFFFFF));
        QCOMPARE(w.box[0]->property("Appearance").toInt(), 1);
        QCOMPARE(w.box[1]->palette().color(QPalette::Base), colourFromBgr(0xFFFFC0));
    }

    void allowedCharactersInEitherCase()
    {
        QWidget window;
        auto *box = new QLineEdit(&window);
        // The list is lower case, and true lets upper case through too. Typing "Uk-L_tto 6"
        // refuses the underscore and the space with two beeps, leaving "Uk-Ltto6".
        EntryFieldFilter::installAllowed(box, QStringLiteral("qwertyuiopasdfghjklzxcvbnm1234567890-"), true);
        window.show();
        QTest::keyClicks(box, QStringLiteral("Uk-L_tto 6"));
        QCOMPARE(box->text(), QStringLiteral("Uk-Ltto6"));
        QCOMPARE(m_beeps, 2);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier); // shortcuts pass
        QCOMPARE(m_beeps, 2);
        // Ctrl+A selects all the text instead of being typed or beeped.
        QCOMPARE(box->selectedText(), QStringLiteral("Uk-Ltto6"));
    }

    void boxAndListProcedures()
    {
        test::UiFixture fx;
        QLineEdit a, b;
        a.setText(QStringLiteral("12"));
        b.setText(QStringLiteral("07"));
        // 12 and 07 compare as numbers, 12 > 7, so they are swapped and written back without the
        // leading zero.
        NumerastFunctions::SwapIfDescending(&a, &b);
        QCOMPARE(a.text(), QStringLiteral("7"));
        QCOMPARE(b.text(), QStringLiteral("12"));

        a.setText(QStringLiteral("07"));
        b.setText(QStringLiteral("07"));
        // Equal texts are a duplicate: the call returns true and shows one warning. "07" against
        // "7" is not counted as one, and adds no prompt.
        QVERIFY(NumerastFunctions::CheckDuplicateBalls(nullptr, &a, &b));
        QCOMPARE(Prompts::lastShown().text, QStringLiteral("No duplicates please, the results will be inaccurate"));
        QCOMPARE(Prompts::lastShown().title, QStringLiteral("RUVe3.9"));
        b.setText(QStringLiteral("7"));
        QVERIFY(!NumerastFunctions::CheckDuplicateBalls(nullptr, &a, &b));
        QCOMPARE(Prompts::shown().size(), 1);

        QListWidget list;
        list.addItems({QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("B"),
                       QStringLiteral("C"), QStringLiteral("D")});
        // Repeats are removed and the first of each is kept, so A, A, A, B, C, D becomes A, B, C,
        // D with B at row 1.
        NumerastFunctions::RemoveDuplicateItems(&list);
        QCOMPARE(list.count(), 4);
        QCOMPARE(list.item(1)->text(), QStringLiteral("B"));

        QListWidget empty;
        const QFontMetrics metrics(empty.window()->font());
        // An empty list gives the width of eight spaces; a list with items gives its widest text
        // plus eight spaces.
        QCOMPARE(NumerastFunctions::SetListHorizontalExtent(&empty), metrics.horizontalAdvance(QString(8, u' ')));
        QCOMPARE(NumerastFunctions::SetListHorizontalExtent(&list),
                 QFontMetrics(list.window()->font()).horizontalAdvance(QStringLiteral("A        ")));
    }

    void reportErrorNoComposesNothing()
    {
        test::UiFixture fx;
        QStringList opened;
        setShellOpenHandler([&opened](const QString &t) { opened << t; return QString(); });
        ErrorReport r{QStringLiteral("MainWindow"), QStringLiteral("SaveNewRecord"), QStringLiteral("Disk full"),
                      QStringLiteral("DrawModel"), QStringLiteral("61"), 28};
        Prompts::setNextAnswer(Prompts::Answer::No);
        // Answering No opens nothing and leaves the question as the only prompt. Its text starts
        // with the form and procedure from the report.
        NumerastFunctions::ReportError(nullptr, r);
        QVERIFY(opened.isEmpty());
        QCOMPARE(Prompts::shown().size(), 1);
        QVERIFY(Prompts::lastShown().text.startsWith(
            QStringLiteral("MainWindow has preformed an illigal operation at SaveNewRecord\r\n")));
        QCOMPARE(Prompts::lastShown().title, QStringLiteral("RUVe3.9"));
    }

    void reportErrorWithoutSupportAddressOpensNoMail()
    {
        test::UiFixture fx;
        QStringList opened;
        setShellOpenHandler([&opened](const QString &t) { opened << t; return QString(); });
        ErrorReport r{QStringLiteral("MainWindow"), QStringLiteral("SaveNewRecord"), QStringLiteral("Disk full"),
                      QStringLiteral("DrawModel"), QStringLiteral("61"), 28};
        Prompts::setNextAnswer(Prompts::Answer::Yes);
        // Yes with no support address set opens nothing and shows a second prompt saying so.
        NumerastFunctions::ReportError(nullptr, r);
        QVERIFY(opened.isEmpty());
        QCOMPARE(Prompts::shown().size(), 2);
        QCOMPARE(Prompts::lastShown().text, QStringLiteral("No support address has been set up."));
    }

    void reportErrorYesHandsTheMailToTheMailProgram()
    {
        test::UiFixture fx;
        writeSetting(keys::SupportAddress, QStringLiteral("support@example.org"));
        QStringList opened;
        setShellOpenHandler([&opened](const QString &t) { opened << t; return QString(); });
        ErrorReport r{QStringLiteral("MainWindow"), QStringLiteral("Label18_Click"), QStringLiteral("Disk full"),
                      QStringLiteral("DrawModel"), QStringLiteral("61"), 28};
        Prompts::setNextAnswer(Prompts::Answer::Yes);
        // With an address set, Yes passes one mailto link to the handler, with the address as its
        // path and the subject and body as query items.
        NumerastFunctions::ReportError(nullptr, r);
        QCOMPARE(opened.size(), 1);
        const QUrl url(opened.first());
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.path(), QStringLiteral("support@example.org"));
        const QUrlQuery query(url);
        QVERIFY(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded)
                    .startsWith(QStringLiteral("Numerast ERROR - Disk full - Date ")));
        const QStringList body =
            query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded).split(QStringLiteral("\r\n"));
        QCOMPARE(body.first(), QStringLiteral("Numerast Error report "));
        QCOMPARE(body.at(1), QStringLiteral("MainWindow has preformed an illigal operation at Label18_Click"));
        // The body ends with the version line and the database line; no database name has been set
        // yet, so it reads Not Found.
        QCOMPARE(body.at(body.size() - 2), QStringLiteral("Version [390] "));
        QCOMPARE(body.last(), QStringLiteral("Current Database [Not Found!] "));
        QCOMPARE(Prompts::shown().size(), 1);

        writeSetting(keys::DataBaseName, QStringLiteral("UK-National-Lottery.dat"));
        // A handler that returns text means the open failed, and that text is shown as a third
        // prompt after the earlier two.
        setShellOpenHandler([](const QString &) { return QStringLiteral("No mail program is set up."); });
        Prompts::setNextAnswer(Prompts::Answer::Yes);
        NumerastFunctions::ReportError(nullptr, r);
        QCOMPARE(Prompts::shown().size(), 3);
        QCOMPARE(Prompts::lastShown().text, QStringLiteral("No mail program is set up."));
    }

    void tips()
    {
        test::UiFixture fx;
        // Tip 6 is shown under a title that reminds the user how to turn tips off. Tips 3 and 8
        // add no prompt after it.
        NumerastFunctions::ShowTip(nullptr, 6);
        QCOMPARE(Prompts::lastShown().title,
                 QStringLiteral("Numerast Tips are on, use the menu Settings/options to turn these Tips off"));
        QCOMPARE(Prompts::lastShown().text, QStringLiteral("Tip: You can right click the graph for additional options\r\n"));
        NumerastFunctions::ShowTip(nullptr, 3);
        NumerastFunctions::ShowTip(nullptr, 8);
        QCOMPARE(Prompts::shown().size(), 1);
    }
};

QTEST_MAIN(NumerastFunctionsTest)
#include "NumerastFunctionsTest.moc"
