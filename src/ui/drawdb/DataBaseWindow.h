#pragma once

#include "ui/registry/WindowRegistry.h"

#include <QString>
#include <QWidget>

#include <array>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;

namespace nm {

class ClickLabel;

inline const QString kDefaultLinkNotStored =
    QStringLiteral("The link could not be made the default link: the settings could not be written.");

// The database window: the database files of the DataBases folder (load,
// delete, create), and the list of lottery web sites.
class DataBaseWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DataBaseWindow)
public:
    explicit DataBaseWindow(WindowRegistry *registry = nullptr, QWidget *parent = nullptr);

    // Its window-bar button "Database Window" (Label4); it always comes up at
    // the top left corner of the frame.
    static WindowRegistry::Kind kind();
    // What the Import button does (the frame's "Import Draw Results" and the
    // main window's "Import" too): the import wizard, when there is one.
    static void DoImport(WindowRegistry &registry, QWidget *parent);

    // Closes every other window of the frame, the ones that read the open
    // database among them, the main window last. False, after a message, when
    // one refused to close.
    bool CheckUnloaded();
    // Reads the database folder again (after a file was written into it).
    void RefreshFileList();
    // The file selected in File1, empty when none.
    QString selectedFile() const;

    // Every activation: file list, menus, caption and web links.
    void Form_Activate();

    void Command15_Click(); // Load
    void Command4_Click();  // Delete
    void Command11_Click(); // Create New
    void Command13_Click(); // Import
    void Command3_Click();  // Connect

    void Combo14_Click();
    void Command7_Click(); // launch the site
    void Label4_Click();   // add a link
    void Label7_Click();   // test the typed address
    void Label6_Click();   // close the add panel
    void MnuAdd_Click();
    void MnuRemove_Click();

    // Shown on the frame's menu bar while this window is the active one.
    QMenu *MnuFiles = nullptr;
    QAction *MnuLoad = nullptr;
    QAction *MnuDelete = nullptr;
    QAction *mnuimport = nullptr;
    QAction *MnuNewDB = nullptr;
    QAction *mnudownloaddbfiles = nullptr;
    QMenu *MnuCombo = nullptr;
    QAction *MnuAdd = nullptr;
    QAction *MnuRemove = nullptr;
    QAction *MnuMakeDefault = nullptr;

    QListWidget *File1 = nullptr;
    ClickLabel *Command15 = nullptr;
    ClickLabel *Command4 = nullptr;
    ClickLabel *Command11 = nullptr;
    ClickLabel *Command13 = nullptr;
    ClickLabel *Command3 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Label1 = nullptr;
    std::array<QFrame *, 4> Shape6{}; // elements 0 and 3
    QLabel *Labe3 = nullptr;
    std::array<QLabel *, 1> Label5{};
    std::array<QPlainTextEdit *, 1> Text5{};

    QComboBox *Combo14 = nullptr;
    ClickLabel *Command7 = nullptr;
    QFrame *Picture2 = nullptr;
    QLineEdit *TxtLottoName = nullptr;
    QLineEdit *TxtLottoAddress = nullptr;
    ClickLabel *Label4 = nullptr;
    ClickLabel *Label7 = nullptr;
    ClickLabel *Label6 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void buildMenus();
    void buildFilePanel();
    void buildWebLinks();
    void LoadWebLinks();
    void showWebLinks(const QStringList &entries);
    bool openWebAddress(const QString &address);
    bool storeDefaultLink(const QString &entry);
    void showHelp(const QString &heading, const QString &text);
    void File1_MouseDown();
    void File1_MouseUp(Qt::MouseButton button, const QPoint &globalPos);

    WindowRegistry *m_registry;
};

} // namespace nm
