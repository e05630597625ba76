#pragma once

#include "import/ImportRows.h"
#include "ui/registry/WindowRegistry.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;
class QStackedLayout;
class QStringListModel;
class QTableView;

namespace nm {

class DirectorySort1;
class ImportRowsModel;
struct ImportSession;

// The import wizard: turns a text file of draw results into a new database
// file in four steps. Step 1 explains and opens the file chooser; step 2 shows
// the lines read and lets the user remove some; step 3 cuts them into columns,
// takes the bonus column and checks and orders the draws; step 4 names and
// writes the new database. The open database stays as it is.
class FrmImportWizard final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmImportWizard)
public:
    explicit FrmImportWizard(WindowRegistry *registry = nullptr, QWidget *parent = nullptr);
    // The same with the session whose name hint and region it uses.
    FrmImportWizard(ImportSession &session, WindowRegistry *registry, QWidget *parent = nullptr);
    ~FrmImportWizard() override;

    static WindowRegistry::Kind kind();

    // The chooser's Open: reads the file, then step 2 comes to the front with
    // the file name in the caption. Nothing more when the wizard closed itself.
    void openFile(const QString &path, const QString &fileName);
    // Reads the file named by ImportFilePath into the list of loaded lines.
    // Returns false when nothing was read: the wizard closed itself (no line
    // read, or the delimiter question cancelled) or refused the file (it
    // said why and stays where it was).
    bool StartWizard();
    void setImportFilePath(const QString &path) { m_importFilePath = path; }

    // The step in front, 0 to 3.
    int currentStep() const;
    QStringList loadedLines() const;
    const QVector<ImportRow> &rows() const;

    void Form_Load();
    void cmdpbd_Click();    // Open Database
    void Command5_Click();  // Cancel
    void Command8_Click();  // step 2 Back
    void Command1_Click();  // step 2 Next
    void CmdDelete_Click(); // Remove Selected Line
    void SplitThemUp();
    void Option1_Click(int index);
    void Command4_Click(); // Validate Results
    void Command3_Click(); // Invert Draw Results, run by the check
    void Command7_Click(); // step 3 Back
    void Command6_Click(); // step 3 Next
    void Combo14_Click(int index);
    void Command2_Click(); // Make Database

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildStep1();
    void buildStep2();
    void buildStep3();
    void buildStep4();
    void showStep(int step);
    void closeWizard();
    // Reads the file with the reader its extension calls for.
    enum class ReadOutcome { Read, Cancelled, Refused };
    ReadOutcome readFile(const QString &path);
    void placeOptionButtons();
    // The line added to a failed check's message: the first line that failed
    // and, for dates, the date order in use.
    QString failureCause(const ImportCheckResult &result) const;
    // Cuts the lines into rows again when the date order changed since the
    // split (in Options, with the wizard open), the bonus column and the
    // inversion chosen since then done again.
    void splitUnderCurrentOrder();

    WindowRegistry *m_registry;
    ImportSession &m_session;
    QString m_importFilePath; // ImportFilePath
    bool m_splitAtCommas = false; // the file was a ".csv"
    // What the rows were made with: the date order of the split, and since
    // then the columns moved into "BB", in turn, and whether they were
    // turned upside down.
    DateOrder m_splitOrder = DateOrder::DayFirst;
    QList<int> m_bonusColumns;
    bool m_inverted = false;
    QPointer<DirectorySort1> m_chooser;

    QStackedLayout *m_pages = nullptr;
    std::array<QFrame *, 4> PicWiz{};
    std::array<QLabel *, 4> Label2{}; // "Step: n" on each page
    std::array<QLabel *, 8> lblCaption{};
    std::array<QLabel *, 10> Label1{};
    QLabel *Image1 = nullptr;
    QPushButton *cmdpbd = nullptr;
    QPushButton *Command5 = nullptr;
    QListView *List2 = nullptr;
    QStringListModel *m_lines = nullptr;
    QPushButton *CmdDelete = nullptr;
    QPushButton *Command8 = nullptr;
    QPushButton *Command1 = nullptr;
    QTableView *ListViewpdb = nullptr;
    ImportRowsModel *m_rows = nullptr;
    QWidget *m_optionRow = nullptr;
    std::array<QRadioButton *, 7> Option1{};
    QPushButton *Command4 = nullptr;
    QPushButton *Command7 = nullptr;
    QPushButton *Command6 = nullptr;
    QComboBox *Combo14 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command2 = nullptr;
};

} // namespace nm
