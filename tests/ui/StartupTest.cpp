#include "support/UiFixture.h"

#include "shell/SettingsKeys.h"
#include "ui/drawdb/DataBaseWindow.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/frmSplash.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QtTest>

using namespace nm;

class StartupTest : public QObject {
    Q_OBJECT
private:
    // The frame the splash made, found among the top-level windows.
    static frmMain *theFrame()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<frmMain *>(w))
                return f;
        return nullptr;
    }

    static void closeFrame()
    {
        if (frmMain *f = theFrame()) {
            f->close();
            delete f;
        }
    }

private Q_SLOTS:
    void freshFolderOpensTheDefaultDatabase()
    {
        test::UiFixture fx;
        auto *splash = new frmSplash;
        splash->Form_Load();
        QCOMPARE(splash->lblVersion->text(), QStringLiteral("Version 3.9.0"));
        QVERIFY(splash->isVisible());
        QVERIFY(!theFrame());

        QPointer<frmSplash> guard(splash);
        QTest::mouseClick(splash->Command2, Qt::LeftButton);
        QTRY_VERIFY(guard.isNull());
        QVERIFY(theFrame());
        QCOMPARE(theFrame()->windowTitle(), QStringLiteral("Numerast UK-National-Lottery.dat"));
        const auto shown = Prompts::shown();
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.first().text,
                 QStringLiteral("Database could not be found\nPlease load a database from the database window"));
        QVERIFY(theFrame()->childWindow<DataBaseWindow>(false));
        const QString db = fx.folder().path(QStringLiteral("DataBases/UK-National-Lottery.dat"));
        QVERIFY(QFile::exists(db));
        QCOMPARE(QFile(db).size(), 0);
        QCOMPARE(readSetting(keys::DataBaseName), QStringLiteral("UK-National-Lottery.dat"));
        QCOMPARE(readSetting(keys::AppPath), fx.folder().root());
        closeFrame();
        QVERIFY(!QFile::exists(db + QStringLiteral(".bak")));
    }

    void splashSwitchedOffGoesStraightToTheFrame()
    {
        test::UiFixture fx;
        auto *splash = new frmSplash;
        splash->Form_Load();
        splash->Check2->setChecked(true);
        splash->Command2_Click();
        QCOMPARE(readSetting(keys::SplashScreen), QStringLiteral("1"));
        closeFrame();

        fx.folder().restartSettings();
        QPointer<frmSplash> next(new frmSplash);
        next->Form_Load();
        QVERIFY(theFrame());
        QTRY_VERIFY(next.isNull() || !next->isVisible());
        closeFrame();
    }

    void geometryIsStoredInTwipsUnlessMinimised()
    {
        test::UiFixture fx;
        auto *frame = new frmMain;
        frame->show();
        frame->MDIForm_Load();
        frame->resize(twipsToPixels(frame, 9000), twipsToPixels(frame, 6000));
        frame->close();
        QCOMPARE(readSetting(keys::MainWidth), QString::number(pixelsToTwips(frame, frame->width())));
        delete frame;

        writeSetting(keys::MainWidth, QStringLiteral("4321"));
        frame = new frmMain;
        frame->show();
        frame->MDIForm_Load();
        frame->showMinimized();
        frame->setWindowState(Qt::WindowMinimized);
        frame->close();
        QCOMPARE(readSetting(keys::MainWidth), QStringLiteral("4321"));
        delete frame;
    }
};

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
