#include "support/DrawDatabase.h"
#include "support/FrameStart.h"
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
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTextEdit>
#include <QTreeView>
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
        // clipped at their edge; a label that takes the focus draws its
        // focus frame one pixel inside them, and its caption must fit
        // within that frame.
        int available = label->contentsRect().width() - 2 * std::max(label->margin(), label->focusPolicy() == Qt::NoFocus ? 0 : 1);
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
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        // The chosen entry is drawn in the edit field beside the arrow.
        // Every entry, as each is shown there once chosen.
        QString text;
        for (int i = 0; i < combo->count(); ++i)
            if (combo->fontMetrics().horizontalAdvance(combo->itemText(i)) > combo->fontMetrics().horizontalAdvance(text))
                text = combo->itemText(i);
        if (text.isEmpty())
            text = combo->currentText();
        if (text.isEmpty())
            return {};
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const int available =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width()
            - (combo->isEditable() ? 4 : 2);
        const int needed = combo->fontMetrics().horizontalAdvance(text);
        if (needed > available)
            return QStringLiteral("entry \"%1\" needs %2 px, has %3").arg(text).arg(needed).arg(available);
        return {};
    }
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        // A box that shows a figure or a date shows all of it.
        if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal || !edit->isReadOnly())
            return {};
        const int needed = edit->fontMetrics().horizontalAdvance(edit->text());
        const int available = edit->contentsRect().width() - 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) - 4;
        if (needed > available)
            return QStringLiteral("\"%1\" needs %2 px, has %3").arg(edit->text()).arg(needed).arg(available);
        return {};
    }
    if (auto *text = qobject_cast<QPlainTextEdit *>(w)) {
        // Without a scroll bar to reach it, the text fits the box.
        const bool noWrap = text->lineWrapMode() == QPlainTextEdit::NoWrap;
        const QStringList lines = text->toPlainText().split(u'\n');
        if (noWrap && text->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
            int needed = 0;
            for (const QString &line : lines)
                needed = std::max(needed, text->fontMetrics().horizontalAdvance(line));
            if (needed > text->viewport()->width() - 8)
                return QStringLiteral("text needs %1 px, has %2").arg(needed).arg(text->viewport()->width() - 8);
        }
        if (text->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && !text->toPlainText().isEmpty()) {
            const int needed = static_cast<int>(text->document()->size().height()) * text->fontMetrics().lineSpacing();
            if (needed > text->viewport()->height())
                return QStringLiteral("text needs %1 px of height, has %2").arg(needed).arg(text->viewport()->height());
        }
        return {};
    }
    if (auto *text = qobject_cast<QTextEdit *>(w)) {
        if (text->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && !text->toPlainText().isEmpty()) {
            const int needed = static_cast<int>(text->document()->size().height());
            if (needed > text->viewport()->height())
                return QStringLiteral("text needs %1 px of height, has %2").arg(needed).arg(text->viewport()->height());
        }
        return {};
    }
    if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
        // Every column in sight, and each heading readable in its column.
        QHeaderView *header = nullptr;
        if (auto *table = qobject_cast<QTableView *>(view))
            header = table->horizontalHeader();
        else if (auto *tree = qobject_cast<QTreeView *>(view))
            header = tree->header();
        if (!header || !view->model())
            return {};
        QStringList why;
        int right = 0;
        for (int c = 0; c < header->count(); ++c) {
            if (header->isSectionHidden(c))
                continue;
            right = std::max(right, header->sectionViewportPosition(c) + header->sectionSize(c));
            if (header->isHidden())
                continue;
            const QString title = view->model()->headerData(c, Qt::Horizontal).toString();
            const int needed = header->fontMetrics().horizontalAdvance(title) + 8;
            if (!title.isEmpty() && needed > header->sectionSize(c))
                why << QStringLiteral("heading \"%1\" needs %2 px, has %3").arg(title).arg(needed).arg(header->sectionSize(c));
        }
        if (right > view->viewport()->width() + 1)
            why << QStringLiteral("columns need %1 px, the list shows %2").arg(right).arg(view->viewport()->width());
        return why.join(QStringLiteral("; "));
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

// A control that shows text of its own.
bool showsText(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return !label->text().trimmed().isEmpty();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return !button->text().isEmpty();
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w)
           || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QAbstractItemView *>(w);
}

// A control with text, or a region holding one (a panel of the window).
bool showsOrHoldsText(const QWidget *w, const QWidget *window)
{
    if (showsText(w))
        return true;
    const QList<QWidget *> inside = w->findChildren<QWidget *>();
    return std::any_of(inside.begin(), inside.end(),
                       [window](const QWidget *k) { return !k->isWindow() && k->isVisibleTo(window) && showsText(k); });
}

// Two controls with text (or regions holding them), side by side in one
// parent, drawn over each other.
QStringList overlaps(QWidget *window)
{
    QStringList out;
    QList<QWidget *> parents = window->findChildren<QWidget *>();
    parents.prepend(window);
    for (QWidget *parent : std::as_const(parents)) {
        if (!parent->isVisibleTo(window) && parent != window)
            continue;
        QList<QWidget *> kids;
        for (QObject *o : parent->children())
            if (auto *k = qobject_cast<QWidget *>(o); k && !k->isWindow() && k->isVisibleTo(window) && showsOrHoldsText(k, window))
                kids << k;
        for (int i = 0; i < kids.size(); ++i)
            for (int j = i + 1; j < kids.size(); ++j) {
                const QRect both = kids[i]->geometry() & kids[j]->geometry();
                if (both.width() > 1 && both.height() > 1)
                    out << pathOf(kids[i]) + QStringLiteral(" overlaps ") + kids[j]->objectName()
                               + QStringLiteral(" by %1 x %2 px").arg(both.width()).arg(both.height());
            }
    }
    return out;
}

// Every caption of the window (the window itself included) that is shown
// and does not fit its box, and every two captions drawn over each other.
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
    out << overlaps(window);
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
        // The most draws a database holds: the graph's figures at their widest.
        test::DrawDatabase db(test::syntheticDraws(32767));
        frmMain frame;
        QVERIFY(test::startFrame(frame));
        QStringList clipped = clippedCaptions(&frame);

        MainWindow *main = frame.mainWindow();
        QVERIFY(main);
        QTest::mouseClick(test::ui(main).CmdScan, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!main->scanController()->scanning(), 240000);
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
            // The views a window switches to: the wheel lines, the statistics as text.
            for (const char *view : {"cmdwizar(0)", "Option4(1)", "lblbutto(0)"}) {
                if (auto *b = test::findNamed<QWidget>(w, QString::fromLatin1(view))) {
                    b->setEnabled(true);
                    if (auto *label = qobject_cast<ClickLabel *>(b))
                        label->click();
                    else if (auto *button = qobject_cast<QAbstractButton *>(b))
                        button->click();
                    // Views lay out their columns on a timer of their own.
                    QTest::qWait(20);
                    clipped << clippedCaptions(w);
                }
            }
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
        windows.push_back(std::make_unique<frmSplash>(Settings(db.fx.folder().settings())));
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
