#pragma once

#include "printing/PrintModule.h"
#include "reporting/MonthlyDailyReport.h"
#include "shell/Report.h"
#include "shell/DateText.h"
#include "ui/registry/WindowRegistry.h"
#include "ui/widgets/SliceDriver.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QAction;
class QPlainTextEdit;
class QProgressBar;
class QRadioButton;

namespace nm {

class ClickLabel;
class DirectorySort;

// The report window: the program's one report sink. A report comes in through
// showReport (or send, which opens the window first); from here the user
// prints it, saves it as a report file or opens a saved one. It also runs the
// monthly and daily report of the open database ("Generate Report").
class PrintWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrintWindow)
public:
    explicit PrintWindow(WindowRegistry *registry = nullptr, QWidget *parent = nullptr);
    ~PrintWindow() override;

    // Its window-bar button "Reports" (Label3) and the command "Print Window".
    static WindowRegistry::Kind kind();

    // The one way in for a report: its text replaces the window's, its
    // suggested name (when it has one) becomes the save dialog's offer, and
    // the window comes to the front.
    void showReport(const Report &report);
    // Opens the registry's report window (made when needed) and shows the report there.
    static PrintWindow *send(WindowRegistry &registry, const Report &report);

    // The whole report as shown (the user may have changed it), lines
    // separated by CR LF.
    QString reportText() const;
    // Shows a text as the report; the suggested name stays.
    void setReportText(const QString &text);
    // What the report is called (the print job's name).
    QString reportTitle() const { return m_title; }
    // The name the save dialog offers; closing the dialog discards it.
    QString suggestedName() const { return m_suggestedName; }
    void setSuggestedName(const QString &name) { m_suggestedName = name; }
    // The report file dialog of this window, made when asked for.
    DirectorySort *fileDialog(bool create = true);

    // Selects the "US" (month-first) or "UK" (day-first) option; the change stores the setting.
    void setDateOrder(DateOrder order);

    // Whether the monthly and daily report is running.
    bool isGenerating() const { return m_driver.isRunning(); }

    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void Command14_Click(); // "Generate Report", or "Stop Report" while it runs
    void Command2_Click(); // "Print The Report"
    void MnuOpen_Click();
    void MnuSave_Click();
    void MnuPrint_Click();
    void Option3_Click(); // "US"
    void Option5_Click(); // "UK"

    QPlainTextEdit *Text1[2] = {nullptr, nullptr}; // element 1 is the report area
    ClickLabel *Command14 = nullptr;
    ClickLabel *Command2 = nullptr;
    QListWidget *List1 = nullptr;
    QComboBox *Combo6 = nullptr;
    QComboBox *Combo9 = nullptr;
    QLabel *Label4[2] = {nullptr, nullptr};
    QProgressBar *ProgressBar = nullptr;
    QProgressBar *ProgressBar2 = nullptr;
    QLabel *Label20 = nullptr;
    QLabel *Label21 = nullptr;
    QLabel *Label22 = nullptr;
    QLineEdit *txtRecNum = nullptr;
    QRadioButton *Option5 = nullptr;
    QRadioButton *Option3 = nullptr;
    QWidget *Picture2 = nullptr;
    QMenuBar *menuBar = nullptr;
    QMenu *MnuFile = nullptr;
    QAction *MnuOpen = nullptr;
    QAction *MnuSave = nullptr;
    QAction *MnuPrint = nullptr;

    static const QString kInitialText;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Where a report printed to a PDF file goes unless the user says otherwise.
    QString suggestedPdfPath() const;
    // The report area's typeface, type size and tab stops, for the printed pages.
    PrintLook printLook() const;
    void showRunProgress();
    void runEnded(SliceDriver::End end);

    WindowRegistry *m_registry;
    MonthlyDailyReport m_report;
    SliceDriver m_driver;
    QString m_title;
    QString m_suggestedName;
    QPointer<DirectorySort> m_fileDialog;
};

} // namespace nm
