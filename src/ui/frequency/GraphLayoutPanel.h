#pragma once

#include <QObject>
#include <QPoint>

#include <array>

class QLabel;
class QPushButton;
class QScrollBar;

namespace nm {

class MainScanController;

// The main graph's surroundings: the scroll bar that moves the graph, the
// hover text and the gap label under every bar, the bars' width; and what the
// mouse does on the bars.
class GraphLayoutPanel final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GraphLayoutPanel)
public:
    // The bars' width when the window opens, in twips.
    static constexpr int kInitialBarWidthTwips = 225;

    explicit GraphLayoutPanel(MainScanController *scan);

    // Lays out the graph area and sizes the scroll bar.
    void DoTextBoxExpandshion();
    void SizeGraphScrollBar();
    void HBar_Change(int value);
    // The bars' width in twips (the "Bar width" slider of the graph options).
    void setBarWidthTwips(int twips);
    void ProgressBar1_MouseMove(int index);
    void ProgressBar1_MouseDown(int index, Qt::MouseButton button, QPoint globalPos);
    // The gap labels of the draw shown's numbers.
    void FillTheDetailsMainWindow();
    // The tool tips of the number labels ("7 has appeared 131 times ").
    void refreshNumberTips();

private:
    QScrollBar *HBar = nullptr;
    QLabel *TxtGraph = nullptr;
    QPushButton *Command1 = nullptr;
    std::array<QLabel *, 100> Label11{}; // gap label of number n (element 0 unused)

    void layoutGapLabels();

    MainScanController *m_scan;
};

} // namespace nm
