#include "support/DrawDatabase.h"
#include "drawdb/DrawModel.h"
#include "support/MainWindowProbe.h"

#include "DrawFileBuilder.h"
#include "shell/StartupValues.h"
#include "ui/drawdb/MainWindow.h"
#include "ui/frequency/MainScanController.h"
#include "ui/import/DirectorySort1.h"
#include "ui/import/FrmGetDatabases.h"
#include "ui/import/frmLiveUpdate.h"
#include "ui/reporting/DirectorySort.h"
#include "ui/reporting/PrintWindow.h"
#include "ui/shell/FrmOptions.h"
#include "ui/registry/WindowRegistry.h"
#include "ui/shell/frmAbout.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/frmSplash.h"
#include "ui/widgets/ClickLabel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include <memory>

using namespace nm;

namespace {

// Where a widget sits below its window, by object names: "MainWindow/Picture5/Label2".
QString pathOf(const QWidget *w)
{
    QStringList names;
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        names.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName());
        if (p->isWindow())
            break;
    }
    return names.join(u'/');
}

QString plain(QString text)
{
    // A single "&" marks the shortcut letter and is not drawn.
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// The width a caption needs in its control, or the height a word-wrapped
// label needs at its width; a message when the control is smaller.
QString clipping(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return {};
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height())
                return QStringLiteral("\"%1\" needs %2 px of height, has %3").arg(label->text()).arg(needed).arg(label->height());
            return {};
        }
        if (label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
            const int needed = label->sizeHint().width();
            if (needed > label->width())
                return QStringLiteral("\"%1\" needs %2 px, has %3").arg(label->text()).arg(needed).arg(label->width());
            return {};
        }
        // Plain text is drawn line by line inside the label's contents,
        // clipped at their edge.
        int available = label->contentsRect().width() - 2 * label->margin();
        if (label->indent() > 0 && (label->alignment() & (Qt::AlignLeft | Qt::AlignRight)))
            available -= label->indent();
        int needed = 0;
        for (const QString &line : label->text().split(u'\n'))
            needed = std::max(needed, label->fontMetrics().horizontalAdvance(line));
        if (needed > available)
            return QStringLiteral("\"%1\" needs %2 px, has %3").arg(label->text()).arg(needed).arg(available);
        return {};
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        const QString text = plain(button->text());
        if (text.isEmpty())
            return {};
        int needed = 0;
        int available = button->width();
        const bool check = qobject_cast<QCheckBox *>(button) != nullptr;
        if (check || qobject_cast<QRadioButton *>(button)) {
            // The caption is drawn in the space the style leaves beside the indicator.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = text;
            available = button->style()
                            ->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                             &option, button)
                            .width();
            needed = button->fontMetrics().horizontalAdvance(text);
        } else if (qobject_cast<QPushButton *>(button)) {
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
            needed = button->fontMetrics().horizontalAdvance(text) + margin + 2 * frame;
            if (!button->icon().isNull())
                needed += button->iconSize().width() + 4;
        } else {
            return {};
        }
        if (needed > available)
            return QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(needed).arg(available);
        return {};
    }
    if (auto *group = qobject_cast<QGroupBox *>(w)) {
        if (group->title().isEmpty())
            return {};
        const int needed = group->fontMetrics().horizontalAdvance(plain(group->title())) + 16;
        if (needed > group->width())
            return QStringLiteral("\"%1\" needs %2 px, has %3").arg(group->title()).arg(needed).arg(group->width());
    }
    return {};
}

// Every caption of the window (the window itself included) that is shown
// and does not fit its box.
QStringList clippedCaptions(QWidget *window)
{
    QStringList out;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : std::as_const(widgets)) {
        if (!w->isVisibleTo(window) && w != window)
            continue;
        // A control of a pixel or two shows no caption at all (the graph's
        // focus button is one).
        if (w->width() <= 2 || w->height() <= 2)
            continue;
        const QString why = clipping(w);
        if (!why.isEmpty())
            out << pathOf(w) + QStringLiteral(": ") + why;
    }
    return out;
}

void showAndSettle(QWidget *w)
{
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->window()));
    QCoreApplication::sendPostedEvents();
}

} // namespace

class CaptionFitTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { startupValues().ShowTips = false; }
    void cleanup() { startupValues() = StartupValues{}; }

    // Every kind of window the frame knows, with a scanned database behind
    // the main window so that its counts and detail labels hold real figures.
    void everyRegisteredWindowFits()
    {
        test::DrawDatabase db(test::syntheticDraws(2000));
        frmMain frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.MDIForm_Load();
        QStringList clipped = clippedCaptions(&frame);

        MainWindow *main = frame.mainWindow();
        QVERIFY(main);
        QTest::mouseClick(test::ui(main).CmdScan, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!main->scanController()->scanning(), 60000);
        // Each tab of the lower panel in turn.
        for (const char *tab : {"Label4", "Label5", "Label8", "Label3"}) {
            auto *t = test::findNamed<QWidget>(main, QString::fromLatin1(tab));
            QVERIFY(t);
            QTest::mouseClick(t, Qt::LeftButton);
            clipped << clippedCaptions(main);
        }

        const QStringList kinds = frame.registry().kindNames();
        QVERIFY(kinds.contains(QStringLiteral("MainWindow")));
        QVERIFY(kinds.contains(QStringLiteral("DataBaseWindow")));
        for (const QString &name : kinds) {
            QWidget *w = frame.registry().show(name);
            QVERIFY2(w, qPrintable(name));
            QCoreApplication::sendPostedEvents();
            clipped << clippedCaptions(w);
        }
        clipped.removeDuplicates();
        for (const QString &c : std::as_const(clipped))
            qWarning("%s", qPrintable(c));
        QVERIFY2(clipped.isEmpty(), "captions do not fit their boxes (listed above)");
        frame.close();
    }

    // The windows and dialogs that are not child windows of the frame.
    void everyOtherWindowFits()
    {
        test::DrawDatabase db(test::syntheticDraws(40));
        QStringList clipped;
        std::vector<std::unique_ptr<QWidget>> windows;
        windows.push_back(std::make_unique<frmSplash>());
        windows.push_back(std::make_unique<FrmOptions>());
        windows.push_back(std::make_unique<frmAbout>());
        windows.push_back(std::make_unique<frmLiveUpdate>(drawModel()));
        windows.push_back(std::make_unique<FrmGetDatabases>());
        windows.push_back(std::make_unique<DirectorySort1>());
        auto report = std::make_unique<PrintWindow>();
        for (const auto &w : windows) {
            showAndSettle(w.get());
            clipped << clippedCaptions(w.get());
        }
        showAndSettle(report.get());
        clipped << clippedCaptions(report.get());
        DirectorySort *files = report->fileDialog();
        showAndSettle(files);
        clipped << clippedCaptions(files);
        for (const QString &c : std::as_const(clipped))
            qWarning("%s", qPrintable(c));
        QVERIFY2(clipped.isEmpty(), "captions do not fit their boxes (listed above)");
    }
};

QTEST_MAIN(CaptionFitTest)
#include "CaptionFitTest.moc"
