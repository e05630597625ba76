#pragma once

#include "reporting/SortedAnalysis.h"
#include "reporting/SortedDraws.h"
#include "shell/DateText.h"
#include "ui/registry/WindowRegistry.h"

#include <QWidget>

#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;

namespace nm {

class SortedLinesModel;

// The sorted-draws window: the draws of the open database that fall in a
// year, a month and a day of the month and on a weekday, listed in file order
// and in number order, with how often each number was drawn in them and the
// most and least common numbers of that selection. Picking a filter runs the
// analysis again.
class SortedWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SortedWindow)
public:
    explicit SortedWindow(WindowRegistry *registry = nullptr, QWidget *parent = nullptr);
    ~SortedWindow() override;

    // Its window-bar button "Sorted" (Label2) and the command "Sorted Window".
    static WindowRegistry::Kind kind();

    // The analysis the window shows.
    const SortedAnalysis &analysis() const { return *m_analysis; }
    // The filters as their boxes stand (picked or typed).
    SortedFilter filter() const;
    // How the database stores its dates: the "US 12/31/00" option selected
    // means month first. Selecting it stores the setting; the next analysis
    // uses it.
    DateOrder dateOrder() const;
    void setDateOrder(DateOrder order);

    // Runs the analysis over every draw with the filters as they stand.
    void SortListDatesSortedWindow();

    // Every activation: the caption and the date order from the database name.
    void Form_Activate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWidgets();
    void Form_Load();
    void showAnalysis();
    const SortedDraws &draws();
    void List5_MouseUp();
    void LstDrawResults_MouseDown();
    void Option2_Click();

    WindowRegistry *m_registry;
    SortedDraws m_draws;
    bool m_drawsStale = true;
    std::shared_ptr<const SortedAnalysis> m_analysis;
    SortedLinesModel *m_fileOrder = nullptr;
    SortedLinesModel *m_textOrder = nullptr;

    QWidget *Picture1 = nullptr;
    QLabel *Label24 = nullptr;
    QListView *LstDrawResults = nullptr;
    QLabel *Label25 = nullptr;
    QListView *List5 = nullptr;
    std::array<QLabel *, 2> Label3{};
    QPlainTextEdit *Text2 = nullptr;
    QListWidget *List1 = nullptr;
    QPlainTextEdit *Text3 = nullptr;
    QLineEdit *Text9 = nullptr;
    QGroupBox *Frame2 = nullptr;
    std::array<QLabel *, 3> Label8{};
    QComboBox *Combo2 = nullptr; // day of the month
    QComboBox *Combo3 = nullptr; // month
    QComboBox *Combo4 = nullptr; // year
    QRadioButton *Option2 = nullptr; // "US 12/31/00"
    QRadioButton *Option1 = nullptr; // "UK 31/12/00"
    QGroupBox *Frame3 = nullptr;
    QComboBox *Combo8 = nullptr; // weekday
};

} // namespace nm
