#include "support/UiFixture.h"

#include "FileSizeLimit.h"

#include "shell/SettingsKeys.h"
#include "shell/StartupValues.h"
#include "ui/shell/FrmOptions.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Prompts.h"

#include <QCheckBox>
#include <QFile>
#include <QPointer>
#include <QRadioButton>
#include <QtTest>

using namespace nm;

class FrmOptionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyStoreShowsTheDefaults()
    {
        test::UiFixture fx;
        FrmOptions d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Numerast Globel Settings"));
        QVERIFY(d.ChkMsgBox->isChecked());
        QCOMPARE(readSetting(keys::Tips, {}), QStringLiteral("True"));
        QVERIFY(d.CheckSplash->isChecked());
        QVERIFY(d.OptDateFormat[1]->isChecked());
        QVERIFY(!d.OptDateFormat[0]->isChecked());
        QCOMPARE(startupValues().RegionDateFormat, DateOrder::MonthFirst);
    }

    void applyStoresEverything_data()
    {
        QTest::addColumn<bool>("splash");
        QTest::addColumn<bool>("mouse");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("splashStored");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("dateFormat");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("splash off by mouse, UK") << false << true << 0 << "1" << "DD/MM/YY" << "True"
            << QStringList{"Splash screen will not show on start up", "Your settings have been saved"};
        QTest::newRow("splash off by keyboard") << false << false << 1 << "1" << "MM/DD/YY" << "False"
            << QStringList{"Your settings have been saved"};
        QTest::newRow("splash on by mouse") << true << true << 1 << "0" << "MM/DD/YY" << "False"
            << QStringList{"Splash will now show on start up", "Your settings have been saved"};
    }
    void applyStoresEverything()
    {
        QFETCH(bool, splash);
        QFETCH(bool, mouse);
        QFETCH(int, format);
        QFETCH(QString, splashStored);
        QFETCH(QString, region);
        QFETCH(QString, dateFormat);
        QFETCH(QStringList, messages);
        test::UiFixture fx;
        if (splash)
            writeSetting(keys::SplashScreen, QStringLiteral("1"));
        QPointer<FrmOptions> d = new FrmOptions;
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        if (mouse)
            QTest::mouseClick(d->CheckSplash, Qt::LeftButton);
        else
            d->CheckSplash->setChecked(splash);
        QCOMPARE(d->CheckSplash->isChecked(), splash);
        d->OptDateFormat[format]->setChecked(true);
        QTest::mouseClick(d->Label3, Qt::LeftButton);
        QCOMPARE(readSetting(keys::SplashScreen), splashStored);
        QCOMPARE(readSetting(keys::Region), region);
        QCOMPARE(dateOrderText(startupValues().RegionDateFormat), region);
        QCOMPARE(readSetting(keys::DateFormatChec), dateFormat);
        QStringList shown;
        for (const auto &s : Prompts::shown())
            shown << s.text;
        QCOMPARE(shown, messages);
        QTRY_VERIFY(d.isNull());
    }

    void settingsThatCannotBeWrittenAreNotCalledSaved()
    {
        test::UiFixture fx;
        writeSetting(keys::SplashScreen, QStringLiteral("1"));
        QPointer<FrmOptions> d = new FrmOptions;
        d->show();
        QFile f(fx.folder().settings().filePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();
        d->OptDateFormat[0]->setChecked(true);
        {
            test::FileSizeLimit limit(before.size());
            QVERIFY(limit.active());
            QTest::mouseClick(d->Label3, Qt::LeftButton);
        }
        QCOMPARE(Prompts::shown().size(), 1);
        QCOMPARE(Prompts::lastShown().text, settingsNotSavedMessage());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        QVERIFY(!d.isNull());
        QVERIFY(d->isVisible());
        delete d;
    }

    void tipsAreStoredAtOnceButTakeEffectOnApply()
    {
        test::UiFixture fx;
        startupValues().ShowTips = true;
        auto *d = new FrmOptions;
        d->ChkMsgBox->setChecked(false);
        QCOMPARE(readSetting(keys::Tips), QStringLiteral("False"));
        QVERIFY(startupValues().ShowTips);
        d->Label2_Click();
        QVERIFY(startupValues().ShowTips);
        QVERIFY(Prompts::shown().isEmpty());
    }
};

QTEST_MAIN(FrmOptionsTest)
#include "FrmOptionsTest.moc"
