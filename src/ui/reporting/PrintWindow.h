#pragma once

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

// The report window: the program's one report sink. Other windows put their
// report here (setReportText or showReport); from here the user prints it,
// saves it as a report file or opens a saved one.
class PrintWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrintWindow)
public:
    explicit PrintWindow(QWidget *parent = nullptr);
    ~PrintWindow() override;

    // The default instance in the frame, made (and loaded) on first use.
    static PrintWindow *instance(bool create = true);
    // Puts a report into the window, sets the suggested save name when one is
    // given, and brings the window to the front.
    static PrintWindow *showReport(const QString &text, const QString &suggestedName = {});

    // The whole report, lines separated by CR LF.
    QString reportText() const;
    void setReportText(const QString &text);

    // Selects the "US" (month-first) or "UK" option; the change stores the setting.
    void setUsDateOrder(bool monthFirst);

    void Form_Load();
    void Form_Activate();
    void Form_Unload();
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
};

} // namespace nm
