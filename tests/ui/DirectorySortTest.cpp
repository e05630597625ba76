/*
 * Qt Test cases for DirectorySort, the dialog a PrintWindow uses to save, open and delete report
 * files. Each test builds its own UiFixture and frmMain and takes the frame's PrintWindow. It then
 * starts a save or open from the report's menu handlers and fetches the dialog with
 * fileDialog(false). From there it drives the dialog's public members directly. Results are
 * checked through the report's text, the .rpt files under ProgramFolder::databasesDir(), the
 * dialog's file list and the Prompts record.
 */
#include "support/UiFixture.h"

#include "shell/ProgramFolder.h"
#include "ui/reporting/DirectorySort.h"
#include "ui/reporting/PrintWindow.h"
#include "ui/shell/frmMain.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Prompts.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QtTest>

using namespace nm;

namespace {
// Unlike test::fileBytes, a file that cannot be read shows as a marker, so a
// failed comparison says the file was never written rather than empty.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void select(DirectorySort *d, const QString &name)
{
    const auto items = d->File1->findItems(name, Qt::MatchExactly);
    QVERIFY(!items.isEmpty());
    // Only the current item changes; no click handler runs.
    d->File1->setCurrentItem(items.first());
}

} // namespace

class DirectorySortTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void savedReportOpensBackExactly()
    {
        test::UiFixture fx;
        frmMain frame;
        PrintWindow *report = frame.childWindow<PrintWindow>();
        // The text mixes a comma, quotes, CRLF and leading blanks, so any reformatting on save or
        // open would show.
        const QString text = QStringLiteral("a, \"b\"\r\n  c");
        report->setReportText(text);
        report->setSuggestedName(QStringLiteral("FreqReport"));
        report->MnuSave_Click();
        DirectorySort *d = report->fileDialog(false);
        QCOMPARE(d->windowTitle(), QStringLiteral("Save report"));
        QCOMPARE(d->cmdOpenSave->text(), QStringLiteral("Save"));
        QCOMPARE(d->Txtsave->text(), QStringLiteral("FreqReport"));
        QTest::mouseClick(d->cmdOpenSave, Qt::LeftButton);
        const QString file = ProgramFolder::databasesDir() + QStringLiteral("/FreqReport.rpt");
        // The text is written as-is with one CRLF added at the end.
        QCOMPARE(readAll(file), QByteArray("a, \"b\"\r\n  c\r\n"));
        // After a save the name box is cleared and the list reloaded to show the new file.
        QCOMPARE(d->Txtsave->text(), QString());
        QCOMPARE(d->File1->count(), 1);

        report->setReportText(QStringLiteral("something else"));
        // The same dialog object is reused for Open, only retitled.
        report->MnuOpen_Click();
        QCOMPARE(d->windowTitle(), QStringLiteral("Open report"));
        select(d, QStringLiteral("FreqReport.rpt"));
        d->cmdOpenSave_Click();
        // The CRLF added on save comes back as part of the text.
        QCOMPARE(report->reportText(), text + QStringLiteral("\r\n"));
        QVERIFY(Prompts::shown().isEmpty());
    }

    void unsafeNamesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        // Empty and all-blank names count as no name at all.
        QTest::newRow("empty") << "";
        QTest::newRow("parent") << "../x";
        QTest::newRow("slash") << "a/b";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("control") << "a\tb";
        QTest::newRow("blanks") << "  ";
        QTest::newRow("hidden") << ".hidden";
    }
    void unsafeNamesAreRefused()
    {
        QFETCH(QString, name);
        test::UiFixture fx;
        frmMain frame;
        PrintWindow *report = frame.childWindow<PrintWindow>();
        report->setReportText(QStringLiteral("report"));
        report->MnuSave_Click();
        DirectorySort *d = report->fileDialog(false);
        d->Txtsave->setText(name);
        d->cmdOpenSave_Click();
        QCOMPARE(Prompts::lastShown().text,
                 QStringLiteral("Please type a name for the report: a plain name that does not begin with \".\", "
                                "without \"/\", \"\\\" or \"..\"."));
        // The refused name stays in the box so it can be corrected.
        QCOMPARE(d->Txtsave->text(), name);
        QCOMPARE(QDir(ProgramFolder::databasesDir()).entryList(QDir::Files), QStringList());
        // The fixture root is checked too, so a name like "../x" could not have landed a level up.
        QCOMPARE(QDir(fx.folder().root()).entryList({QStringLiteral("*.rpt")}, QDir::Files), QStringList());
    }

    void cancelDiscardsTheSuggestion()
    {
        test::UiFixture fx;
        frmMain frame;
        PrintWindow *report = frame.childWindow<PrintWindow>();
        report->setSuggestedName(QStringLiteral("FreqReport"));
        report->MnuSave_Click();
        QPointer<DirectorySort> d = report->fileDialog(false);
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
        // Cancel closes and deletes the dialog.
        QTRY_VERIFY(d.isNull());
        report->MnuSave_Click();
        // The new dialog no longer offers "FreqReport", so Cancel discarded the suggestion.
        QCOMPARE(report->fileDialog(false)->Txtsave->text(), QString());
    }

    void openAndDeleteWithNothingSelectedDoNothing()
    {
        test::UiFixture fx;
        frmMain frame;
        PrintWindow *report = frame.childWindow<PrintWindow>();
        report->setReportText(QStringLiteral("kept"));
        QFile f(ProgramFolder::databasesDir() + QStringLiteral("/a.rpt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        report->MnuOpen_Click();
        DirectorySort *d = report->fileDialog(false);
        QCOMPARE(d->File1->count(), 1);
        // With no current item, Open and Label1 leave the text and the file alone and raise no
        // prompt.
        d->cmdOpenSave_Click();
        d->Label1_Click();
        QCOMPARE(report->reportText(), QStringLiteral("kept"));
        QVERIFY(QFile::exists(f.fileName()));
        QVERIFY(Prompts::shown().isEmpty());
    }

    void deleteRemovesTheSelectedFileAtOnce()
    {
        test::UiFixture fx;
        frmMain frame;
        const QString dir = ProgramFolder::databasesDir();
        for (const char *name : {"a.rpt", "B.RPT", "c.dat"}) {
            QFile f(dir + u'/' + QString::fromLatin1(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        PrintWindow *report = frame.childWindow<PrintWindow>();
        report->MnuOpen_Click();
        DirectorySort *d = report->fileDialog(false);
        // c.dat is left out and B.RPT kept, so the .rpt filter ignores case.
        QCOMPARE(d->File1->count(), 2); // only report files
        select(d, QStringLiteral("a.rpt"));
        // Label1 deletes the selected file with no prompt, and the list is reloaded.
        QTest::mouseClick(d->Label1, Qt::LeftButton);
        QVERIFY(!QFile::exists(dir + QStringLiteral("/a.rpt")));
        QCOMPARE(d->File1->count(), 1);
        QCOMPARE(d->File1->item(0)->text(), QStringLiteral("B.RPT"));
    }

    void missingFolderIsCreatedOnSave()
    {
        test::UiFixture fx;
        frmMain frame;
        // The databases folder is removed so the save has to create it again; the name contains a
        // blank and is accepted.
        QVERIFY(QDir(ProgramFolder::databasesDir()).removeRecursively());
        PrintWindow *report = frame.childWindow<PrintWindow>();
        report->setReportText(QStringLiteral("x"));
        report->MnuSave_Click();
        DirectorySort *d = report->fileDialog(false);
        d->Txtsave->setText(QStringLiteral("Report 1"));
        d->cmdOpenSave_Click();
        QCOMPARE(readAll(ProgramFolder::databasesDir() + QStringLiteral("/Report 1.rpt")), QByteArray("x\r\n"));
    }

    void writeFailureIsReported()
    {
        test::UiFixture fx;
        frmMain frame;
        // A directory named busy.rpt blocks the write, so the save must report the failure.
        QDir(ProgramFolder::databasesDir()).mkdir(QStringLiteral("busy.rpt"));
        PrintWindow *report = frame.childWindow<PrintWindow>();
        report->MnuSave_Click();
        DirectorySort *d = report->fileDialog(false);
        d->Txtsave->setText(QStringLiteral("busy"));
        d->cmdOpenSave_Click();
        QVERIFY(Prompts::lastShown().text.startsWith(QStringLiteral("The file ")));
        // After a failed save the name stays in the box.
        QCOMPARE(d->Txtsave->text(), QStringLiteral("busy"));
    }
};

QTEST_MAIN(DirectorySortTest)
#include "DirectorySortTest.moc"
