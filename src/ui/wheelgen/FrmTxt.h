#pragma once

#include "statistics/StatisticSession.h"
#include "ui/registry/WindowRegistry.h"
#include "wheelgen/HtmlReports.h"
#include "wheelgen/NumberSets.h"
#include "wheelgen/QuickPick.h"
#include "wheelgen/WheelDefinition.h"
#include "wheelgen/WheelFile.h"
#include "wheelgen/WheelGeneration.h"
#include "wheelgen/WheelGuide.h"

#include <QWidget>

#include <array>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTreeWidget;

namespace nm {

class ClickLabel;

// The wheel window: a wheel chosen from the wheel definitions file by its
// guarantee and the numbers drawn, its pool typed into up to twenty number
// boxes or filled from a handed-over frequency list (cold, warm and hot
// numbers in ten modes) or from the quick-pick panel, the lines generated
// from the pool, and the HTML wheel and win-check reports. The frequency
// lists, the wheel list and the generated wheel are values of the window;
// other windows hand their lists over through the operations below.
class FrmTxt final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmTxt)
public:
    explicit FrmTxt(WindowRegistry *registry = nullptr, QWidget *parent = nullptr);
    ~FrmTxt() override;

    // Its window-bar button "Wheels" (Label5).
    static WindowRegistry::Kind kind();

    // --- Hand-offs ---------------------------------------------------------
    // The main graph's counts ("Make Wheel", "Make Wheel using graph data"):
    // numbers with their counts, least common first. The window comes to the
    // front at the top left with the ten modes, mode 1 applied to the new
    // table, and the number labels tagged from the statistics window's
    // main-ball list.
    void takeGraphHandOff(const QList<RankedNumber> &counts);
    // The statistics window's "Perm" pressed, in two halves with its warning
    // between them. First the strongest-position counts: the ten modes are
    // listed, the first wheel listed is chosen, the labels are tagged with
    // the fifteen highest counts and mode 1 fills the boxes; a window that
    // is not shown yet stays hidden.
    void fillFromPositionHandOff(const PositionWheelHandOff &handOff);
    // Then the window is shown at the top left, in front, holding the
    // main-ball counts.
    void showPositionHandOff(const PositionWheelHandOff &handOff);
    // "Perm" released: the grid's top numbers into boxes 0 to 14.
    void takeTopNumbers(const QStringList &numbers);

    // --- Operations -------------------------------------------------------
    // Rebuilds the wheel list for the guarantee shown and the numbers drawn.
    void LoadWheels(int pick);
    // Rebuilds the cold/warm/hot table from the handed-over list.
    void DoColorTemp();
    // Applies the selected number-set mode again.
    void ListClick();
    // Every one-character box text gets a leading "0".
    void AddOto1LengthNumbers();
    // Marks the numbers of the boxes on the quick-pick grid.
    void ChangeColors();
    // The button handlers: 0 sort, 1 generate, 2 print, 3 check for wins.
    void cmdwizard_Click(int index);
    // Every activation: the quick-pick panel placed, the table rebuilt.
    void Form_Activate();

    // --- What the window holds --------------------------------------------
    int NumberBoxCount() const { return wheelRunState().numberBoxCount; }
    QStringList boxTexts() const;
    // The handed-over lists as the window lists them ("023 07").
    QStringList frequencyRows() const;
    QStringList mainBallRows() const;
    // The wheel of the last Generate (empty before one).
    const GeneratedWheel &generatedWheel() const { return m_wheel; }
    // The report last written ("Print" or "Check for wins"), empty path when none.
    const SavedReport &lastReport() const { return m_lastReport; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWidgets();
    void buildWheelChoice();
    void buildNumberBoxes();
    void buildLists();
    void buildButtons();
    void buildGuide();
    void buildQuickPick();
    void Form_Load();

    // Wheel choice.
    void CboMatch_Click(int index);
    void CmbWheelPick_Click(int index);
    void List2_Click();
    void showBoxes();

    // Number sets.
    void List1_Click();
    void fillModes();
    void selectFirstMode();
    void showTable();
    void setLabelTags(const QStringList &tags);

    // Boxes and the quick-pick panel.
    void setBoxText(int index, const QString &text);
    void setBoxShade(int index, BoxShade shade);
    void TXTActiveNumbers_Click(int index);
    void TXTActiveNumbers_DblClick(int index);
    void TXTActiveNumbers_LostFocus(int index);
    void Label2_Click(int index);
    void Label4_Click(int index);

    // Generating and the reports.
    void sortNumbers();
    void generate();
    void print();
    void checkForWins();
    void showWheel();
    QList<QStringList> rowsAsShown() const;
    void openReport(const SavedReport &report);
    void showWheelLines(bool wheelLines);

    // Guide.
    void cmdwizardp_Click(int index);
    void Label11_Click(int index);
    void showGuide();

    WindowRegistry *m_registry;
    int m_chosenSection = 0;      // section of the clicked title, 0 after a rebuild
    WheelFileCache m_wheelFile;   // wheels.ini, read again only when it changes
    QList<WheelChoice> m_choices; // the titles in List2
    QList<RankedNumber> m_listPerms;        // the handed-over frequency list
    QList<RankedNumber> m_mainWindowSorted; // the statistics window's main-ball list
    TemperatureTable m_table;       // ListMain
    std::array<QString, kWheelBoxCount> m_labelTags;
    GeneratedWheel m_wheel;
    SavedReport m_lastReport;
    WheelGuide m_guide;
    int m_quickPickTarget = 0;
    bool m_fillingModes = false;
    // The wheel lines' sort: off until a column header is clicked.
    bool m_sorted = false;
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;

    QGroupBox *Frma = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label5 = nullptr;
    QComboBox *CboMatch = nullptr;
    QComboBox *CmbWheelPick = nullptr;
    QListWidget *List2 = nullptr;
    std::array<QLineEdit *, kWheelBoxCount> TXTActiveNumbers{};
    std::array<ClickLabel *, kWheelBoxCount> Label4{};
    QLabel *lab1 = nullptr;
    QListWidget *List1 = nullptr;
    QTreeWidget *ListMain = nullptr;
    QTreeWidget *LstWheel = nullptr;
    std::array<ClickLabel *, 4> cmdwizard{};
    std::array<ClickLabel *, 2> cmdwizar{};
    QLabel *Label26 = nullptr;
    std::array<ClickLabel *, 2> cmdwizardp{};
    std::array<ClickLabel *, 4> Label11{};
    QFrame *PicNumbers = nullptr;
    std::array<ClickLabel *, kQuickPickCount> Label2{};
    std::array<QFrame *, kQuickPickCount> ShpBall{};
    QLabel *Label3 = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label10 = nullptr;
    ClickLabel *Label8 = nullptr;
};

} // namespace nm
