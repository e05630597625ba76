#pragma once

#include <QObject>
#include <QPoint>

#include <array>

class QLabel;
class QPushButton;
class QScrollBar;

namespace nm {

class MainScanController;

// The main graph's surroundings: the scroll bar that moves the graph, the bar
// width slider, the hover text, the detail rows of the draw shown and the gap
// label under every bar; and what the mouse does on the bars.
class GraphLayoutPanel final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GraphLayoutPanel)
public:
    explicit GraphLayoutPanel(MainScanController *scan);

    // Lays out the graph area and sizes the scroll bar.
    void DoTextBoxExpandshion();
    void SizeGraphScrollBar();
    void HBar_Change(int value);
    void HScroll1_Change(int value);
    void ProgressBar1_MouseMove(int index);
    void ProgressBar1_MouseDown(int index, Qt::MouseButton button, QPoint globalPos);
    // The detail rows and gap labels of the draw shown.
    void FillTheDetailsMainWindow();
    // The tool tips of the number labels ("7 has appeared 131 times ").
    void refreshNumberTips();

private:
    QScrollBar *HBar = nullptr;
    QScrollBar *HScroll1 = nullptr;
    QLabel *TxtGraph = nullptr;
    QPushButton *Command1 = nullptr;
    std::array<QLabel *, 6> Label16{}; // detail row: the number
    std::array<QLabel *, 6> Label9{};  // its count
    std::array<QLabel *, 6> Label10{}; // its average gap in draws
    std::array<QLabel *, 100> Label11{}; // gap label of number n (element 0 unused)

    void layoutGapLabels();

    MainScanController *m_scan;
};

} // namespace nm
