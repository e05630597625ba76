/*
 * Builds the reports window: a text box holding the current report, a side panel of filters and
 * progress, and a File menu that opens, saves and prints. Generate Report builds a
 * MonthlyDailyRequest from the filters and hands it to the MonthlyDailyReport member. The
 * SliceDriver member then runs the report's step in slices, relaying progress to showRunProgress
 * and the end to runEnded, which puts the finished text in place through showReport. The same
 * button stops a running report. Report files go through a DirectorySort dialog made on demand,
 * whose destruction clears the suggested file name. Printing goes to the printer or, when none is
 * installed, to a PDF file.
 */
#include "ui/reporting/PrintWindow.h"
#include "ui/widgets/Named.h"

#include "drawdb/DrawListLine.h"
#include "drawdb/DrawModel.h"
#include "platform/Printer.h"
#include "shell/LineBreaks.h"
#include "shell/ProgramFolder.h"
#include "shell/SettingsKeys.h"
#include "ui/reporting/DirectorySort.h"
#include "ui/reporting/FilterBox.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/Prompts.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nm {
namespace {

// Said whenever a print is given up before anything was printed.
const QString kPrintCancelled = QStringLiteral("Print cancelled");

} // namespace

// setReportText recognises the introduction by comparing against this exact constant, which is how
// it chooses the wrap mode.
const QString PrintWindow::kInitialText = QStringLiteral(
    "Click generate report to produce a detailed list of draw information. You can also choose the year for the "
    "report and even the day.\r\nBy choosing a day or year Numerast will filter out all but the selected and then "
    "run the calculations based upon the filtered selections.\r\n");

// Without a registry the window makes its own as a child, so it can also be built and used outside
// the frame.
PrintWindow::PrintWindow(WindowRegistry *registry, QWidget *parent)
    : QWidget(parent), m_registry(registry ? registry : new WindowRegistry(this)),
      m_report(m_registry->model())
{
    setObjectName(QStringLiteral("PrintWindow"));
    setWindowTitle(QStringLiteral("DERe3 Reports Window"));

    menuBar = named(new QMenuBar(this), QStringLiteral("PrintWindowMenuBar"));
    MnuFile = named(menuBar->addMenu(QStringLiteral("File")), QStringLiteral("MnuFile"));
    MnuOpen = named(MnuFile->addAction(QStringLiteral("Open Report")), QStringLiteral("MnuOpen"));
    MnuFile->addSeparator();
    MnuSave = named(MnuFile->addAction(QStringLiteral("Save Report")), QStringLiteral("MnuSave"));
    MnuFile->addSeparator();
    MnuPrint = named(MnuFile->addAction(QStringLiteral("Print Report")), QStringLiteral("MnuPrint"));
    connect(MnuOpen, &QAction::triggered, this, &PrintWindow::MnuOpen_Click);
    connect(MnuSave, &QAction::triggered, this, &PrintWindow::MnuSave_Click);
    connect(MnuPrint, &QAction::triggered, this, &PrintWindow::MnuPrint_Click);

    Text1[1] = named(new QPlainTextEdit(this), QStringLiteral("Text1(1)"));
    Text1[1]->setFont(QFont(QStringLiteral("Times New Roman"), 10));
    Text1[1]->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1[1]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1[1]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // setReportText sets the wrap mode again, so the introduction wraps despite the NoWrap line
    // above.
    setReportText(kInitialText);

    Command14 = labelButton(this, QStringLiteral("Command14"), QStringLiteral("Generate Report"));
    Command14->setMinimumWidth(110);
    connect(Command14, &ClickLabel::clicked, this, &PrintWindow::Command14_Click);
    Command2 = labelButton(this, QStringLiteral("Command2"), QStringLiteral("Print The Report"));
    connect(Command2, &ClickLabel::clicked, this, &PrintWindow::Command2_Click);
    List1 = named(new QListWidget(this), QStringLiteral("List1"));
    List1->hide();
    Combo6 = named(new QComboBox(this), QStringLiteral("Combo6"));
    setFilterEntries(Combo6, reportYearEntries(QString())); // to the last draw's year when the window loads
    Combo9 = named(new QComboBox(this), QStringLiteral("Combo9"));
    setFilterEntries(Combo9, weekdayEntries());
    Label4[0] = named(new QLabel(QStringLiteral("Months"), this), QStringLiteral("Label4(0)"));
    Label4[1] = named(new QLabel(QStringLiteral("Days"), this), QStringLiteral("Label4(1)"));
    ProgressBar = named(new QProgressBar(this), QStringLiteral("ProgressBar"));
    ProgressBar2 = named(new QProgressBar(this), QStringLiteral("ProgressBar2"));
    // Both bars start empty, and their ranges come from the report's own month and day maxima,
    // which the report's values follow.
    for (QProgressBar *bar : {ProgressBar, ProgressBar2}) {
        bar->setValue(0);
        bar->setTextVisible(false);
    }
    ProgressBar->setMaximum(MonthlyDailyReport::kMonthMaximum);
    ProgressBar2->setMaximum(MonthlyDailyReport::kDayMaximum);
    Label20 = named(new QLabel(this), QStringLiteral("Label20"));
    Label21 = named(new QLabel(this), QStringLiteral("Label21"));
    Label22 = named(new QLabel(this), QStringLiteral("Label22"));
    txtRecNum = named(new QLineEdit(this), QStringLiteral("txtRecNum"));
    txtRecNum->setReadOnly(true);
    txtRecNum->setMaximumWidth(70);
    Option5 = named(new QRadioButton(QStringLiteral("UK"), this), QStringLiteral("Option5"));
    Option3 = named(new QRadioButton(QStringLiteral("US"), this), QStringLiteral("Option3"));
    // The button group makes the two options exclusive. Each toggled handler acts only for the
    // option being turned on, so one switch stores the order once, not twice.
    auto *dateOrder = new QButtonGroup(this);
    dateOrder->addButton(Option5);
    dateOrder->addButton(Option3);
    // Option5 is checked before the handlers are connected, so this initial choice writes nothing
    // to the settings.
    Option5->setChecked(true);
    connect(Option3, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Option3_Click();
    });
    connect(Option5, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Option5_Click();
    });
    Picture2 = named(new QLabel(QStringLiteral("The document has been sent to your printer"), this),
                     QStringLiteral("Picture2"));
    Picture2->hide();

    auto *side = new QGridLayout;
    int row = 0;
    side->addWidget(Command14, row++, 0, 1, 2);
    side->addWidget(Command2, row++, 0, 1, 2);
    side->addWidget(new QLabel(QStringLiteral("Year"), this), row, 0);
    side->addWidget(Combo6, row++, 1);
    side->addWidget(new QLabel(QStringLiteral("Select day filter"), this), row, 0);
    side->addWidget(Combo9, row++, 1);
    side->addWidget(Label4[0], row, 0);
    side->addWidget(ProgressBar, row++, 1);
    side->addWidget(Label4[1], row, 0);
    side->addWidget(ProgressBar2, row++, 1);
    side->addWidget(new QLabel(QStringLiteral("Draws used"), this), row, 0);
    side->addWidget(Label20, row++, 1);
    side->addWidget(new QLabel(QStringLiteral("First draw"), this), row, 0);
    side->addWidget(Label21, row++, 1);
    side->addWidget(new QLabel(QStringLiteral("Last draw"), this), row, 0);
    side->addWidget(Label22, row++, 1);
    side->addWidget(new QLabel(QStringLiteral("Record"), this), row, 0);
    side->addWidget(txtRecNum, row++, 1);
    side->addWidget(Option5, row, 0);
    side->addWidget(Option3, row++, 1);
    side->addWidget(List1, row++, 0, 1, 2);
    side->addWidget(Picture2, row++, 0, 1, 2);
    side->setRowStretch(row, 1);

    auto *body = new QHBoxLayout;
    body->addWidget(Text1[1], 1);
    body->addLayout(side);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(body);
    resize(760, 480);

    // Form_Activate runs every time the registry reports this window as the active one.
    connect(m_registry, &WindowRegistry::activated, this, [this](QWidget *window) {
        if (window == this)
            Form_Activate();
    });
    m_driver.setObjectName(QStringLiteral("ReportDriver"));
    m_driver.setParent(this);
    m_driver.showStateOn(Command14, QStringLiteral("Generate Report"), QStringLiteral("Stop Report"));
    connect(&m_driver, &SliceDriver::progress, this, &PrintWindow::showRunProgress);
    connect(&m_driver, &SliceDriver::ended, this, &PrintWindow::runEnded);
    // Form_Load runs last, once every label and box it fills exists.
    Form_Load();
}

PrintWindow::~PrintWindow()
{
    // The dialog goes first, while the suggestion it discards is still here.
    delete m_fileDialog;
}

WindowRegistry::Kind PrintWindow::kind()
{
    // Registered under the same name the constructor sets, with window-bar button "Label3" and
    // frame command "MnuPrintWindow".
    return {QStringLiteral("PrintWindow"), [](WindowRegistry &r) { return new PrintWindow(&r); },
            QStringLiteral("Label3"), {QStringLiteral("MnuPrintWindow")}};
}

void PrintWindow::showReport(const Report &report)
{
    // The title is kept for printing and for the PDF file name. An empty suggested name keeps the
    // previous one, as happens when a file is opened.
    m_title = report.title;
    setReportText(report.text);
    if (!report.suggestedName.isEmpty())
        m_suggestedName = report.suggestedName;
    m_registry->bringToFront(this);
}

PrintWindow *PrintWindow::send(WindowRegistry &registry, const Report &report)
{
    // Null when the registry cannot open a PrintWindow; nothing is shown then.
    auto *w = registry.open<PrintWindow>();
    if (w)
        w->showReport(report);
    return w;
}

QString PrintWindow::reportText() const
{
    // The text passes through toCrLfLines before being handed out for saving and printing.
    return toCrLfLines(Text1[1]->toPlainText());
}

void PrintWindow::setReportText(const QString &text)
{
    // Reports keep their columns and scroll sideways; the introduction is
    // prose and wraps to the box.
    Text1[1]->setLineWrapMode(text == kInitialText ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    Text1[1]->setPlainText(toDisplayLines(text));
}

DirectorySort *PrintWindow::fileDialog(bool create)
{
    // Without create, no dialog is made, and null comes back when none is open.
    if (!m_fileDialog && create) {
        m_fileDialog = new DirectorySort(this);
        // Closing the dialog discards the suggestion with it.
        connect(m_fileDialog, &QObject::destroyed, this, [this] { m_suggestedName.clear(); });
    }
    return m_fileDialog;
}

void PrintWindow::setDateOrder(DateOrder order)
{
    (order == DateOrder::MonthFirst ? Option3 : Option5)->setChecked(true);
}

void PrintWindow::Form_Load()
{
    const DrawModel &model = m_registry->model();
    // A closed database counts as empty.
    const int count = model.isOpen() ? model.count() : 0;
    if (count > 0) {
        txtRecNum->setText(QString::number(count));
        // draw() is indexed from 1 here: draw(1) gives the first date and draw(count) the last.
        Label22->setText(model.draw(count).DrawDate);
        Label21->setText(model.draw(1).DrawDate);
        txtRecNum->setText(QStringLiteral("1"));
        setFilterEntries(Combo6, reportYearEntries(Label22->text()));
    } else {
        Label21->clear();
        Label22->clear();
        txtRecNum->setText(QStringLiteral("0"));
    }
}

void PrintWindow::Form_Activate()
{
    // Every activation puts the window back at the frame's top left corner.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->move(0, 0);
    // Once a date order has been stored, the options and the caption follow
    // the database's name; until then both stay as they are.
    if (m_registry->settings().read(keys::UsOrUKdateChec).isEmpty())
        return;
    const QString name = m_registry->settings().read(keys::DataBaseName);
    // Checking an option fires its toggled handler, which writes the order back to the settings.
    setDateOrder(databaseDateOrder(name));
    setWindowTitle(reportCaption(name));
}

void PrintWindow::Form_Unload()
{
    // The frame greys the window-bar button once the window is gone.
}

void PrintWindow::closeEvent(QCloseEvent *event)
{
    // The close is never refused.
    Form_Unload();
    event->accept();
}

void PrintWindow::Command14_Click()
{
    List1->show();
    const QString name = m_registry->settings().read(keys::DataBaseName);
    // The database name's prefix chooses the date order before the run: "UK" gives day first, "US"
    // gives month first, and any other name leaves the options as they are.
    if (name.startsWith(QLatin1String("UK")))
        setDateOrder(DateOrder::DayFirst);
    else if (name.startsWith(QLatin1String("US")))
        setDateOrder(DateOrder::MonthFirst);
    // The text and the period list are cleared both when starting and when stopping.
    setReportText(QString());
    List1->clear();

    // Command14 toggles: a click while the driver runs stops both the report and the driver.
    if (m_driver.isRunning()) {
        // Stop: nothing is shown and no file is written.
        m_report.stop();
        m_driver.stop();
        return;
    }

    MonthlyDailyRequest request;
    request.databaseName = name;
    request.year = Combo6->currentData().value<FilterChoice>();
    request.weekday = Combo9->currentData().value<FilterChoice>();
    request.dateOrder = Option3->isChecked() ? DateOrder::MonthFirst : DateOrder::DayFirst;
    // The creation time comes from the registry's clock, so a registry with its own clock fixes
    // it.
    request.created = m_registry->now();
    m_report.start(request);
    setCursor(Qt::WaitCursor);
    m_registry->bringToFront(this);
    // Each slice steps the report until the deadline, reports the steps done out of kSteps, and
    // asks for another slice while the status is still Running.
    m_driver.start([this](const QDeadlineTimer &deadline) {
        const MonthlyDailyReport::Status status = m_report.step(deadline);
        m_driver.setProgress(m_report.stepsDone(), MonthlyDailyReport::kSteps);
        return status == MonthlyDailyReport::Status::Running ? SliceDriver::Step::More : SliceDriver::Step::Done;
    });
}

void PrintWindow::showRunProgress()
{
    Label4[0]->setText(m_report.monthText());
    Label4[1]->setText(m_report.dayText());
    ProgressBar->setValue(m_report.monthValue());
    ProgressBar2->setValue(m_report.dayValue());
    const QStringList &lines = m_report.periodLines();
    if (List1->count() < lines.size()) {
        List1->addItems(lines.mid(List1->count()));
        List1->scrollToBottom();
    }
}

void PrintWindow::runEnded(SliceDriver::End end)
{
    // Every kind of ending restores the cursor and shows the progress once more. Results appear
    // only when the driver finished rather than being stopped.
    unsetCursor();
    showRunProgress();
    List1->hide();
    if (end != SliceDriver::End::Finished)
        return;
    switch (m_report.status()) {
    case MonthlyDailyReport::Status::Finished:
        Label20->setText(QString::number(m_report.drawCount()));
        showReport({reportCaption(m_report.request().databaseName), m_report.reportText(),
                    MonthlyDailyReport::kSuggestedName});
        // The report is shown even when saving its file failed, and the error follows it.
        if (!m_report.saveError().isEmpty())
            Prompts::warning(this, m_report.saveError());
        break;
    case MonthlyDailyReport::Status::NoDraws:
        Label20->setText(QStringLiteral("0"));
        Prompts::info(this, MonthlyDailyReport::kNoDrawsMessage);
        break;
    // Any other status shows nothing.
    default:
        break;
    }
}

void PrintWindow::Command2_Click()
{
    const QString text = reportText();
    // Ten characters or fewer count as no report, which covers the empty text left after a run
    // starts.
    if (text.size() <= 10) {
        Prompts::info(this, QStringLiteral("Nothing to print, please press generate report button first"),
                      QStringLiteral("!Note"));
        return;
    }
    if (!Prompts::okCancel(this,
                           QStringLiteral("Please ensure your printer is turned on, click Ok to continue or Cancel to quit "))) {
        Prompts::info(this, kPrintCancelled);
        return;
    }
    // Without a printer the pages can go to a PDF file, as a print dialog's
    // "print to file" does; a cancelled choice prints nothing.
    QString pdf;
    if (!PrinterInstalled()) {
        if (!Prompts::ask(this, QStringLiteral("No printer is installed. Do you want to print the report to a PDF "
                                               "file instead?"))) {
            Prompts::info(this, kPrintCancelled);
            return;
        }
        pdf = Prompts::saveFileName(this, QStringLiteral("Print to PDF file"), suggestedPdfPath(),
                                    QStringLiteral("PDF files (*.pdf)"));
        // If the window was closed while the question was open, nothing more is done.
        if (Prompts::closedDuringQuestion(this))
            return;
        if (pdf.isEmpty()) {
            Prompts::info(this, kPrintCancelled);
            return;
        }
        // Example: "summary" becomes "summary.pdf", while "Summary.PDF" is kept as it is.
        if (!pdf.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            pdf += QStringLiteral(".pdf");
    }
    Picture2->show();
    // repaint() draws the notice at once, before the print call runs; the notice is hidden again
    // as soon as that call returns.
    Picture2->repaint();
    const PrintLook look = printLook();
    const QString error = pdf.isEmpty() ? PrintText(text, m_title, look) : PrintTextToPdf(text, pdf, m_title, look);
    Picture2->hide();
    if (!error.isEmpty())
        Prompts::warning(this, error);
    else if (!pdf.isEmpty())
        Prompts::info(this, QStringLiteral("The report has been printed to the file ") + QDir::toNativeSeparators(pdf));
}

PrintLook PrintWindow::printLook() const
{
    // The tab stops are pixels on the screen; on paper they keep their
    // distance to the type size.
    const QFont font = Text1[1]->font();
    PrintLook look;
    look.fontFamily = font.family();
    look.pointSize = font.pointSizeF();
    // Example: a tab stop of 80 pixels at 96 logical dpi becomes 80 * 72 / 96 = 60 points.
    look.tabStopPoints = Text1[1]->tabStopDistance() * 72.0 / Text1[1]->logicalDpiX();
    return look;
}

QString PrintWindow::suggestedPdfPath() const
{
    QString name;
    for (const QChar c : m_title)
        name += c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_' ? c : u' ';
    name = name.simplified();
    if (name.isEmpty())
        name = QStringLiteral("Numerast report");
    return ProgramFolder::reportsDir() + u'/' + name + QStringLiteral(".pdf");
}

void PrintWindow::MnuOpen_Click()
{
    // The dialog is made on the first call and reused while it stays open.
    fileDialog()->OpenWindow();
}

void PrintWindow::MnuSave_Click()
{
    fileDialog()->OpenSaveWindow();
}

void PrintWindow::MnuPrint_Click()
{
    Command2_Click();
}

void PrintWindow::Option3_Click()
{
    // Both options store the same value, whether US is checked. The stored flag is therefore true
    // for month first and false for day first.
    m_registry->settings().writeBool(keys::UsOrUKdateChec, Option3->isChecked());
}

void PrintWindow::Option5_Click()
{
    m_registry->settings().writeBool(keys::UsOrUKdateChec, Option3->isChecked());
}

} // namespace nm
