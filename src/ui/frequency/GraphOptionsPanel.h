#pragma once

#include <QObject>

class QListWidget;

namespace nm {

class MainScanController;

// The "Graph options" page of the main window (Picture5): the display
// options ("Graph Data") and the graph styles.
class GraphOptionsPanel final : public QObject {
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

    QListWidget *LstMainWinSettings = nullptr;
    QListWidget *LstGraphStyles = nullptr;

private:
    void applyStyle(int row);

    MainScanController *m_scan;
    bool m_stylesListed = false; // both lists hold their entries
    bool m_applying = false;
    bool m_rowChanged = false;
};

} // namespace nm
