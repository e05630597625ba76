#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace nm {

class ClickLabel;
class PrintWindow;

// The report file dialog of a report window: opens a report file into it,
// saves its text under a name, deletes report files. The report window makes
// it on first use; Cancel closes and releases it, and the suggested name goes
// with it.
class DirectorySort final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DirectorySort)
public:
    // What the dialog is open for.
    enum class Mode { Open, Save };

    explicit DirectorySort(PrintWindow *report);
    ~DirectorySort() override;

    Mode mode() const { return m_mode; }
    // Shows the dialog for opening or for saving (the name box then offers
    // the report window's suggested name).
    void OpenWindow();
    void OpenSaveWindow();

    void Form_Load();
    void cmdOpenSave_Click();
    void Label1_Click(); // "Delete"
    void cmdCancel_Click();
    // Re-reads the folder into File1.
    void refreshFileList();

    QListWidget *File1 = nullptr;
    QLineEdit *Txtsave = nullptr;
    ClickLabel *cmdOpenSave = nullptr;
    ClickLabel *cmdCancel = nullptr;
    ClickLabel *Label1 = nullptr;

private:
    void setMode(Mode mode);
    void placeControls();

    PrintWindow *m_report;
    Mode m_mode = Mode::Open;
};

} // namespace nm
