#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollBar;

namespace nm {

class MainScanController;

// A panel of its own under the graph: it owns its widgets, all inside its own
// region of the window.
// The main graph's surroundings: the scroll bar that moves the graph and the
// hover text; the layout of the bars (their width and how far they are
// scrolled) and the gap label on each bar, both carried in the session's
// graph look; and what the mouse does on the bars.
class GraphLayoutPanel final : public QWidget {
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

private:
    QScrollBar *HBar = nullptr;
    QLabel *TxtGraph = nullptr;
    QPushButton *Command1 = nullptr;

    // The row's layout in the session's look, shown at once.
    void showLayout();

    QPointer<MainScanController> m_scan; // the scan goes first when the window closes
    int m_barWidthTwips = kInitialBarWidthTwips;
};

} // namespace nm
