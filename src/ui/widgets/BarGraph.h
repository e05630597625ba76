#pragma once

#include "shell/BarLook.h"

#include <QColor>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

class QLabel;

namespace nm {

class BarCell;

// A row of bar cells first..last (cell n shows number n), named as an array:
// "<bars>(n)", e.g. "ProgressBar1(17)" or "ProgressBar8(3)". A graph may carry
// a number label below and a count label above every cell ("<numberLabels>(n)",
// "<countLabels>(n)") and a gap label on the top of each bar from a first one
// on ("<gapLabels>(n)"); empty names make a graph of bare cells. Colours are
// &H00BBGGRR.
//
// The graph paints its cells itself, in one pass, so that a repaint of the
// whole row is one dirty widget rather than a hundred overlapping ones; each
// cell stays a widget with its name, properties, pointer events and
// accessible text.
class BarGraph final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BarGraph)
public:
    static constexpr int kBars = 100;

    struct Arrays {
        QString bars = QStringLiteral("ProgressBar1");
        QString numberLabels = QStringLiteral("Label1"); // empty: no number labels
        QString countLabels = QStringLiteral("Label2");  // empty: no count labels
        QString gapLabels;                                // empty: no gap labels
        int firstGapLabel = 1;                            // the first cell with a gap label
        int first = 0;
        int last = kBars - 1;
    };

    // The main window's graph: ProgressBar1(0..99), Label1(0..99), Label2(0..99).
    explicit BarGraph(QWidget *parent = nullptr);
    BarGraph(const Arrays &arrays, QWidget *parent);

    int first() const { return m_first; }
    int last() const { return m_last; }
    bool has(int n) const { return n >= m_first && n <= m_last; }

    BarCell *cell(int n) const { return m_cells[n - m_first]; }
    QLabel *numberLabel(int n) const; // null when the graph has none
    QLabel *countLabel(int n) const;
    QLabel *gapLabel(int n) const; // null when cell n has none

    float value(int n) const;
    void setValue(int n, float value);
    float maximum(int n) const;
    void setMaximum(int n, float maximum);
    // The same maximum for cells from..to.
    void setMaximum(int from, int to, float maximum);
    void setBarColour(int n, quint32 bgr);
    void setBackColour(int n, quint32 bgr);
    void setAllBackColours(quint32 bgr);
    int border(int n) const;
    void setBorder(int n, int style);
    void clearBorders();
    void setCountText(int n, const QString &text);
    void setLabelColours(int n, const QColor &colour); // both labels of cell n
    void setCellsEnabled(int from, int to, bool enabled);

    // Shows a whole look in one repaint: every cell's value, scale and
    // visibility, and what the look gives of its pointer state, marker,
    // colours, label captions and own tip, the row's place and cell width in
    // its frame, and the number labels' tip (what it leaves absent stays as
    // shown). Cells the look has none for stay as they are.
    void showLook(const BarLook &look);

    // Where a cell without a tool tip of its own takes its tip from: asked
    // for cell n's tip when the pointer rests on it or a screen reader asks,
    // not before. Setting a source drops the tips the cells had of their own.
    using TipSource = std::function<QString(int n)>;
    void setTipSource(TipSource source);
    QString tipFor(int n) const { return m_tipSource ? m_tipSource(n) : QString(); }
    // The tip of number label n, made from the look's pattern and the
    // captions now shown; empty when the look gave none.
    QString numberTipFor(int n) const;
    // Repaints the place of one of the graph's cells (its look changed).
    void repaintCell(const BarCell *cell);

    // Cell width in pixels; neighbouring cells overlap by one pixel and each
    // cell's labels take its left edge and width.
    int barWidth() const { return m_barWidth; }
    void setBarWidth(int pixels);
    // The width the row of cells needs.
    int contentWidth() const;

Q_SIGNALS:
    void barHovered(int n, QPoint pos);
    void barPressed(int n, Qt::MouseButton button, QPoint globalPos);
    void barClicked(int n);

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void layoutCells();
    void applyLayout(const BarLook::Layout &layout);
    void endShowing();

    int m_first = 0;
    int m_last = kBars - 1;
    QVector<BarCell *> m_cells;
    QVector<QLabel *> m_numberLabels;
    QVector<QLabel *> m_countLabels;
    QVector<QLabel *> m_gapLabels; // null below the first gap label
    QString m_numberTip;
    int m_barWidth = 15;
    TipSource m_tipSource;
    // While a model is shown, cells that change mark the graph once.
    bool m_showing = false;
    bool m_changedWhileShowing = false;
};

} // namespace nm
