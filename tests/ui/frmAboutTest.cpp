/*
 * Checks the about box's fixed texts, and that System Information shows exactly one prompt, read
 * from the Prompts record rather than from a dialog on screen.
 */
#include "support/UiFixture.h"

#include "ui/shell/frmAbout.h"
#include "ui/widgets/Prompts.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace nm;

class frmAboutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsTitleVersionAndDescription()
    {
        test::UiFixture fx;
        frmAbout d;
        QCOMPARE(d.windowTitle(), QStringLiteral("About RUVe3.9"));
        QCOMPARE(d.lblVersion->text(), QStringLiteral("Version 3.9.0"));
        QCOMPARE(test::findNamed<QLabel>(&d, QStringLiteral("lblTitle(0)"))->text(), QStringLiteral("Quorvale"));
        QCOMPARE(test::findNamed<QLabel>(&d, QStringLiteral("lblTitle(1)"))->text(), QStringLiteral("Numerast"));
        QVERIFY(d.lblDescription->text().startsWith(QStringLiteral("The Numerast was written based on maths and facts, alot")));
        QVERIFY(d.lblDescription->text().endsWith(QStringLiteral("weeks on end writing this app.")));
    }

    void systemInfoShowsWhatIsKnown()
    {
        test::UiFixture fx;
        frmAbout d;
        // The click yields one recorded prompt titled System Information whose text holds a Qt
        // version line; the rest of that text is not checked.
        QTest::mouseClick(d.cmdSysInfo, Qt::LeftButton);
        QCOMPARE(Prompts::shown().size(), 1);
        QCOMPARE(Prompts::lastShown().title, QStringLiteral("System Information"));
        QVERIFY(Prompts::lastShown().text.contains(QStringLiteral("Qt version: ")));
    }
};

QTEST_MAIN(frmAboutTest)
#include "frmAboutTest.moc"
