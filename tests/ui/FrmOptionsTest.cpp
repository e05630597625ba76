/*
 * Qt Test cases for the global settings dialog FrmOptions. They check its defaults on an empty
 * store and what clicking Label3 stores for the splash box and date format, with the prompts it
 * shows. They also cover how that click behaves when the settings file cannot be written, or was
 * refused when settings were loaded. whatStandsAt takes a snapshot of a path before and after, so
 * a case can show that nothing was written there.
 */
#include "support/UiFixture.h"

#include "FileSizeLimit.h"
#include "NamedPipe.h"

#include "shell/SettingsKeys.h"
#include "shell/StartupValues.h"
#include "ui/shell/FrmOptions.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Prompts.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRadioButton>
#include <QtTest>

#include <memory>

using namespace nm;

namespace {

// What stands at a path, to see that nothing was written there: a regular
// file's bytes, or what else it is.
QByteArray whatStandsAt(const QString &path)
{
    // Gives a regular file's bytes, or a description for a folder (its entries joined by commas),
    // for anything else that exists, for a missing path, or for a file that cannot be opened.
    const QFileInfo info(path);
    if (info.isDir())
        return "folder holding " + QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u',').toUtf8();
    if (!info.isFile())
        return info.exists() ? QByteArray("not a regular file") : QByteArray("nothing");
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable");
}

} // namespace

class FrmOptionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyStoreShowsTheDefaults()
    {
        test::UiFixture fx;
        FrmOptions d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Numerast Globel Settings"));
        QVERIFY(d.ChkMsgBox->isChecked());
        // Even on an empty store the Tips setting reads "True" once the dialog is built.
        QCOMPARE(readSetting(keys::Tips, {}), QStringLiteral("True"));
        QVERIFY(d.CheckSplash->isChecked());
        // The second date option is checked, matching the month-first order held in startupValues.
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
        // SplashScreen is stored as "1" when the splash box ends unchecked and "0" when it ends
        // checked; format 0 gives DD/MM/YY with DateFormatChec "True", format 1 gives MM/DD/YY
        // with "False"; a splash message appears only when the box is toggled by mouse.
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
        // A stored "1" opens the dialog with the splash box unchecked, so the mouse click turns it
        // on.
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
        // Clicking Label3 applies the settings, and then the dialog closes and deletes itself, as
        // the final QTRY_VERIFY waits for.
        QTest::mouseClick(d->Label3, Qt::LeftButton);
        QCOMPARE(readSetting(keys::SplashScreen), splashStored);
        QCOMPARE(readSetting(keys::Region), region);
        // Applying updates the in-memory startup values as well as the stored Region.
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
            // While the limit object lives, files may not grow past their current size, so the
            // write during the click fails; the limit ends with the inner block.
            test::FileSizeLimit limit(before.size());
            QVERIFY(limit.active());
            QTest::mouseClick(d->Label3, Qt::LeftButton);
        }
        QCOMPARE(Prompts::shown().size(), 1);
        QCOMPARE(Prompts::lastShown().text, settingsNotSavedMessage());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        // On a failed save the dialog stays open and is deleted by the test itself.
        QVERIFY(!d.isNull());
        QVERIFY(d->isVisible());
        delete d;
    }

    // A settings file refused at the start is never written: Apply keeps the
    // options for this run and says they are not saved, and why.
    void settingsKeptForThisRunOnlyAreNotCalledSaved_data()
    {
        QTest::addColumn<QString>("inPlace");
        QTest::addColumn<QString>("why");
        QTest::newRow("over the size limit") << "long file"
            << "is 262145 bytes long; a settings file may be at most 262144 bytes (256 KB), so it was not read.";
        QTest::newRow("a folder") << "folder" << "could not be read: it is a folder, not a file.";
        QTest::newRow("a named pipe") << "pipe" << "could not be read: it is a named pipe (FIFO), not a regular file.";
    }
    void settingsKeptForThisRunOnlyAreNotCalledSaved()
    {
        QFETCH(QString, inPlace);
        QFETCH(QString, why);
        test::UiFixture fx;
        const QString path = fx.folder().settings().filePath();
        std::unique_ptr<test::NamedPipe> pipe;
        if (inPlace == QLatin1String("long file")) {
            const QByteArray head = "[Quorvale\\390]\nSplashScreen=1\nRegion=DD/MM/YY\n";
            // "Filler=" is 7 bytes and the trailing newline 1, so the file is exactly one byte
            // over kMaxFileBytes: 262144 + 1 = 262145, the figure the message names.
            test::writeAll(path, head + "Filler=" + QByteArray(SettingsStore::kMaxFileBytes - head.size() - 7, 'x') + "\n");
        } else if (inPlace == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
            // A file inside the folder makes whatStandsAt list it, so any change to the folder
            // would show.
            test::writeAll(path + QStringLiteral("/kept.txt"), "mine");
        } else {
            pipe = std::make_unique<test::NamedPipe>(path);
            if (!pipe->made())
                QSKIP("no named pipe can be made here");
        }
        const QByteArray before = whatStandsAt(path);
        // Reloads settings from the refused path, which puts the store into kept-for-this-run
        // mode.
        fx.folder().restartSettings();
        QVERIFY(fx.folder().settings().keptForThisRunOnly());

        QPointer<FrmOptions> d = new FrmOptions;
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QTest::mouseClick(d->CheckSplash, Qt::LeftButton);
        d->OptDateFormat[0]->setChecked(true);
        QTest::mouseClick(d->Label3, Qt::LeftButton);

        // The options hold for this run...
        QCOMPARE(readSetting(keys::Region), QStringLiteral("DD/MM/YY"));
        // The first date option now means day first for the rest of this run.
        QCOMPARE(startupValues().RegionDateFormat, DateOrder::DayFirst);
        // ...and nothing says they were saved: one message, naming the file and why.
        QCOMPARE(Prompts::shown().size(), 1);
        // The message names the path twice, with native separators, and then the reason taken from
        // the data row.
        const QString shown = QDir::toNativeSeparators(path);
        QCOMPARE(Prompts::lastShown().text,
                 QStringLiteral("Your settings are kept until Numerast closes and are not saved: the settings file %1 "
                                "was not read when Numerast started, so it is left as it is. The settings file %1 ")
                         .arg(shown)
                     + why);
        QTRY_VERIFY(d.isNull());
        QCOMPARE(whatStandsAt(path), before);
        if (pipe)
            QVERIFY(!pipe->readerWaited());
    }

    void tipsAreStoredAtOnceButTakeEffectOnApply()
    {
        test::UiFixture fx;
        startupValues().ShowTips = true;
        auto *d = new FrmOptions;
        // Unticking the tips box writes Tips "False" at once, while the ShowTips value in memory
        // stays true.
        d->ChkMsgBox->setChecked(false);
        QCOMPARE(readSetting(keys::Tips), QStringLiteral("False"));
        QVERIFY(startupValues().ShowTips);
        // Calling Label2_Click leaves ShowTips true and shows no prompt.
        d->Label2_Click();
        QVERIFY(startupValues().ShowTips);
        QVERIFY(Prompts::shown().isEmpty());
    }
};

QTEST_MAIN(FrmOptionsTest)
#include "FrmOptionsTest.moc"
