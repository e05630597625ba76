#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace nm {

class ClickLabel;

// The report file dialog: opens a report file into the report window, saves
// the report window's text under a name, deletes report files. One instance,
// made on first use; Cancel closes and releases it.
class DirectorySort final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DirectorySort)
public:
    explicit DirectorySort(QWidget *parent = nullptr);
    ~DirectorySort() override;

    static DirectorySort *instance(bool create = true);
    // The suggested save name (the tag of Txtsave); makes the dialog hidden
    // when it does not exist. Closing the dialog discards it.
    static void setSuggestedName(const QString &name);
    static QString suggestedName();
    // Shows the dialog for opening or for saving.
    static void OpenWindow();
    static void OpenSaveWindow();

    void Form_Load();
    void cmdOpenSave_Click();
    void Label1_Click(); // "Delete"
    void cmdCancel_Click();
    // Re-reads the folder into File1.
    void refreshFileList();

    QListWidget *File1 = nullptr;
    QLineEdit *Txtsave = nullptr;
    QString TxtsaveTag; // the suggested save name
    ClickLabel *cmdOpenSave = nullptr;
    ClickLabel *cmdCancel = nullptr;
    ClickLabel *Label1 = nullptr;

private:
    void placeControls(bool saving);
};

} // namespace nm
