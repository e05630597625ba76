#pragma once

class QSize;
class QWidget;

namespace nm {

class BarGraph;
class MainSession;
class WindowRegistry;

// What the main scan and its panels use of the window they are part of: the
// places their widgets go, the graph, and the window's operations on the
// draw it shows. The main window implements it; the panels never see its
// widgets.
class ScanWindow {
public:
    // The lower-panel pages the scan's panels fill.
    enum class Page { Combinations, GraphOptions, ScanFilter };

    virtual ~ScanWindow() = default;

    // The window itself: the parent of the panels' own widgets and of their
    // message boxes.
    virtual QWidget *asWidget() = 0;
    virtual WindowRegistry &registry() const = 0;
    virtual QWidget *page(Page page) const = 0;
    // The graph (shown from the session's look) and the frame it is seen
    // through: its size and the width inside its border.
    virtual BarGraph *graph() const = 0;
    virtual QSize graphFrameSize() const = 0;
    virtual int graphVisibleWidth() const = 0;

    // The window's session: the draw shown, the entry mode, the scan.
    virtual MainSession &session() = 0;
    // The entry boxes, the "Draw Number" box and the list of draws show the
    // session's current draw.
    virtual void showCurrentDraw() = 0;
    // Only the entry boxes and "Draw Number" show it; the list of draws and
    // the row editor stay where they are. A scan's slices show their progress
    // so, and the list, whose selection repaints the whole table, follows
    // once, when the scan ends.
    virtual void showDrawInBoxes() = 0;
    // Whether the list of draws holds any draw.
    virtual bool hasDraws() const = 0;
    // The list of draws: draw k (1-based) becomes the current draw, shown
    // and selected.
    virtual void showDraw(int k) = 0;
    // The one-line list of draws: selects a line (0-based; -1: none) without
    // picking it.
    virtual void selectDrawLine(int row) = 0;
    virtual void cmdFirst_Click() = 0;
    virtual void cmdLast_Click() = 0;

    // A scan was asked for: "Enable auto scan" goes off.
    virtual void scanPressed() = 0;
    // The buttons follow the window's mode (a scan running is part of it).
    virtual void EnableTheButtons() = 0;
};

} // namespace nm
