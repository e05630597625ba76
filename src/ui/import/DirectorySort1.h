#pragma once

#include "shell/Settings.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QFrame;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace nm {

// The import file chooser: a drive list, a folder list, a file list filtered
// by file type and a location box with the chosen file's full path. "Open"
// hands the path to the import wizard. The drive and both folders are kept in
// the settings from one use to the next.
class DirectorySort1 final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DirectorySort1)
public:
    explicit DirectorySort1(QWidget *parent = nullptr, Settings settings = {});
    ~DirectorySort1() override;

    // Writes "File", "Dir" and "Dri", in this order.
    void SaveDirs();

    QString drive() const { return m_drive; }
    QString folder() const { return m_dirPath; }      // the folder list's folder
    QString fileFolder() const { return m_filePath; } // the file list's folder
    QString pattern() const { return m_pattern; }

    void Form_Load();
    void Drive1_Change();
    // The folder list shows another folder: the file list follows.
    void setFolder(const QString &path);
    void Dir1_Change();
    void Dir1_Click();
    void File1_Click();
    void Combo1_Click(int index);
    void FileLocation_Change();
    void CmdDel_Click(); // Delete File
    void cmdpbd_Click(); // Open
    void Command1_Click(); // Close

Q_SIGNALS:
    // "Open": the typed or chosen path, and the name selected in the file
    // list (empty when none is).
    void fileChosen(const QString &path, const QString &selectedName);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Settings m_settings;
    void fillFolderList();
    void fillFileList();
    QString selectedFileName() const;

    QString m_drive;
    QString m_dirPath;
    QString m_filePath;
    QString m_pattern = QStringLiteral("*.*");

    QComboBox *Drive1 = nullptr;
    QListWidget *Dir1 = nullptr;
    QListWidget *File1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QLineEdit *FileLocation = nullptr;
    QPushButton *cmdpbd = nullptr;
    QPushButton *CmdDel = nullptr;
    QPushButton *Command1 = nullptr;
    QFrame *Picture1 = nullptr;
};

} // namespace nm
