#pragma once

#include <QPointer>
#include <QWidget>

class QListWidget;

namespace nm {

class MainScanController;

// A panel of its own on the page: it owns its widgets and follows the
// page's size.
// The "Graph options" page of the main window (Picture5): the display
// options ("Graph Data") and the graph styles.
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
    // The text of the selected style, empty when none.
    QString selectedStyle() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QListWidget *LstMainWinSettings = nullptr;
    QListWidget *LstGraphStyles = nullptr;

    void applyStyle(int row);

    QPointer<MainScanController> m_scan; // the scan goes first when the window closes
    bool m_stylesListed = false; // both lists hold their entries
    bool m_applying = false;
    bool m_rowChanged = false;
};

} // namespace nm
