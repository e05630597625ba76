#pragma once

#include <QPointer>
#include <QWidget>

class QListWidget;
class QScrollBar;

namespace nm {

class MainScanController;

// A panel of its own on the page: it owns its widgets and follows the
// page's size.
// The "Graph options" page of the main window (Picture5): the display
// options ("Graph Data"), the graph styles and the bar width.
class GraphOptionsPanel final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GraphOptionsPanel)
public:
    explicit GraphOptionsPanel(MainScanController *scan);

    // Fills both lists the first time and selects the blue style.
    void PopulateTheGraphLists();
    void LstMainWinSettings_DblClick();
    // Applies the selected display option.
    void GraphDisplaySettings();
    void LstGraphStyles_Click();
    void SetGraphStyleStandard();
    void SetGraphStyleColdWarmHot();
    void SetGraphStyleColdHot();
    // Applies a style chosen in the frame's graph menu (a GraphStyle value).
    void chooseStyle(int style);
    // The bar width slider moved: its value is the bars' width in twips.
    void HScroll1_Change(int value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QListWidget *LstMainWinSettings = nullptr;
    QListWidget *LstGraphStyles = nullptr;
    QScrollBar *HScroll1 = nullptr; // "Bar width"

    void applyStyle(int row);

    QPointer<MainScanController> m_scan; // the scan goes first when the window closes
    bool m_stylesListed = false; // both lists hold their entries
    bool m_applying = false;
    bool m_rowChanged = false;
};

} // namespace nm
